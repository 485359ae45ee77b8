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
  GeneratorSettings s;
  s.default_optional = bit(0);
  s.no_help = bit(1);
  s.no_version = bit(2);
  s.strict_hidden = bit(3);
  s.arg_struct_name = "args_info";
  s.unamed_opts = bit(4) ? "FILES" : nullptr;
  s.long_help = bit(5);
  s.no_handle_help = bit(6);
  s.no_handle_version = bit(7);
  s.no_handle_error = bit(8);
  s.conf_parser = bit(9);
  s.string_parser = bit(10);
  s.gen_version = bit(11);
  s.include_getopt = bit(12);
  s.command_line = "varnok ";
  if (bit(13)) s.show_required = "(mandatory)";
  if (!settle_model(s)) return;
  Printer printer(s);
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
  release_description();
  return 0;
}
