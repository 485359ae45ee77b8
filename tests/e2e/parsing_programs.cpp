// Generated parsers parse command lines end to end: conversions and their
// checks, accepted values, repeated options, required options, groups,
// modes, dependencies, optional arguments, unnamed arguments, the letter
// '?', help and version, and several parses into one record.
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

// A main that parses its command line and, when that succeeds, runs `print`
// (C statements over the record `a`) and frees the record.
std::string printing_main(const std::string &print) {
  return "#include <stdio.h>\n"
         "#include <stdlib.h>\n"
         "#include \"cmdline.h\"\n"
         "int main(int argc, char **argv)\n"
         "{\n"
         "  struct varnok_args_info a;\n"
         "  unsigned int i = 0;\n"
         "  int result = cmdline_parser(argc, argv, &a);\n"
         "  printf(\"result=%d\\n\", result);\n"
         "  if (result != 0)\n"
         "    return result;\n" +
         print +
         "  (void) i;\n"
         "  cmdline_parser_free(&a);\n"
         "  return 0;\n"
         "}\n";
}

const char *const types_vnk = R"(package "types"
version "1.0"
option "int" i "an int" int optional
option "short" s "a short" short optional
option "long" l "a long" long optional
option "float" f "a float" float optional
option "double" d "a double" double optional
option "ldouble" - "a long double" longdouble optional
option "llong" - "a long long" longlong optional
option "str" S "a string" string optional
option "flag" F "a flag" flag off
option "colour" c "a colour" enum values="red","green","grey" optional
option "word" w "a word" string values="alpha","beta","ab","abc" optional
)";

const char *const types_print =
    "  if (a.int_given) printf(\"int=%d (%s)\\n\", a.int_arg, a.int_orig);\n"
    "  if (a.short_given) printf(\"short=%d (%s)\\n\", (int) a.short_arg, a.short_orig);\n"
    "  if (a.long_given) printf(\"long=%ld\\n\", a.long_arg);\n"
    "  if (a.float_given) printf(\"float=%g\\n\", (double) a.float_arg);\n"
    "  if (a.double_given) printf(\"double=%g\\n\", a.double_arg);\n"
    "  if (a.ldouble_given) printf(\"ldouble=%g\\n\", (double) a.ldouble_arg);\n"
    "  if (a.llong_given) printf(\"llong=%ld\\n\", (long) a.llong_arg);\n"
    "  if (a.str_given) printf(\"str=%s\\n\", a.str_arg);\n"
    "  printf(\"flag=%d\\n\", a.flag_flag);\n"
    "  if (a.colour_given) printf(\"colour=%d (%s)\\n\", (int) a.colour_arg, a.colour_orig);\n"
    "  if (a.word_given) printf(\"word=%s (%s)\\n\", a.word_arg, a.word_orig);\n";

const std::string fail = "result=1\n";  // printed only with --no-handle-error

TEST(ParsingPrograms, EveryType) {
  const e2e::Program program = {"types", types_vnk, {}, printing_main(types_print)};
  const std::string numeric = "prog: invalid numeric value: ";
  const std::vector<e2e::Row> rows = {
      {"nothing", {}, 0, "result=0\nflag=0\n", ""},
      {"octal and hex",
       {"-i", "010", "-s", "0x1f"},
       0,
       "result=0\nint=8 (010)\nshort=31 (0x1f)\nflag=0\n",
       ""},
      {"empty argument is 0", {"-i", ""}, 0, "result=0\nint=0 ()\nflag=0\n", ""},
      {"negative limits",
       {"-i", "-2147483648", "-s", "-32768", "-l", "-9"},
       0,
       "result=0\nint=-2147483648 (-2147483648)\nshort=-32768 (-32768)\nlong=-9\nflag=0\n",
       ""},
      {"trailing text", {"-i", "12abc"}, 1, "", numeric + "12abc\n"},
      {"int out of range", {"-i", "2147483648"}, 1, "", numeric + "2147483648\n"},
      {"short out of range", {"-s", "70000"}, 1, "", numeric + "70000\n"},
      {"long overflow", {"-l", "99999999999999999999"}, 1, "", numeric + "99999999999999999999\n"},
      {"long long overflow",
       {"--llong", "-99999999999999999999"},
       1,
       "",
       numeric + "-99999999999999999999\n"},
      {"float beyond its type", {"-f", "1e39"}, 1, "", numeric + "1e39\n"},
      {"float underflow, infinity",
       {"-f", "1e-60", "-d", "-inf"},
       0,
       "result=0\nfloat=0\ndouble=-inf\nflag=0\n",
       ""},
      {"double overflow", {"-d", "1e400"}, 1, "", numeric + "1e400\n"},
      {"double tail", {"-d", "2.5x"}, 1, "", numeric + "2.5x\n"},
      {"floating kinds",
       {"-f", "0.5", "-d", "2.5", "--ldouble=-1.25", "--llong", "123"},
       0,
       "result=0\nfloat=0.5\ndouble=2.5\nldouble=-1.25\nllong=123\nflag=0\n",
       ""},
      {"string and flag",
       {"-S", "hello world", "-F"},
       0,
       "result=0\nstr=hello world\nflag=1\n",
       ""},
      {"enum prefix", {"-c", "gree"}, 0, "result=0\nflag=0\ncolour=1 (gree)\n", ""},
      {"enum ambiguous",
       {"--colour=gr"},
       1,
       "",
       "prog: ambiguous argument, \"gr\", for option `--colour' (`-c')\n"},
      {"enum invalid",
       {"-c", "x"},
       1,
       "",
       "prog: invalid argument, \"x\", for option `--colour' (`-c')\n"},
      {"values: exact match wins", {"-w", "ab"}, 0, "result=0\nflag=0\nword=ab (ab)\n", ""},
      {"values: prefix", {"-w", "al"}, 0, "result=0\nflag=0\nword=alpha (al)\n", ""},
      {"values: ambiguous",
       {"-w", "a"},
       1,
       "",
       "prog: ambiguous argument, \"a\", for option `--word' (`-w')\n"},
      {"given twice",
       {"-i", "1", "--int=2"},
       1,
       "",
       "prog: `--int' (`-i') option given more than once\n"},
      {"given twice, no letter",
       {"--ldouble", "1", "--ldouble", "2"},
       1,
       "",
       "prog: `--ldouble' option given more than once\n"},
      {"unknown letter", {"-x"}, 1, "", "prog: invalid option -- 'x'\n"},
      {"unknown long option", {"--bogus"}, 1, "", "prog: unrecognized option '--bogus'\n"},
      {"missing argument", {"-i"}, 1, "", "prog: option requires an argument -- 'i'\n"},
      {"flag with argument",
       {"--flag=1"},
       1,
       "",
       "prog: option '--flag' doesn't allow an argument\n"},
      {"a failure after stored values",
       {"-S", "kept", "-i", "1", "-i", "x"},
       1,
       "",
       "prog: `--int' (`-i') option given more than once\n"},
  };
  e2e::check_program(program, rows);
}

}  // namespace
