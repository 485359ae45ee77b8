// Fuzz target: one description per input through the scanner, the parser,
// the option checks and the driver's settling steps; every description that
// reads is then handed to the generator, which prints both files into
// string streams, so the hooks are fuzzed as they land. The whole model is
// released afterwards so that every input starts from scratch.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "driver_steps.h"
#include "generator.h"
#include "globals.h"
#include "parser.h"

namespace {

// The generator, printing both files into streams.
class Printer : public CmdlineParserCreator {
 public:
  using CmdlineParserCreator::CmdlineParserCreator;
  void print(std::ostream &header, std::ostream &source) {
    generate_header(header, 0);
    print_source(source);
  }
};

// Settles the model as the driver does and prints both files; the switches
// of the run come from the bits of `seed`.
void generate(uint32_t seed) {
  auto bit = [seed](int n) { return ((seed >> n) & 1u) != 0; };
  const bool no_help = bit(1), no_version = bit(2), strict_hidden = bit(3);
  if (!settle_model(bit(0), no_help, no_version, strict_hidden)) return;
  const bool no_options = varnok_options.empty();
  Printer printer("cmdline_parser", "args_info", bit(4) ? "FILES" : nullptr, "cmdline", "h", "c",
                  bit(5), bit(6), no_help, bit(7), no_version, bit(8), strict_hidden, bit(9),
                  bit(10), bit(11), bit(12), no_options, "varnok ", "", "", "",
                  bit(13) ? "(mandatory)" : "");
  std::ostringstream header, source;
  printer.print(header, source);
}

uint32_t hash(const uint8_t *data, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  varnok_reader_reset();
  varnok_scan_memory(reinterpret_cast<const char *>(data), size);
  if (yyparse() == 0) generate(hash(data, size));
  varnok_reset_model();
  varnok_reader_reset();
  default_to_optional = false;
  return 0;
}
