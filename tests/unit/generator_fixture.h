// The shared fixture of the generator tests.
//
//   class MyTest : public GeneratorTest {};       // resets everything after each test
//   TEST_F(MyTest, Something) {
//     ASSERT_TRUE(read_model(R"(option "out" o "Output" string optional)"));
//     GeneratorSettings s;                          // the driver's defaults
//     s.long_help = true;                           // change what the case needs
//     GeneratorProbe gen(s);
//     EXPECT_EQ(gen.hook_text(&GeneratorProbe::generate_option_arg, 2), "...");
//   }
//
// read_model reads a description through the real reader and settles it as
// the driver does (automatic options, variable names, checks), so fixtures
// read like descriptions. GeneratorSettings is the one place that calls the
// generator's constructor; GeneratorProbe exposes every hook and the fields
// the constructor sets. Tests that need no fixture class call
// reset_generator_test_state() themselves.
#ifndef VARNOK_TESTS_GENERATOR_FIXTURE_H
#define VARNOK_TESTS_GENERATOR_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "checks.h"
#include "driver_steps.h"
#include "generator.h"
#include "globals.h"
#include "parser.h"

// The driver's settings that reach the model and the generator, with the
// driver's defaults.
struct GeneratorSettings {
  // Settling the model.
  bool default_optional = false;
  bool no_help = false;
  bool no_version = false;
  bool strict_hidden = false;
  // Generation.
  const char *func_name = "cmdline_parser";
  const char *arg_struct_name = "varnok_args_info";
  const char *unamed_opts = nullptr;  // null: no unnamed arguments
  const char *file_name = "cmdline";
  const char *header_extension = "h";
  const char *c_extension = "c";
  bool long_help = false;
  bool no_handle_help = false;
  bool no_handle_version = false;
  bool no_handle_error = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;
  // Unset: taken from the model when the generator is made (no option read).
  int no_options = -1;
  std::string command_line = "varnok -i x.vnk ";
  std::string output_dir, header_output_dir, src_output_dir;
  std::string show_required;
};

// Reads `text` as a description and settles the model as the driver does.
// False when the reader or a settling check fails (its message went to
// standard error). The text must outlive nothing: the reader is done with it
// on return.
inline bool read_model(const char *text, const GeneratorSettings &s = GeneratorSettings()) {
  varnok_reader_reset();
  varnok_scan_memory(text, std::strlen(text));
  const bool parsed = yyparse() == 0;
  varnok_reader_reset();
  if (!parsed) return false;
  default_to_optional = s.default_optional;
  set_default_required_properties();
  if (!check_dependencies()) return false;
  close_section();
  add_automatic_options(s.no_help, s.no_version, s.strict_hidden);
  attach_trailing_text();
  canonize_vars();
  return check_c_names();
}

// The generator with every hook public; made from settings only.
class GeneratorProbe : public CmdlineParserCreator {
 public:
  explicit GeneratorProbe(const GeneratorSettings &s = GeneratorSettings())
      : CmdlineParserCreator(
            s.func_name, s.arg_struct_name, s.unamed_opts, s.file_name, s.header_extension,
            s.c_extension, s.long_help, s.no_handle_help, s.no_help, s.no_handle_version,
            s.no_version, s.no_handle_error, s.strict_hidden, s.conf_parser, s.string_parser,
            s.gen_version, s.include_getopt,
            s.no_options < 0 ? varnok_options.empty() : s.no_options != 0, s.command_line,
            s.output_dir, s.header_output_dir, s.src_output_dir, s.show_required) {}
};

// The model, the reader and the generator's tables back to their start.
inline void reset_generator_test_state() {
  varnok_reset_model();
  varnok_reader_reset();
  default_to_optional = false;
}

#endif
