// The tool's own command line, end to end: --help, --detailed-help and
// --version answers, and the complaints about bad command lines.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"
#include "e2e/own_help_entries.h"
#include "settings.h"

namespace {

const std::string kVersionLine = "ZEB varnok 1.0.0\n";

std::string help_text(bool detailed) {
  return own_help_header(kVersionLine) + own_help_entries_text(detailed) + "\n" +
         VARNOK_MAINTAINER_LINE + "\n";
}

enum Answer { kHelp, kDetailed, kVersion };

struct AnswerCase {
  std::vector<std::string> args;
  Answer answer;
};

TEST(CmdlineOwnOptions, HelpDetailedHelpAndVersion) {
  const AnswerCase cases[] = {
      {{"--help"}, kHelp},
      {{"-h"}, kHelp},
      {{"--hel"}, kHelp},
      {{"-h", "--bogus", "-i"}, kHelp},  // the rest is not examined
      {{"-l", "--help", "--version"}, kHelp},
      {{"--detailed-help"}, kDetailed},
      {{"--detailed-help", "-h"}, kDetailed},
      {{"--version"}, kVersion},
      {{"-V", "--help"}, kVersion},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    e2e::Result r = e2e::varnok(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    if (c.answer == kVersion)
      EXPECT_EQ(r.out.substr(0, kVersionLine.size()), kVersionLine) << r.out;
    else
      EXPECT_EQ(r.out, help_text(c.answer == kDetailed));
  }
}

struct ErrorCase {
  std::vector<std::string> args;
  const char *message;  // the parser's own message, or null for getopt_long's
};

TEST(CmdlineOwnOptions, BadCommandLines) {
  const std::string prog = VARNOK_BIN;
  const std::string hint = "Run varnok --help to see the list of options.\n";
  const ErrorCase cases[] = {
      {{"-i", "a", "-i", "b"}, ": `--input' (`-i') option given more than once\n"},
      {{"-g", "-g"}, ": `--gen-version' (`-g') option given more than once\n"},
      {{"--set-version=1", "--set-version", "2"},
       ": `--set-version' option given more than once\n"},
      {{"--he"}, nullptr},               // ambiguous prefix
      {{"--bogus"}, nullptr},            // unknown long option
      {{"-x"}, nullptr},                 // unknown short option
      {{"-i"}, nullptr},                 // missing argument
      {{"--file-name"}, nullptr},        // missing argument
      {{"--no-help=yes"}, nullptr},      // unwanted argument
      {{"--bogus", "--help"}, nullptr},  // fails before --help is reached
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args[0]);
    e2e::Result r = e2e::varnok(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    if (c.message) {
      EXPECT_EQ(r.err, prog + c.message + hint);
    } else {
      // getopt_long's own diagnostic names the program, then the hint
      EXPECT_EQ(r.err.rfind(prog + ": ", 0), 0u) << r.err;
      ASSERT_GE(r.err.size(), hint.size());
      EXPECT_EQ(r.err.substr(r.err.size() - hint.size()), hint);
      EXPECT_EQ(r.err.find('\n'), r.err.size() - hint.size() - 1) << r.err;
    }
  }
}

// The args statement of a description goes through the same parser; blanks
// before its first word do not hide what follows them.
TEST(CmdlineOwnOptions, ArgsStringWithLeadingBlanks) {
  struct {
    const char *args;
    const char *err;
  } cases[] = {
      {"  --bogus", nullptr},  // getopt_long's own diagnostic
      {"\t-g -g", "varnok: `--gen-version' (`-g') option given more than once\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args);
    std::string vnk = std::string("package \"p\"\nversion \"1\"\nargs \"") + c.args + "\"\n";
    e2e::Result r = e2e::varnok({}, vnk, e2e::fresh_dir("cmdline_args"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("varnok: ", 0), 0u) << r.err;
    if (c.err) {
      EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.err);
    }
    EXPECT_EQ(r.err.substr(r.err.find('\n') + 1),
              "Error in the args specification of the input_file.\n");
  }
}

// The parser builds warning-free as C99 and as C++, and works on its own.
TEST(CmdlineOwnOptions, CompilesCleanlyAsCAndCxx) {
  const std::string src = std::string(VARNOK_SRC_DIR) + "/src";
  for (bool as_cxx : {false, true}) {
    SCOPED_TRACE(as_cxx ? "C++" : "C");
    std::string dir = e2e::fresh_dir(as_cxx ? "cmdline_cxx" : "cmdline_c");
    e2e::write_file(
        dir + "/main.c",
        "#include \"cmdline.h\"\n"
        "#include \"pattern.h\"\n"
        "int main(int argc, char **argv) {\n"
        "  struct varnok_args_info ai;\n"
        "  int rc;\n"
        "  FILL(ai);\n"
        "  rc = cmdline_parser(argc, argv, &ai);\n"
        "  if (rc == 0 && ai.version_given) cmdline_parser_print_version();\n"
        "  if (rc == 0 && cmdline_parser_string2(\" -F x\", &ai, \"s\", 1, 0, 0) == 0)\n"
        "    printf(\"%s %u\\n\", ai.file_name_arg, ai.file_name_given);\n"
        "  cmdline_parser_free(&ai);\n"
        "  return rc;\n"
        "}\n");
    e2e::write_pattern_header(dir);
    bool ok = false;
    std::string diag = e2e::compile_c(dir, {src + "/cmdline.c", "main.c"}, ok,
                                      "-pedantic -DHAVE_CONFIG_H -I" + e2e::sh_quote(src), as_cxx);
    ASSERT_TRUE(ok) << diag;
    EXPECT_EQ(diag, "");
    e2e::Result r = e2e::run_shell("./prog -F y -V -F z", "", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kVersionLine + "x 2\n");
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
