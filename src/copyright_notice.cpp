// Temporary: prints nothing until the copyright template lands.
#include "copyright_notice.h"

void print_copyright() {}
