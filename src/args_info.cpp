// The tool's parsed command line. It lives in the core library so that every
// part that reads it (the option checks, the driver) links without main; a
// definition in main's own object takes precedence over this archive member.
#include "cmdline.h"
#include "globals.h"

struct varnok_args_info args_info;
