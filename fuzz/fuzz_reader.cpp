// Fuzz target: one description per input through the scanner, the parser,
// the option checks and the settling steps that name variables; the whole
// model is released afterwards so that every input starts from scratch.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "checks.h"
#include "globals.h"
#include "parser.h"

namespace {

void release(char *&s) {
  std::free(s);
  s = nullptr;
}

void release_model() {
  varnok_free();
  varnok_groups.clear();
  varnok_modes.clear();
  for (char **s :
       {&varnok_package, &varnok_version, &varnok_purpose, &varnok_description, &varnok_usage,
        &varnok_versiontext, &current_section, &current_section_desc, &current_text, &current_args})
    release(*s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  varnok_reader_reset();
  varnok_scan_memory(reinterpret_cast<const char *>(data), size);
  if (yyparse() == 0) {
    set_default_required_properties();
    check_dependencies();
    canonize_vars();
    check_c_names();
  }
  release_model();
  varnok_reader_reset();
  return 0;
}
