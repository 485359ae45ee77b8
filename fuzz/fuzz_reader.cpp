// Fuzz target: one description per input through the scanner, the parser,
// the option checks and the settling steps that name variables; the whole
// model is released afterwards so that every input starts from scratch.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "checks.h"
#include "globals.h"
#include "parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  varnok_reader_reset();
  varnok_scan_memory(reinterpret_cast<const char *>(data), size);
  if (yyparse() == 0) {
    set_default_required_properties();
    check_dependencies();
    canonize_vars();
    check_c_names();
  }
  varnok_reset_model();
  varnok_reader_reset();
  return 0;
}
