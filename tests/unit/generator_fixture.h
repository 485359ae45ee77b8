// The shared fixture of the generator tests.
//
//   class MyHooks : public GeneratorTest {};  // clean model before and after each test
//   TEST_F(MyHooks, Something) {
//     GeneratorSettings s;                     // the tool's defaults, by name
//     s.long_help = true;                      // change what the case needs
//     ASSERT_TRUE(read_model(R"(option "out" o "Output" string optional)", s));
//     GeneratorProbe gen(s);
//     EXPECT_EQ(gen.option_arg(2), "...");     // any hook's text at an indent
//     EXPECT_EQ(gen.c_str("usage_string"), ""); // template fields by name
//     std::string source = gen.source_text();  // the whole generated file
//   }
//
// read_model reads a description through the real reader and settles it as
// the driver does (automatic options, variable names, checks), so fixtures
// read like descriptions; read_description only reads. Pass the same
// settings to read_model and to the probe: no_help, no_version and
// strict_hidden act on both. GeneratorProbe makes the generator from the
// settings, as the driver does. Keep a hand-made record only for a model the
// reader cannot produce. Tests without the fixture class call
// reset_generator_test_state() before they end.
#ifndef VARNOK_TESTS_GENERATOR_FIXTURE_H
#define VARNOK_TESTS_GENERATOR_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "cmdline.h"
#include "driver_steps.h"
#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "parser.h"

// Reads `text` as a description and settles the model as the driver does.
// False when the reader or a settling check fails (its message went to
// standard error).
inline bool read_model(const char *text, const GeneratorSettings &s = GeneratorSettings());

// Only reads `text` into the model, settling nothing (for tests of the
// settling steps themselves). False when the reader fails. As in the driver,
// --no-help and --no-version let the description name its own help and
// version options.
inline bool read_description(const char *text, const GeneratorSettings &s = GeneratorSettings()) {
  allow_own_automatic_options(s.no_help, s.no_version);
  varnok_reader_reset();
  varnok_scan_memory(text, std::strlen(text));
  const bool parsed = yyparse() == 0;
  varnok_reader_reset();
  return parsed;
}

inline bool read_model(const char *text, const GeneratorSettings &s) {
  if (!read_description(text, s)) return false;
  return settle_model(s);
}

// The generator with every hook public; made from settings only.
class GeneratorProbe : public CmdlineParserCreator {
 public:
  explicit GeneratorProbe(const GeneratorSettings &s = GeneratorSettings())
      : CmdlineParserCreator(s) {}

  // Every hook's text at `indent`: probe.option_arg(2), probe.handle_option(8), ...
#define VARNOK_PROBE_HOOK(name)                         \
  std::string name(unsigned indent = 0) {               \
    std::ostringstream out;                             \
    CmdlineParserCreator::generate_##name(out, indent); \
    return out.str();                                   \
  }
  // Header hooks.
  VARNOK_PROBE_HOOK(enum_types)
  VARNOK_PROBE_HOOK(group_counters)
  VARNOK_PROBE_HOOK(mode_counters)
  VARNOK_PROBE_HOOK(option_arg)
  VARNOK_PROBE_HOOK(option_given)
  VARNOK_PROBE_HOOK(option_values_decl)
  // Source hooks.
  VARNOK_PROBE_HOOK(check_modes)
  VARNOK_PROBE_HOOK(clear_arg)
  VARNOK_PROBE_HOOK(custom_getopt)
  VARNOK_PROBE_HOOK(detailed_help_option_print)
  VARNOK_PROBE_HOOK(file_save_loop)
  VARNOK_PROBE_HOOK(free)
  VARNOK_PROBE_HOOK(full_help_option_print)
  VARNOK_PROBE_HOOK(given_init)
  VARNOK_PROBE_HOOK(handle_dependencies)
  VARNOK_PROBE_HOOK(handle_group)
  VARNOK_PROBE_HOOK(handle_no_short_option)
  VARNOK_PROBE_HOOK(handle_option)
  VARNOK_PROBE_HOOK(handle_required)
  VARNOK_PROBE_HOOK(help_option_print)
  VARNOK_PROBE_HOOK(init_args_info)
  VARNOK_PROBE_HOOK(list_def)
  VARNOK_PROBE_HOOK(list_free)
  VARNOK_PROBE_HOOK(long_option_struct)
  VARNOK_PROBE_HOOK(multiple_fill_array)
  VARNOK_PROBE_HOOK(option_values)
  VARNOK_PROBE_HOOK(pending_drops)
  VARNOK_PROBE_HOOK(reset_groups)
  VARNOK_PROBE_HOOK(update_multiple_given)
#undef VARNOK_PROBE_HOOK

