// Generator construction: template variables and switches derived from the
// settings and the option model, and the short-option string.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "generator.h"
#include "globals.h"

namespace {

// Exposes what the constructor set.
class Probe : public CmdlineParserCreator {
 public:
  using CmdlineParserCreator::CmdlineParserCreator;
  std::string getopt_string() { return generate_getopt_string(); }
  std::string parser() const { return parser_function_name; }
  std::string header_file() const { return header_filename; }
  std::string c_file() const { return c_filename; }
  const header_gen_class &h() const { return *this; }
  const c_source_gen_class &c() const { return *this; }
  // Fields of the two templates, by template.
  std::string h_str(const std::string &name) const;
  std::string c_str(const std::string &name) const;
  bool c_switch(const std::string &name) const;
  bool h_switch(const std::string &name) const;
};

std::string Probe::h_str(const std::string &name) const {
  if (name == "header_file_name") return header_gen_class::header_file_name;
  if (name == "header_file_ext") return header_gen_class::header_file_ext;
  if (name == "generator_version") return header_gen_class::generator_version;
  if (name == "ifndefname") return header_gen_class::ifndefname;
  if (name == "parser_name") return header_gen_class::parser_name;
  if (name == "package_var_name") return header_gen_class::package_var_name;
  if (name == "version_var_name") return header_gen_class::version_var_name;
  if (name == "package_var_val") return header_gen_class::package_var_val;
  if (name == "version_var_val") return header_gen_class::version_var_val;
  if (name == "args_info") return header_gen_class::args_info;
  ADD_FAILURE() << "no header field " << name;
  return "";
}

std::string Probe::c_str(const std::string &name) const {
  if (name == "header_file_ext") return c_source_gen_class::header_file_ext;
  if (name == "package_var_name") return c_source_gen_class::package_var_name;
  if (name == "version_var_name") return c_source_gen_class::version_var_name;
  if (name == "parser_name") return c_source_gen_class::parser_name;
  if (name == "source_name") return c_source_gen_class::source_name;
  if (name == "generator_version") return c_source_gen_class::generator_version;
  if (name == "command_line") return c_source_gen_class::command_line;
  if (name == "final_exit") return c_source_gen_class::final_exit;
  if (name == "args_info") return c_source_gen_class::args_info;
  ADD_FAILURE() << "no source field " << name;
  return "";
}

bool Probe::h_switch(const std::string &name) const {
  if (name == "has_hidden") return header_gen_class::has_hidden;
  if (name == "has_details") return header_gen_class::has_details;
  if (name == "generate_config_parser") return header_gen_class::generate_config_parser;
  if (name == "generate_string_parser") return header_gen_class::generate_string_parser;
  ADD_FAILURE() << "no header switch " << name;
  return false;
}

bool Probe::c_switch(const std::string &name) const {
#define SW(n) \
  if (name == #n) return c_source_gen_class::n;
  SW(no_options) SW(no_package) SW(do_generate_strdup) SW(has_hidden) SW(has_details)
  SW(cmd_list) SW(conf_parser) SW(include_getopt) SW(handle_unamed)
  SW(has_arg_flag) SW(has_arg_string) SW(has_arg_int) SW(has_arg_short) SW(has_arg_long)
  SW(has_arg_float) SW(has_arg_double) SW(has_arg_longdouble) SW(has_arg_longlong)
  SW(has_arg_enum)
#undef SW
  ADD_FAILURE() << "no source switch " << name;
  return false;
}

// The driver's settings, changed per case.
struct Settings {
  const char *func = "cmdline_parser";
  const char *record = "varnok_args_info";
  const char *unamed = nullptr;
  const char *file = "cmdline";
  const char *hext = "h";
  const char *cext = "c";
  bool no_handle_help = false, no_handle_version = false, no_handle_error = false;
  bool strict_hidden = false, conf_parser = false, string_parser = false;
  bool gen_version = true, include_getopt = false, no_options = false;
};

Probe make(const Settings &s) {
  return Probe(s.func, s.record, s.unamed, s.file, s.hext, s.cext, false, s.no_handle_help,
               false, s.no_handle_version, false, s.no_handle_error, s.strict_hidden,
               s.conf_parser, s.string_parser, s.gen_version, s.include_getopt,
               s.no_options, "varnok -i x.vnk ", "", "", "", "");
}

class GeneratorConstruction : public ::testing::Test {
 protected:
  void TearDown() override {
    varnok_free();
    free(varnok_version);
    varnok_version = nullptr;
  }
  varnok_option *add(const char *long_opt, char short_opt, int type, bool optional = false) {
    varnok_option *o = nullptr;
    EXPECT_EQ(varnok_create_option(o, long_opt, short_opt ? short_opt : '-', "d", type,
                                   type == ARG_FLAG ? 0 : -1, 0, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, 0, optional),
              0);
    varnok_options.push_back(o);
    canonize_var(o);
    return o;
  }
};

TEST_F(GeneratorConstruction, NamesFromSettings) {
  add("help", 'h', ARG_NO);
  struct Case {
    const char *func, *file, *hext;
    const char *parser, *macro, *header_file, *header_name, *guard, *source_name;
  } cases[] = {
      {"cmdline_parser", "cmdline", "h", "cmdline_parser", "CMDLINE_PARSER", "cmdline.h",
       "cmdline", "CMDLINE", "cmdline"},
      {"my-parser.x", "gen/cmd-line", "h", "my_parser_x", "MY_PARSER_X", "gen/cmd-line.h",
       "cmd-line", "CMD_LINE", "gen/cmd-line"},
      {"a/b", "sub\\my.cmd", "hpp", "a_b", "A_B", "sub\\my.cmd.hpp", "my.cmd", "MY_CMD",
       "sub\\my.cmd"},
      // a file name that is no identifier still gives a usable guard
      {"p", "2 cmd+x", "h", "p", "P", "2 cmd+x.h", "2 cmd+x", "_2_CMD_X", "2 cmd+x"},
      {"my parser", "cmdline", "h", "my parser", "MY PARSER", "cmdline.h", "cmdline",
       "CMDLINE", "cmdline"},
  };
  for (const Case &c : cases) {
    Settings s;
    s.func = c.func;
    s.file = c.file;
    s.hext = c.hext;
    Probe p = make(s);
    EXPECT_EQ(p.parser(), c.parser);
    EXPECT_EQ(p.h_str("parser_name"), c.parser);
    EXPECT_EQ(p.c_str("parser_name"), c.parser);
    for (const char *t : {"h", "c"}) {
      auto get = [&](const char *f) { return *t == 'h' ? p.h_str(f) : p.c_str(f); };
      EXPECT_EQ(get("package_var_name"), std::string(c.macro) + "_PACKAGE") << c.func;
      EXPECT_EQ(get("version_var_name"), std::string(c.macro) + "_VERSION") << c.func;
      EXPECT_EQ(get("header_file_ext"), c.hext);
      EXPECT_EQ(get("args_info"), "varnok_args_info");
    }
    EXPECT_EQ(p.header_file(), c.header_file);
    EXPECT_EQ(p.c_file(), std::string(c.file) + ".c");
    EXPECT_EQ(p.h_str("header_file_name"), c.header_name);
    EXPECT_EQ(p.h_str("ifndefname"), c.guard);
    EXPECT_EQ(p.c_str("source_name"), c.source_name);
  }
}

TEST_F(GeneratorConstruction, PackageVersionAndBanner) {
  add("help", 'h', ARG_NO);
  {
    Probe p = make(Settings());
    EXPECT_EQ(p.h_str("package_var_val"), "PACKAGE");
    EXPECT_EQ(p.h_str("version_var_val"), "VERSION");
    EXPECT_TRUE(p.c_switch("no_package"));
    EXPECT_EQ(p.h_str("generator_version"), "version 1.0.0");
    EXPECT_EQ(p.c_str("generator_version"), "version 1.0.0");
  }
  varnok_package = strdup("abc");
  varnok_version = strdup("say \"1.0\"\nnow");
  {
    Settings s;
    s.gen_version = false;
    Probe p = make(s);
    EXPECT_EQ(p.h_str("package_var_val"), "\"abc\"");
    // a quote and a line break of the text are escaped inside the literal
    EXPECT_EQ(p.h_str("version_var_val"), "\"say \\\"1.0\\\"\\nnow\"");
    EXPECT_FALSE(p.c_switch("no_package"));
    EXPECT_EQ(p.h_str("generator_version"), "");
    EXPECT_EQ(p.c_str("generator_version"), "");
  }
}

TEST_F(GeneratorConstruction, CommandLineCannotCloseTheBannerComment) {
  add("help", 'h', ARG_NO);
  Probe p("cmdline_parser", "varnok_args_info", nullptr, "cmdline", "h", "c", false, false,
          false, false, false, false, false, false, false, true, false, false,
          "varnok --set-package=*/x ", "", "", "", "");
  EXPECT_EQ(p.c_str("command_line"), "varnok --set-package=* /x ");
}

TEST_F(GeneratorConstruction, FinalExit) {
  add("help", 'h', ARG_NO);
  Settings s;
  s.func = "my-p";
  EXPECT_EQ(make(s).c_str("final_exit"),
            "if (result == EXIT_FAILURE)\n  {\n    my_p_free (args_info);\n"
            "    exit (EXIT_FAILURE);\n  }\n\nreturn result;");
  s.no_handle_error = true;
  EXPECT_EQ(make(s).c_str("final_exit"), "return result;");
}

// no_options is on while no branch of the option switch stores through
// update_arg: here the only option is help, handled unless --no-handle-help.
TEST_F(GeneratorConstruction, NoOptionsSwitch) {
  add("help", 'h', ARG_NO);
  struct Case {
    bool no_options, no_handle_help, no_handle_version, expected;
  } cases[] = {
      {true, false, false, true},
      {true, true, false, false},
      {true, false, true, true},
      {false, false, false, true},
  };
  for (const Case &c : cases) {
    Settings s;
    s.no_options = c.no_options;
    s.no_handle_help = c.no_handle_help;
    s.no_handle_version = c.no_handle_version;
    Probe p = make(s);
    EXPECT_EQ(p.c_switch("no_options"), c.expected);
    // any non-empty list carries the strdup replacement
    EXPECT_TRUE(p.c_switch("do_generate_strdup"));
  }
}

TEST_F(GeneratorConstruction, StrdupWithoutOptions) {
  Settings s;
  EXPECT_FALSE(make(s).c_switch("do_generate_strdup"));
  s.unamed = "FILES";
  Probe p = make(s);
  EXPECT_TRUE(p.c_switch("do_generate_strdup"));
  EXPECT_TRUE(p.c_switch("handle_unamed"));
  s.unamed = nullptr;
  s.string_parser = true;
  Probe q = make(s);
  EXPECT_TRUE(q.c_switch("do_generate_strdup"));
  EXPECT_TRUE(q.c_switch("cmd_list"));
  EXPECT_TRUE(q.h_switch("generate_string_parser"));
  EXPECT_FALSE(q.h_switch("generate_config_parser"));
}

TEST_F(GeneratorConstruction, HiddenAndDetails) {
  add("help", 'h', ARG_NO);
  varnok_option *hidden = add("secret", 's', ARG_NO);
  hidden->hidden = true;
  hidden->details = strdup("more");
  for (bool strict : {false, true}) {
    Settings s;
    s.strict_hidden = strict;
    Probe p = make(s);
    EXPECT_EQ(p.c_switch("has_hidden"), !strict);
    EXPECT_EQ(p.h_switch("has_hidden"), !strict);
    // only the details of a hidden option exist: they count unless strict
    EXPECT_EQ(p.c_switch("has_details"), !strict);
    EXPECT_EQ(p.h_switch("has_details"), !strict);
  }
}

TEST_F(GeneratorConstruction, ArgTypeSwitches) {
  const char *switches[] = {"has_arg_flag",   "has_arg_string",     "has_arg_int",
                            "has_arg_short",  "has_arg_long",       "has_arg_float",
                            "has_arg_double", "has_arg_longdouble", "has_arg_longlong",
                            "has_arg_enum"};
  add("help", 'h', ARG_NO);
  varnok_option *o = add("opt", 0, ARG_NO);
  for (int type = ARG_FLAG; type <= ARG_ENUM; ++type) {
    o->type = type;
    Probe p = make(Settings());
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(p.c_switch(switches[k]), k == type - 1) << type << " " << switches[k];
  }
  o->type = ARG_NO;
}

TEST_F(GeneratorConstruction, GetoptString) {
  add("help", 'h', ARG_NO);
  add("version", 'V', ARG_NO);
  add("aa", 'a', ARG_NO);
  add("bb", 'b', ARG_STRING);
  add("cc", 'c', ARG_INT, true);
  add("dd", 0, ARG_STRING);
  EXPECT_EQ(make(Settings()).getopt_string(), "hVab:c::");

  add("flag", 'f', ARG_FLAG);
  // no argument but marked optional: the letter alone, like its long entry
  add("loose", 'l', ARG_NO, true);
  EXPECT_EQ(make(Settings()).getopt_string(), "hVab:c::fl");
}

TEST_F(GeneratorConstruction, UnknownTypeCodeIsAnInternalError) {
  add("help", 'h', ARG_NO)->type = ARG_ENUM + 1;
  EXPECT_DEATH(make(Settings()), "varnok: bug found in .*:[0-9]+!!");
}

}  // namespace
