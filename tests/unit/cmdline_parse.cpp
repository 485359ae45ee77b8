// The tool's own command-line parser: word splitting of the args string,
// override and initialise rules, the update step's messages, optional values.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cmdline.h"

namespace {

struct Parse {
  int rc;
  std::string err;
};

// Parse `text` as an args string into a fresh record.
Parse parse_string(varnok_args_info &ai, const char *text, const char *prog = "varnok") {
  testing::internal::CaptureStderr();
  int rc = cmdline_parser_string2(text, &ai, prog, 0, 1, 0);
  return {rc, testing::internal::GetCapturedStderr()};
}

// Parse a real argument vector, as the driver does first.
Parse parse_argv(varnok_args_info &ai, std::vector<std::string> words) {
  std::vector<char *> argv;
  for (auto &w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  int rc = cmdline_parser((int)words.size(), argv.data(), &ai);
  return {rc, testing::internal::GetCapturedStderr()};
}

std::string str(const char *s) { return s ? s : "(null)"; }

struct Record {
  varnok_args_info ai;
  Record() { std::memset(&ai, 0, sizeof ai); }
  ~Record() { cmdline_parser_free(&ai); }
};

struct SplitCase {
  const char *text;
  const char *prog;
  std::function<void(const varnok_args_info &)> check;
};

TEST(CmdlineSplit, WordsOfTheArgsString) {
  const SplitCase cases[] = {
      // blanks and tabs before the first word do not swallow the string
      {" --no-help", "varnok", [](const varnok_args_info &a) { EXPECT_EQ(a.no_help_given, 1u); }},
      {" \t  -F out", "varnok",
       [](const varnok_args_info &a) { EXPECT_EQ(str(a.file_name_arg), "out"); }},
      // tabs separate, runs of separators give no empty word (else -i takes "")
      {"-i\t \t in.vnk", "varnok",
       [](const varnok_args_info &a) { EXPECT_EQ(str(a.input_arg), "in.vnk"); }},
      // separators at the end are not part of the last word
      {"-F x \t ", "varnok",
       [](const varnok_args_info &a) { EXPECT_EQ(str(a.file_name_arg), "x"); }},
      // quotes are ordinary characters
      {"-i 'a b' -F\"q\"", "varnok",
       [](const varnok_args_info &a) {
         EXPECT_EQ(str(a.input_arg), "'a");
         EXPECT_EQ(str(a.file_name_arg), "\"q\"");
       }},
      // without a program name the first word stands in its place
      {"-i a -F b", nullptr,
       [](const varnok_args_info &a) {
         EXPECT_EQ(a.input_given, 0u);
         EXPECT_EQ(str(a.file_name_arg), "b");
       }},
      // nothing to parse: defaults stay
      {"", "varnok",
       [](const varnok_args_info &a) {
         EXPECT_EQ(str(a.file_name_arg), "cmdline");
         EXPECT_EQ(a.file_name_given, 0u);
       }},
      {" \t ", "varnok", [](const varnok_args_info &a) { EXPECT_EQ(a.no_help_given, 0u); }},
      {nullptr, "varnok", [](const varnok_args_info &a) { EXPECT_EQ(a.input_given, 0u); }},
      // no program name and no word: an empty vector parses to nothing
      {" \t", nullptr, [](const varnok_args_info &a) { EXPECT_EQ(a.no_help_given, 0u); }},
      // line breaks and carriage returns are ordinary characters inside a word
      {"-F a\nb -i\rc", "varnok",
       [](const varnok_args_info &a) {
         EXPECT_EQ(str(a.file_name_arg), "a\nb");
         EXPECT_EQ(str(a.input_arg), "\rc");
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    Record r;
    Parse p = parse_string(r.ai, c.text, c.prog);
    EXPECT_EQ(p.rc, 0);
    EXPECT_EQ(p.err, "");
    c.check(r.ai);
  }
}

TEST(CmdlineSplit, ArgsStringOverridesTheCommandLine) {
  Record r;
  ASSERT_EQ(parse_argv(r.ai, {"varnok", "-F", "x", "-g", "-i", "in.vnk"}).rc, 0);
  EXPECT_EQ(r.ai.gen_version_flag, 0);
  testing::internal::CaptureStderr();
  int rc = cmdline_parser_string2("  -F out -g", &r.ai, "varnok", 1, 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(str(r.ai.file_name_arg), "out");
  EXPECT_EQ(str(r.ai.file_name_orig), "out");
  EXPECT_EQ(r.ai.file_name_given, 2u);
  EXPECT_EQ(r.ai.gen_version_flag, 1);  // toggled back
  EXPECT_EQ(r.ai.gen_version_given, 2u);
  EXPECT_EQ(str(r.ai.input_arg), "in.vnk");  // untouched
}

TEST(CmdlineSplit, WithoutOverrideTheFirstValueStays) {
  Record r;
  ASSERT_EQ(parse_argv(r.ai, {"varnok", "-F", "x"}).rc, 0);
  testing::internal::CaptureStderr();
  int rc = cmdline_parser_string2("-F out", &r.ai, "varnok", 0, 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(str(r.ai.file_name_arg), "x");
  EXPECT_EQ(r.ai.file_name_given, 1u);
}

struct ErrorCase {
  std::vector<std::string> argv;
  const char *expected_err;  // exact text, or null: any text from getopt_long
};

TEST(CmdlineErrors, RejectedCommandLines) {
  const ErrorCase cases[] = {
      {{"prog", "-i", "a", "-i", "b"}, "prog: `--input' (`-i') option given more than once\n"},
      {{"prog", "-g", "-g"}, "prog: `--gen-version' (`-g') option given more than once\n"},
      {{"prog", "--output-dir=a", "--output-dir", "b"},
       "prog: `--output-dir' option given more than once\n"},
      {{"prog", "--he"}, nullptr},
      {{"prog", "-i"}, nullptr},
      {{"prog", "--set-package"}, nullptr},
      {{"prog", "--long-help=x"}, nullptr},
      {{"prog", "--bogus", "-h"}, nullptr},
      {{"prog", "-x"}, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.argv.back());
    Record r;
    Parse p = parse_argv(r.ai, c.argv);
    EXPECT_EQ(p.rc, 1);
    if (c.expected_err)
      EXPECT_EQ(p.err, c.expected_err);
    else
      EXPECT_EQ(p.err.rfind("prog: ", 0), 0u) << p.err;
    EXPECT_EQ(r.ai.help_given, 0u);
  }
}

TEST(CmdlineErrors, FirstValueStaysAfterARepeat) {
  Record r;
  Parse p = parse_string(r.ai, "-i a -i b", "varnok");
  EXPECT_EQ(p.rc, 1);
  EXPECT_EQ(p.err, "varnok: `--input' (`-i') option given more than once\n");
  EXPECT_EQ(str(r.ai.input_arg), "a");
  EXPECT_EQ(r.ai.input_given, 1u);
}

TEST(CmdlineParse, HelpEndsTheParse) {
  {
    Record r;
    Parse p = parse_argv(r.ai, {"varnok", "-h", "--bogus", "-i"});
    EXPECT_EQ(p.rc, 0);
    EXPECT_EQ(p.err, "");
    EXPECT_EQ(r.ai.help_given, 1u);
  }
  {
    Record r;
    Parse p = parse_argv(r.ai, {"varnok", "--hel", "--version"});
    EXPECT_EQ(p.rc, 0);
    EXPECT_EQ(r.ai.help_given, 1u);
    EXPECT_EQ(r.ai.version_given, 0u);
  }
  {
    Record r;
    Parse p = parse_argv(r.ai, {"varnok", "-i", "x", "--detailed-help", "-i", "y"});
    EXPECT_EQ(p.rc, 0);
    EXPECT_EQ(r.ai.detailed_help_given, 1u);
    EXPECT_EQ(str(r.ai.input_arg), "x");
  }
}

struct ValueCase {
  std::vector<std::string> argv;
  unsigned given;
  const char *unamed_arg, *unamed_orig, *required_arg;
};

TEST(CmdlineParse, OptionalValuesMustBeAttached) {
  const ValueCase cases[] = {
      {{"varnok", "-u"}, 1, "FILES", nullptr, "(mandatory)"},
      {{"varnok", "-uDOCS"}, 1, "DOCS", "DOCS", "(mandatory)"},
      {{"varnok", "--unamed-opts=DOCS"}, 1, "DOCS", "DOCS", "(mandatory)"},
      {{"varnok", "-u", "DOCS"}, 1, "FILES", nullptr, "(mandatory)"},
      {{"varnok", "--unamed-opts", "--show-required"}, 1, "FILES", nullptr, "(mandatory)"},
      {{"varnok", "-u", "--show-required=(req)"}, 1, "FILES", nullptr, "(req)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.argv.back());
    Record r;
    ASSERT_EQ(parse_argv(r.ai, c.argv).rc, 0);
    EXPECT_EQ(r.ai.unamed_opts_given, c.given);
    EXPECT_EQ(str(r.ai.unamed_opts_arg), str(c.unamed_arg));
    EXPECT_EQ(str(r.ai.unamed_opts_orig), str(c.unamed_orig));
    EXPECT_EQ(str(r.ai.show_required_arg), str(c.required_arg));
  }
}

TEST(CmdlineParse, DefaultsAndASecondParseStartAfresh) {
  Record r;
  ASSERT_EQ(parse_argv(r.ai, {"varnok", "extra", "-l", "--", "-i"}).rc, 0);
  EXPECT_EQ(r.ai.long_help_given, 1u);
  EXPECT_EQ(r.ai.input_given, 0u);  // after "--": a word, ignored
  EXPECT_EQ(str(r.ai.func_name_arg), "cmdline_parser");
  EXPECT_EQ(str(r.ai.arg_struct_name_arg), "varnok_args_info");
  EXPECT_EQ(str(r.ai.c_extension_arg), "c");
  EXPECT_EQ(str(r.ai.header_extension_arg), "h");
  EXPECT_EQ(str(r.ai.output_dir_arg), "(null)");
  EXPECT_EQ(r.ai.gen_version_flag, 1);
  cmdline_parser_free(&r.ai);
  // a second parse in the same process scans its own vector from the start
  ASSERT_EQ(parse_argv(r.ai, {"varnok", "-l"}).rc, 0);
  EXPECT_EQ(r.ai.long_help_given, 1u);
}

}  // namespace
