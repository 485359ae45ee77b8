// Generator construction: template variables and switches derived from the
// settings and the option model, and the short-option string.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "generator.h"
#include "generator_fixture.h"
#include "globals.h"

namespace {

class GeneratorConstruction : public GeneratorTest {};

TEST_F(GeneratorConstruction, NamesFromSettings) {
  ASSERT_TRUE(read_model(""));
  struct Case {
    const char *func, *file, *hext;
    const char *parser, *macro, *header_file, *header_name, *guard, *source_name;
  } cases[] = {
      {"cmdline_parser", "cmdline", "h", "cmdline_parser", "CMDLINE_PARSER", "cmdline.h", "cmdline",
       "CMDLINE", "cmdline"},
      {"my-parser.x", "gen/cmd-line", "h", "my_parser_x", "MY_PARSER_X", "gen/cmd-line.h",
       "cmd-line", "CMD_LINE", "gen/cmd-line"},
      {"a/b", "sub\\my.cmd", "hpp", "a_b", "A_B", "sub\\my.cmd.hpp", "my.cmd", "MY_CMD",
       "sub\\my.cmd"},
      // a file name that is no identifier still gives a usable guard
      {"p", "2 cmd+x", "h", "p", "P", "2 cmd+x.h", "2 cmd+x", "_2_CMD_X", "2 cmd+x"},
      {"my parser", "cmdline", "h", "my parser", "MY PARSER", "cmdline.h", "cmdline", "CMDLINE",
       "cmdline"},
  };
  for (const Case &c : cases) {
    GeneratorSettings s;
    s.func_name = c.func;
    s.file_name = c.file;
    s.header_extension = c.hext;
    GeneratorProbe p(s);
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
  ASSERT_TRUE(read_model(""));
  {
    GeneratorProbe p;
    EXPECT_EQ(p.h_str("package_var_val"), "PACKAGE");
    EXPECT_EQ(p.h_str("version_var_val"), "VERSION");
    EXPECT_TRUE(p.c_switch("no_package"));
    EXPECT_EQ(p.h_str("generator_version"), "version 1.0.0");
    EXPECT_EQ(p.c_str("generator_version"), "version 1.0.0");
  }
  reset_generator_test_state();
  ASSERT_TRUE(read_model(R"(package "abc")"));
  // A version text the reader cannot produce: a raw line break in it.
  varnok_version = strdup("say \"1.0\"\nnow");
  {
    GeneratorSettings s;
    s.gen_version = false;
    GeneratorProbe p(s);
    EXPECT_EQ(p.h_str("package_var_val"), "\"abc\"");
    // a quote and a line break of the text are escaped inside the literal
    EXPECT_EQ(p.h_str("version_var_val"), "\"say \\\"1.0\\\"\\nnow\"");
    EXPECT_FALSE(p.c_switch("no_package"));
    EXPECT_EQ(p.h_str("generator_version"), "");
    EXPECT_EQ(p.c_str("generator_version"), "");
  }
}

TEST_F(GeneratorConstruction, CommandLineCannotCloseTheBannerComment) {
  ASSERT_TRUE(read_model(""));
  GeneratorSettings s;
  s.command_line = "varnok --set-package=*/x ";
  GeneratorProbe p(s);
  EXPECT_EQ(p.c_str("command_line"), "varnok --set-package=* /x ");
}

TEST_F(GeneratorConstruction, FinalExit) {
  ASSERT_TRUE(read_model(""));
  GeneratorSettings s;
  s.func_name = "my-p";
  EXPECT_EQ(GeneratorProbe(s).c_str("final_exit"),
            "if (result == EXIT_FAILURE)\n  {\n    my_p_free (args_info);\n"
            "    exit (EXIT_FAILURE);\n  }\n\nreturn result;");
  s.no_handle_error = true;
  EXPECT_EQ(GeneratorProbe(s).c_str("final_exit"), "return result;");
}

// no_options is on while no branch of the option switch stores through
// update_arg: here the only options are help and version, each handled
// unless its --no-handle switch is given.
TEST_F(GeneratorConstruction, NoOptionsSwitch) {
  ASSERT_TRUE(read_model(""));
  struct Case {
    bool no_handle_help, no_handle_version, expected;
  } cases[] = {
      {false, false, true},
      {true, false, false},
      {false, true, false},
  };
  for (const Case &c : cases) {
    GeneratorSettings s;
    s.no_handle_help = c.no_handle_help;
    s.no_handle_version = c.no_handle_version;
    GeneratorProbe p(s);
    EXPECT_EQ(p.c_switch("no_options"), c.expected);
    // a parser without options of its own duplicates no string
    EXPECT_EQ(p.c_switch("do_generate_strdup"), !c.expected);
  }
}

TEST_F(GeneratorConstruction, StrdupWithoutOptions) {
  GeneratorSettings s;
  s.no_help = s.no_version = true;
  ASSERT_TRUE(read_model("", s));
  ASSERT_TRUE(varnok_options.empty());
  EXPECT_FALSE(GeneratorProbe(s).c_switch("do_generate_strdup"));
  s.unamed_opts = "FILES";
  GeneratorProbe p(s);
  EXPECT_TRUE(p.c_switch("do_generate_strdup"));
  EXPECT_TRUE(p.c_switch("handle_unamed"));
  s.unamed_opts = nullptr;
  s.string_parser = true;
  GeneratorProbe q(s);
  EXPECT_TRUE(q.c_switch("do_generate_strdup"));
  EXPECT_TRUE(q.c_switch("cmd_list"));
  EXPECT_TRUE(q.h_switch("generate_string_parser"));
  EXPECT_FALSE(q.h_switch("generate_config_parser"));
}

TEST_F(GeneratorConstruction, HiddenAndDetails) {
  for (bool strict : {false, true}) {
    GeneratorSettings s;
    s.strict_hidden = strict;
    reset_generator_test_state();
    ASSERT_TRUE(read_model(R"(option "secret" s "d" hidden details="more" optional)", s));
    GeneratorProbe p(s);
    EXPECT_EQ(p.c_switch("has_hidden"), !strict);
    EXPECT_EQ(p.h_switch("has_hidden"), !strict);
    // only the details of a hidden option exist: they count unless strict
    EXPECT_EQ(p.c_switch("has_details"), !strict);
    EXPECT_EQ(p.h_switch("has_details"), !strict);
  }
}

TEST_F(GeneratorConstruction, ArgTypeSwitches) {
  const char *switches[] = {
      "has_arg_flag",  "has_arg_string", "has_arg_int",        "has_arg_short",    "has_arg_long",
      "has_arg_float", "has_arg_double", "has_arg_longdouble", "has_arg_longlong", "has_arg_enum"};
  // One description per type, in the order of the switches.
  const char *const kinds[] = {"flag off",          "string optional",
                               "int optional",      "short optional",
                               "long optional",     "float optional",
                               "double optional",   "longdouble optional",
                               "longlong optional", "enum values=\"a\" optional"};
  for (int k = 0; k < 10; ++k) {
    reset_generator_test_state();
    const std::string text = std::string(R"(option "opt" - "d" )") + kinds[k];
    ASSERT_TRUE(read_model(text.c_str())) << text;
    GeneratorProbe p;
    for (int j = 0; j < 10; ++j)
      EXPECT_EQ(p.c_switch(switches[j]), j == k) << kinds[k] << " " << switches[j];
    // int to longlong are the numeric ones
    EXPECT_EQ(p.c_switch("has_arg_numeric"), k >= 2 && k <= 8) << kinds[k];
  }
}

TEST_F(GeneratorConstruction, GetoptString) {
  const char *const options = R"(
option "aa" a "d" optional
option "bb" b "d" string optional
option "cc" c "d" int optional argoptional
option "dd" - "d" string optional
)";
  ASSERT_TRUE(read_model(options));
  EXPECT_EQ(GeneratorProbe().getopt_string(), "hVab:c::");

  reset_generator_test_state();
  // no argument but marked optional: the letter alone, like its long entry
  const std::string more = std::string(options) + R"(option "flag" f "d" flag off
option "loose" l "d" optional argoptional
)";
  ASSERT_TRUE(read_model(more.c_str()));
  EXPECT_EQ(GeneratorProbe().getopt_string(), "hVab:c::fl");
}

TEST_F(GeneratorConstruction, UnknownTypeCodeIsAnInternalError) {
  ASSERT_TRUE(read_model(""));
  // A type code the reader cannot produce.
  varnok_options.front()->type = ARG_ENUM + 1;
  EXPECT_DEATH(GeneratorProbe(), "varnok: bug found in .*:[0-9]+!!");
}

}  // namespace
