// The tool's own command line, end to end: --help, --detailed-help and
// --version answers, and the complaints about bad command lines.
#include <set>
#include <string>
#include <vector>

#include "../../src/settings.h"
#include "e2e/e2e_util.h"

namespace {

// Every help entry of the tool, in order; the details entries are the ones
// that only --detailed-help prints.
const char *const kEntries[] = {
    /* 0: option help */
    "  -h, --help                    Print help and exit",
    /* 1: option detailed-help */
    "      --detailed-help           Print help, including all details and hidden\n"
    "                                  options, and exit",
    /* 2: option version */
    "  -V, --version                 Print version and exit",
    /* 3: section heading */
    "\n"
    "Main options:",
    /* 4: text */
    "",
    /* 5: option input */
    "  -i, --input=filename          input file (default std input)",
    /* 6: option func-name */
    "  -f, --func-name=name          name of generated function\n"
    "                                  (default=`cmdline_parser')",
    /* 7: option arg-struct-name */
    "  -a, --arg-struct-name=name    name of generated args info struct\n"
    "                                  (default=`varnok_args_info')",
    /* 8: option file-name */
    "  -F, --file-name=name          name of generated file  (default=`cmdline')",
    /* 9: option output-dir */
    "      --output-dir=path         output directory",
    /* 10: details of output-dir */
    "  \n"
    "  if this option is not specified, the files are generated in the current\n"
    "  directory.\n",
    /* 11: option header-output-dir */
    "      --header-output-dir=path  header output directory",
    /* 12: option src-output-dir */
    "      --src-output-dir=path     source output directory",
    /* 13: option c-extension */
    "  -c, --c-extension=ext         extension of c file  (default=`c')",
    /* 14: option header-extension */
    "  -H, --header-extension=ext    extension of header file  (default=`h')",
    /* 15: option long-help */
    "  -l, --long-help               long usage line in help",
    /* 16: details of long-help */
    "  \n"
    "  The usage line will print all the options, e.g.,\n"
    "\n"
    "  sample1 -iINT|--int-opt=INT [-h|--help]\n",
    /* 17: option default-optional */
    "      --default-optional        by default, an option is considered optional if\n"
    "                                  not specified otherwise",
    /* 18: option unamed-opts */
    "  -u, --unamed-opts[=STRING]    accept options without names (e.g., file names)\n"
    "                                  (default=`FILES')",
    /* 19: text */
    "\n"
    "The parser generated is thought to be used to parse the command line arguments.\n"
    "However, you can also generate parsers for configuration files, or strings that\n"
    "contain the arguments to parse, by using the following two options.\n",
    /* 20: option conf-parser */
    "  -C, --conf-parser             generate a config file parser",
    /* 21: option string-parser */
    "  -S, --string-parser           generate a string parser (the string contains\n"
    "                                  the command line)",
    /* 22: section heading */
    "\n"
    "Additional options:",
    /* 23: option include-getopt */
    "  -G, --include-getopt          adds the code for getopt_long in the generated\n"
    "                                  C file",
    /* 24: option no-handle-help */
    "  -n, --no-handle-help          do not handle --help|-h automatically",
    /* 25: details of no-handle-help */
    "  \n"
    "  If --no-handle-help is specified, the command line option --help|-h will not\n"
    "  be handled automatically, so the programmer will be able to print some other\n"
    "  information; then the function for printing the standard help output can be\n"
    "  used; this function is called <parser-name>_print_help.\n"
    "\n"
    "  Notice that, although the programmer can handle --help|-h manually, the\n"
    "  parser will return after finding such option: the other command line options,\n"
    "  if any, will be ignored.  In case you want to have full control on --help|-h,\n"
    "  you should use --ho-help.\n",
    /* 26: option no-help */
    "      --no-help                 do not add --help|-h automatically",
    /* 27: details of no-help */
    "  \n"
    "  With this option you can disable the automatic addition of options --help|-h.\n"
    "  The programmer will then be able to add this option in the input file and\n"
    "  handle it as he sees fit.  Notice that --no-help will also disable the\n"
    "  automatic options --detailed-help and --full-help.\n"
    "\n"
    "  The programmer can still define options with short character h as he wants,\n"
    "  but he cannot define options help, unless he specifies --no-help (otherwise\n"
    "  an error will be printed).\n",
    /* 28: option no-handle-version */
    "  -N, --no-handle-version       do not handle --version|-V automatically",
    /* 29: option no-version */
    "      --no-version              do not add --version|-V automatically",
    /* 30: details of no-version */
    "  \n"
    "  See above the details about --no-handle-help and --no-help, respectively.\n",
    /* 31: option no-handle-error */
    "  -e, --no-handle-error         do not exit on errors",
    /* 32: details of no-handle-error */
    "  \n"
    "  With this option, if the generated parser encounters an error (e.g., an\n"
    "  unknown option) it does not make the main program exit; instead, the parser\n"
    "  function returns a value different 0, and the main program can print a help\n"
    "  message.\n",
    /* 33: option show-required */
    "      --show-required[=STRING]  in the output of help will specify which\n"
    "                                  options are mandatory, by using the optional\n"
    "                                  passed string  (default=`(mandatory)')",
    /* 34: option strict-hidden */
    "      --strict-hidden           completely hide hidden options",
    /* 35: option gen-version */
    "  -g, --gen-version             put varnok version in the generated file\n"
    "                                  (default=on)",
    /* 36: option set-package */
    "      --set-package=STRING      set the package name (override package defined\n"
    "                                  in the .vnk file)",
    /* 37: option set-version */
    "      --set-version=STRING      set the version number (override version\n"
    "                                  defined in the .vnk file)",
    /* 38: option show-help */
    "      --show-help               show the output of --help instead of generating\n"
    "                                  code",
    /* 39: option show-full-help */
    "      --show-full-help          show the output of --full-help (i.e., including\n"
    "                                  hidden options) instead of generating code",
    /* 40: option show-detailed-help */
    "      --show-detailed-help      show the output of --detailed-help (i.e.,\n"
    "                                  including details and hidden options) instead\n"
    "                                  of generating code",
    /* 41: option show-version */
    "      --show-version            show the output of --version instead of\n"
    "                                  generating code",
    /* 42: text */
    "\n"
    "Please refer to the info manual for further explanations.",
};
const std::set<int> kDetails = {10, 16, 25, 27, 30, 32};

const std::string kVersionLine = "ZEB varnok 1.0.0\n";

std::string help_text(bool detailed) {
  std::string s = kVersionLine +
                  "\n"
                  "This program generates a C function that uses getopt_long function\n"
                  "to parse the command line options, validate them and fill a struct.\n"
                  "\n"
                  "Usage: varnok [OPTIONS]...\n"
                  "\n";
  int shown = 0;
  for (int i = 0; i < (int)(sizeof kEntries / sizeof kEntries[0]); ++i) {
    if (!detailed && kDetails.count(i)) continue;
    s += std::string(kEntries[i]) + "\n";
    ++shown;
  }
  EXPECT_EQ(shown, detailed ? 43 : 37);
  return s + "\n" + VARNOK_MAINTAINER_LINE + "\n";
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
        "int main(int argc, char **argv) {\n"
        "  struct varnok_args_info ai;\n"
        "  int rc = cmdline_parser(argc, argv, &ai);\n"
        "  if (rc == 0 && ai.version_given) cmdline_parser_print_version();\n"
        "  if (rc == 0 && cmdline_parser_string2(\" -F x\", &ai, \"s\", 1, 0, 0) == 0)\n"
        "    printf(\"%s %u\\n\", ai.file_name_arg, ai.file_name_given);\n"
        "  cmdline_parser_free(&ai);\n"
        "  return rc;\n"
        "}\n");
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
