// The tool's version number, as one definition the C++ side can link against.
#include "settings.h"

extern const char *const varnok_tool_version = VARNOK_VERSION;