  // The two generated files as the generator writes them, without files.
  std::string header_text() {
    std::ostringstream out;
    generate_header(out, 0);
    return out.str();
  }
  std::string source_text() {
    std::ostringstream out;
    print_source(out);
    return out.str();
  }

  // What the constructor set.
  const ModeTable &modes() const { return mode_table; }
  std::string getopt_string() { return generate_getopt_string(); }
  std::string parser() const { return parser_function_name; }
  std::string header_file() const { return header_filename; }
  std::string c_file() const { return c_filename; }
  // Fields of the two templates by name; an unknown name fails the test.
  std::string h_str(const std::string &name) const {
#define F(n) \
  if (name == #n) return header_gen_class::n
    F(header_file_name);
    F(header_file_ext);
    F(generator_version);
    F(ifndefname);
    F(parser_name);
    F(package_var_name);
    F(version_var_name);
    F(package_var_val);
    F(version_var_val);
    F(args_info);
#undef F
    ADD_FAILURE() << "no header field " << name;
    return "";
  }
  std::string c_str(const std::string &name) const {
#define F(n) \
  if (name == #n) return c_source_gen_class::n
    F(header_file_ext);
    F(package_var_name);
    F(version_var_name);
    F(parser_name);
    F(source_name);
    F(generator_version);
    F(command_line);
    F(final_exit);
    F(args_info);
    F(purpose);
    F(description);
    F(versiontext);
    F(usage_string);
    F(getopt_string);
    F(help_string_num);
#undef F
    ADD_FAILURE() << "no source field " << name;
    return "";
  }
  bool h_switch(const std::string &name) const {
#define F(n) \
  if (name == #n) return header_gen_class::n
    F(has_hidden);
    F(has_details);
    F(generate_config_parser);
    F(generate_string_parser);
#undef F
    ADD_FAILURE() << "no header switch " << name;
    return false;
  }
  bool c_switch(const std::string &name) const {
#define F(n) \
  if (name == #n) return c_source_gen_class::n
    F(no_options);
    F(no_package);
    F(do_generate_strdup);
    F(has_hidden);
    F(has_details);
    F(cmd_list);
    F(conf_parser);
    F(include_getopt);
    F(handle_unamed);
    F(has_arg_flag);
    F(has_arg_string);
    F(has_arg_int);
    F(has_arg_short);
    F(has_arg_long);
    F(has_arg_float);
    F(has_arg_double);
    F(has_arg_longdouble);
    F(has_arg_longlong);
    F(has_arg_enum);
    F(has_arg_numeric);
    F(check_possible_values);
    F(check_required_options);
    F(generate_string_parser);
    F(has_modes);
    F(has_typed_options);
    F(multiple_options);
    F(multiple_options_all_string);
    F(multiple_options_string);
    F(multiple_options_with_default);
    F(multiple_token_functions);
    F(handle_question_mark);
#undef F
    ADD_FAILURE() << "no source switch " << name;
    return false;
  }
};

// The model and the reader back to their start, as after every run.
inline void reset_generator_test_state() { release_description(); }

// Generator tests derive from this: every test starts and ends with a clean
// model.
class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_generator_test_state(); }
  void TearDown() override { reset_generator_test_state(); }
};

#endif
