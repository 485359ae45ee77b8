// Content hooks whose families are not written yet: each prints nothing.
// Each group below names the file its family moves to when it lands.
#include "generator.h"

// The embedded getopt: gen_getopt.cpp.
void CmdlineParserCreator::generate_custom_getopt(std::ostream &, unsigned int) {}
