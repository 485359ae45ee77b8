// The tool's own help entries, shared by the tests of its own command line
// and of the previews of its description (src/varnok.vnk).
#ifndef VARNOK_TESTS_OWN_HELP_ENTRIES_H
#define VARNOK_TESTS_OWN_HELP_ENTRIES_H

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The detailed help of the tool, one entry per string.
// clang-format off
const std::vector<std::string> own_help_entries = {
    // 0, option help
    "  -h, --help                    Print help and exit",
    // 1, option detailed-help
    "      --detailed-help           Print help, including all details and hidden\n                                  options, and exit",
    // 2, option version
    "  -V, --version                 Print version and exit",
    // 3, section heading
    "\nMain options:",
    // 4, text
    "",
    // 5, option input
    "  -i, --input=filename          input file (default std input)",
    // 6, option func-name
    "  -f, --func-name=name          name of generated function\n                                  (default=`cmdline_parser')",
    // 7, option arg-struct-name
    "  -a, --arg-struct-name=name    name of generated args info struct\n                                  (default=`varnok_args_info')",
    // 8, option file-name
    "  -F, --file-name=name          name of generated file  (default=`cmdline')",
    // 9, option output-dir
    "      --output-dir=path         output directory",
    // 10, details of output-dir
    "  \n  if this option is not specified, the files are generated in the current\n  directory.\n",
    // 11, option header-output-dir
    "      --header-output-dir=path  header output directory",
    // 12, option src-output-dir
    "      --src-output-dir=path     source output directory",
    // 13, option c-extension
    "  -c, --c-extension=ext         extension of c file  (default=`c')",
    // 14, option header-extension
    "  -H, --header-extension=ext    extension of header file  (default=`h')",
    // 15, option long-help
    "  -l, --long-help               long usage line in help",
    // 16, details of long-help
    "  \n  The usage line will print all the options, e.g.,\n\n  sample1 -iINT|--int-opt=INT [-h|--help]\n",
    // 17, option default-optional
    "      --default-optional        by default, an option is considered optional if\n                                  not specified otherwise",
    // 18, option unamed-opts
    "  -u, --unamed-opts[=STRING]    accept options without names (e.g., file names)\n                                  (default=`FILES')",
    // 19, text
    "\nThe parser generated is thought to be used to parse the command line arguments.\nHowever, you can also generate parsers for configuration files, or strings that\ncontain the arguments to parse, by using the following two options.\n",
    // 20, option conf-parser
    "  -C, --conf-parser             generate a config file parser",
    // 21, option string-parser
    "  -S, --string-parser           generate a string parser (the string contains\n                                  the command line)",
    // 22, section heading
    "\nAdditional options:",
    // 23, option include-getopt
    "  -G, --include-getopt          adds the code for getopt_long in the generated\n                                  C file",
    // 24, option no-handle-help
    "  -n, --no-handle-help          do not handle --help|-h automatically",
    // 25, details of no-handle-help
    "  \n  If --no-handle-help is specified, the command line option --help|-h will not\n  be handled automatically, so the programmer will be able to print some other\n  information; then the function for printing the standard help output can be\n  used; this function is called <parser-name>_print_help.\n\n  Notice that, although the programmer can handle --help|-h manually, the\n  parser will return after finding such option: the other command line options,\n  if any, will be ignored.  In case you want to have full control on --help|-h,\n  you should use --ho-help.\n",
    // 26, option no-help
    "      --no-help                 do not add --help|-h automatically",
    // 27, details of no-help
    "  \n  With this option you can disable the automatic addition of options --help|-h.\n  The programmer will then be able to add this option in the input file and\n  handle it as he sees fit.  Notice that --no-help will also disable the\n  automatic options --detailed-help and --full-help.\n\n  The programmer can still define options with short character h as he wants,\n  but he cannot define options help, unless he specifies --no-help (otherwise\n  an error will be printed).\n",
    // 28, option no-handle-version
    "  -N, --no-handle-version       do not handle --version|-V automatically",
    // 29, option no-version
    "      --no-version              do not add --version|-V automatically",
    // 30, details of no-version
    "  \n  See above the details about --no-handle-help and --no-help, respectively.\n",
    // 31, option no-handle-error
    "  -e, --no-handle-error         do not exit on errors",
    // 32, details of no-handle-error
    "  \n  With this option, if the generated parser encounters an error (e.g., an\n  unknown option) it does not make the main program exit; instead, the parser\n  function returns a value different 0, and the main program can print a help\n  message.\n",
    // 33, option show-required
    "      --show-required[=STRING]  in the output of help will specify which\n                                  options are mandatory, by using the optional\n                                  passed string  (default=`(mandatory)')",
    // 34, option strict-hidden
    "      --strict-hidden           completely hide hidden options",
    // 35, option gen-version
    "  -g, --gen-version             put varnok version in the generated file\n                                  (default=on)",
    // 36, option set-package
    "      --set-package=STRING      set the package name (override package defined\n                                  in the .vnk file)",
    // 37, option set-version
    "      --set-version=STRING      set the version number (override version\n                                  defined in the .vnk file)",
    // 38, option show-help
    "      --show-help               show the output of --help instead of generating\n                                  code",
    // 39, option show-full-help
    "      --show-full-help          show the output of --full-help (i.e., including\n                                  hidden options) instead of generating code",
    // 40, option show-detailed-help
    "      --show-detailed-help      show the output of --detailed-help (i.e.,\n                                  including details and hidden options) instead\n                                  of generating code",
    // 41, option show-version
    "      --show-version            show the output of --version instead of\n                                  generating code",
    // 42, text
    "\nPlease refer to the info manual for further explanations.",
};
// clang-format on

// Indices of the details entries, which only the detailed help shows.
const std::vector<size_t> own_details_entries = {10, 16, 25, 27, 30, 32};

// The entries one per line; without details, the details entries are left out.
std::string own_help_entries_text(bool with_details) {
  std::string text;
  for (size_t i = 0; i < own_help_entries.size(); ++i) {
    bool is_details = false;
    for (size_t d : own_details_entries) is_details = is_details || d == i;
    if (is_details && !with_details) continue;
    text += own_help_entries[i] + "\n";
  }
  return text;
}

// What the help shows before its entries: `version_line`, the purpose and
// the usage line.
std::string own_help_header(const std::string &version_line) {
  return version_line +
         "\n"
         "This program generates a C function that uses getopt_long function\n"
         "to parse the command line options, validate them and fill a struct.\n"
         "\n"
         "Usage: varnok [OPTIONS]...\n"
         "\n";
}

}  // namespace

#endif
