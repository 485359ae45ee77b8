// The embedded getopt_long, written into the source file under
// --include-getopt in place of the C library's.
#include "generator.h"
#include "skels/custom_getopt_gen.h"

void CmdlineParserCreator::generate_custom_getopt(std::ostream &stream, unsigned int indent) {
  custom_getopt_gen_gen_class custom_getopt;
  custom_getopt.generate_custom_getopt_gen(stream, indent);
}
