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
  // A parser that handles errors itself exits inside cmdline_parser, so a failing row then expects
  // no output at all, not even the "result=" line. With --no-handle-error the parser returns,
  // "result=1" is printed and main returns that value without running `print` or freeing the
  // record. The cast of `i` to void keeps the variable used when `print` has no loop.
  return "#include <stdio.h>\n"
         "#include <stdlib.h>\n"
         "#include \"cmdline.h\"\n"
         "#include \"pattern.h\"\n"
         "int main(int argc, char **argv)\n"
         "{\n"
         "  struct varnok_args_info a;\n"
         "  unsigned int i = 0;\n"
         "  int result;\n"
         "  FILL(a);\n"
         "  result = cmdline_parser(argc, argv, &a);\n"
         "  printf(\"result=%d\\n\", result);\n"
         "  if (result != 0)\n"
         "    return result;\n" +
         print +
         "  (void) i;\n"
         "  cmdline_parser_free(&a);\n"
         "  return 0;\n"
         "}\n";
}

// There is one option for each kind of argument, and "-" in place of a letter gives an option that
// has just its long name. The value lists overlap on purpose of the prefix rows: "gr" fits both
// green and grey, and "ab" is a value as well as the start of "abc". The option pick may stand
// without an argument but has no default to fall back on.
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
option "pick" p "a pick" string values="one","two" argoptional optional
)";

// Values are printed just for options that were given, except the flag, which has a value in any
// case. The _orig fields hold the text as typed, so `-i 010` prints as 8 (010). The long long
// value is cast to long because its type depends on how the program is compiled, and the same
// statements serve both ways.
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
    "  if (a.word_given) printf(\"word=%s (%s)\\n\", a.word_arg, a.word_orig);\n"
    "  if (a.pick_given) printf(\"pick=%s\\n\", a.pick_arg);\n";

const std::string fail = "result=1\n";  // printed only with --no-handle-error

TEST(ParsingPrograms, EveryType) {
  const e2e::Program program = {"types", types_vnk, {}, printing_main(types_print)};
  // The parser repeats the refused text after this prefix exactly as it was typed, including any
  // tail, as in 12abc.
  const std::string numeric = "prog: invalid numeric value: ";
  // A row holds a name, the arguments, the expected exit status, standard output and standard
  // error. Integers follow the C prefixes, so 010 is 8 and 0x1f is 31. The refused numbers lie
  // outside their types: 2147483648 is one more than the largest 32-bit int, 70000 is above the
  // short limit of 32767, and 1e39 is above the largest float, about 3.4e38. A float that is too
  // small is no error and becomes 0, and an infinity written as such is accepted.
  const std::vector<e2e::Row> rows = {
      {"nothing", {}, 0, "result=0\nflag=0\n", ""},
      {"other arguments are ignored", {"a", "-F", "--", "-b"}, 0, "result=0\nflag=1\n", ""},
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
      {"accepted values, no argument and no default",
       {"-p"},
       1,
       "",
       "prog: invalid argument, \"\", for option `--pick' (`-p')\n"},
      {"accepted values, optional argument", {"-ptw"}, 0, "result=0\nflag=0\npick=two\n", ""},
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
  // For enum and listed values an exact match is tried ahead of prefixes, so "ab" is accepted
  // although "abc" starts with it too, while "a" fits alpha, ab and abc and is ambiguous. A prefix
  // with one match is stored as the full value, with the typed text kept beside it: "al" gives
  // alpha (al). The error for an option without a letter leaves out the part in brackets.
  e2e::check_program(program, rows);
}

// With long long support the long long kind converts to its own type.
TEST(ParsingPrograms, LongLongSupport) {
  // The description and the main are those of the test above; the macro given to the C compiler is
  // what selects the other type in the generated code.
  e2e::Program program = {"types_long_long", types_vnk, {}, printing_main(types_print)};
  program.cflags = "-DHAVE_LONG_LONG";
  // The refused number is about 1e20, while a 64-bit long long ends at 9223372036854775807, near
  // 9.2e18.
  const std::vector<e2e::Row> rows = {
      {"in range", {"--llong", "-123"}, 0, "result=0\nllong=-123\nflag=0\n", ""},
      {"overflow",
       {"--llong", "99999999999999999999"},
       1,
       "",
       "prog: invalid numeric value: 99999999999999999999\n"},
  };
  e2e::check_program(program, rows);
}

// The range 2-3 counts values, not uses of the option, and as the option is optional, zero values
// are accepted too. The options differ in what a bare or absent use can fall back on: name and
// level have a default, while num, tag and opt have none.
const char *const multiple_vnk = R"(package "multi"
version "1.0"
option "num" n "numbers" int multiple(2-3) optional
option "name" N "names" string multiple default="anon" optional
option "tag" t "tags" string multiple optional
option "verbose" v "more output" multiple optional
option "opt" o "optional value" int argoptional multiple optional
option "level" L "levels" enum values="low","high" default="low" argoptional multiple optional
)";

// A default does not count as given: when name_given is 0, name_arg[0] still holds "anon" and
// name_orig[0] is null because nobody typed it. The loops run up to the _given counts, so they
// leave such a default out, and it is printed separately for name.
const char *const multiple_print =
    "  printf(\"num=%u:\", a.num_given);\n"
    "  for (i = 0; i < a.num_given; ++i) printf(\" %d(%s)\", a.num_arg[i], a.num_orig[i]);\n"
    "  printf(\"\\nname=%u:\", a.name_given);\n"
    "  for (i = 0; i < a.name_given; ++i) printf(\" %s\", a.name_arg[i]);\n"
    "  if (!a.name_given) printf(\" default %s %s\", a.name_arg[0],\n"
    "                            a.name_orig[0] ? a.name_orig[0] : \"(null)\");\n"
    "  printf(\"\\ntag=%u:\", a.tag_given);\n"
    "  for (i = 0; i < a.tag_given; ++i) printf(\" [%s]\", a.tag_arg[i]);\n"
    "  printf(\"\\nverbose=%u opt=%u:\", a.verbose_given, a.opt_given);\n"
    "  for (i = 0; i < a.opt_given; ++i) printf(\" %d\", a.opt_arg[i]);\n"
    "  printf(\"\\nlevel=%u:\", a.level_given);\n"
    "  for (i = 0; i < a.level_given; ++i) printf(\" %d\", (int) a.level_arg[i]);\n"
    "  printf(\"\\n\");\n";

TEST(ParsingPrograms, RepeatedOptions) {
  const e2e::Program program = {"multiple", multiple_vnk, {}, printing_main(multiple_print)};
  // This is the tail of the output when tag, verbose, opt and level are all absent. Rows that use
  // one of these options spell the tail out in full.
  const std::string empty = "tag=0:\nverbose=0 opt=0:\nlevel=0:\n";
  // A comma splits one argument into several values, so `-n 1,2 --num=3` makes three and stays
  // within 2-3, while `-n 1,2,3,4` makes four and is refused. The doubled backslash is C++
  // spelling: the program receives a\,b, and the escaped comma becomes part of the single value
  // "a,b".
  const std::vector<e2e::Row> rows = {
      {"nothing: the default stands alone",
       {},
       0,
       "result=0\nnum=0:\nname=0: default anon (null)\n" + empty,
       ""},
      {"comma lists and occurrences in order",
       {"-n", "1,2", "--num=3"},
       0,
       "result=0\nnum=3: 1(1) 2(2) 3(3)\nname=0: default anon (null)\n" + empty,
       ""},
      {"too few",
       {"-n", "1"},
       1,
       "",
       "prog: '--num' ('-n') option occurrences must be between 2 and 3\n"},
      {"too many",
       {"-n", "1,2,3,4"},
       1,
       "",
       "prog: '--num' ('-n') option occurrences must be between 2 and 3\n"},
      {"a bad element", {"-n", "1,x"}, 1, "", "prog: invalid numeric value: x\n"},
      {"given strings replace the default",
       {"-N", "x", "-N", "y"},
       0,
       "result=0\nnum=0:\nname=2: x y\n" + empty,
       ""},
      {"escaped comma",
       {"-t", "a\\,b", "-t", "c"},
       0,
       "result=0\nnum=0:\nname=0: default anon (null)\ntag=2: [a,b] [c]\nverbose=0 opt=0:\n"
       "level=0:\n",
       ""},
      {"counted only",
       {"-v", "-vv"},
       0,
       "result=0\nnum=0:\nname=0: default anon (null)\ntag=0:\nverbose=3 opt=0:\nlevel=0:\n",
       ""},
      {"optional argument left out is 0",
       {"-o5", "-o"},
       0,
       "result=0\nnum=0:\nname=0: default anon (null)\ntag=0:\nverbose=0 opt=2: 5 0\n"
       "level=0:\n",
       ""},
      {"optional argument left out takes the default",
       {"-L", "--level=h"},
       0,
       "result=0\nnum=0:\nname=0: default anon (null)\ntag=0:\nverbose=0 opt=0:\n"
       "level=2: 0 1\n",
       ""},
      {"accepted values in a list",
       {"-Lhigh,x"},
       1,
       "",
       "prog: invalid argument, \"x\", for option `--level' (`-L')\n"},
  };
  // In the rows with optional arguments, `-o5 -o` stores 5 and then 0, as opt has no default. `-L
  // --level=h` stores 0 and then 1: the bare use takes low, the first constant, and "h" is a
  // prefix of high. One wrong element is enough to refuse a whole list, as in `-Lhigh,x`.
  e2e::check_program(program, rows);
}

// A floating default starts as the value the same text gets on the command
// line; the help shows it as typed.
const char *const floats_vnk = R"(package "floats"
version "1"
option "oct" a "leading zero" double default="010" optional
option "eight" b "leading zero, digit 8" double default="08" optional
option "huge" c "more digits than any integer" double default="99999999999999999999" optional
option "hex" x "hexadecimal" double default="0x1p3" optional
option "tiny" u "below the smallest double" double default="1e-400" optional
option "tenth" t "a tenth" double default="0.1" optional
option "ftenth" f "a float tenth" float default="0.1" optional
option "ltenth" l "a long double tenth" longdouble default="0.1" optional
option "lhuge" L "beyond double" longdouble default="1e400" optional
option "pick" p "accepted values" double values="010","0.5" default="010" argoptional optional
option "many" m "repeatable" double default="010" argoptional multiple optional
option "fmany" n "repeatable float" float default=" 0x1p-2" multiple optional
option "lmany" k "repeatable long double" longdouble default="08" multiple optional
)";

// A repeatable option that was not given still has its default in element 0, so each loop runs
// once when the count is 0. The precisions are high enough to tell neighbouring values apart: 17
// digits for double, 9 for float and 21 for long double.
const char *const floats_print =
    "  printf(\"oct=%.17g eight=%.17g huge=%.17g hex=%.17g tiny=%.17g\\n\", a.oct_arg,\n"
    "         a.eight_arg, a.huge_arg, a.hex_arg, a.tiny_arg);\n"
    "  printf(\"tenth=%.17g ftenth=%.9g ltenth=%.21Lg lhuge=%Lg pick=%.17g\\n\", a.tenth_arg,\n"
    "         (double) a.ftenth_arg, a.ltenth_arg, a.lhuge_arg, a.pick_arg);\n"
    "  printf(\"many=%u:\", a.many_given);\n"
    "  for (i = 0; i < (a.many_given ? a.many_given : 1); ++i) printf(\" %.17g\", a.many_arg[i]);\n"
    "  printf(\"\\nfmany=%u:\", a.fmany_given);\n"
    "  for (i = 0; i < (a.fmany_given ? a.fmany_given : 1); ++i)\n"
    "    printf(\" %.9g\", (double) a.fmany_arg[i]);\n"
    "  printf(\"\\nlmany=%u:\", a.lmany_given);\n"
    "  for (i = 0; i < (a.lmany_given ? a.lmany_given : 1); ++i) printf(\" %.21Lg\", "
    "a.lmany_arg[i]);\n"
    "  printf(\"\\n\");\n";

// Several of these defaults would change or fail to compile if their text were copied into C
// source as it stands. There 010 is the octal number 8, 08 is not a valid number, and
// 99999999999999999999 fits no ordinary integer type. Read as floating text they are 10, 8 and
// 1e+20.
TEST(ParsingPrograms, FloatingDefaultsAsTheCommandLineReadsThem) {
  const std::string help = e2e::preview("floats", floats_vnk, {}, "--show-help");
  // The help has to keep the spelling from the description, down to the leading blank of "
  // 0x1p-2", and must not show the converted number.
  for (const char *typed : {"(default=`010')", "(default=`08')", "(default=`0x1p3')",
                            "(default=`1e-400')", "(default=` 0x1p-2')", "(default=`1e400')"})
    EXPECT_NE(help.find(typed), std::string::npos) << typed;
  const e2e::Program program = {"floats", floats_vnk, {}, printing_main(floats_print)};
  // Both value rows share this text, and that is the point of the test: a default and the same
  // text typed as an argument must print alike. The hexadecimal forms use powers of two, so 0x1p3
  // is 1 times 8, and 1e-400 is too small for a double and becomes 0.
  const std::string values =
      "result=0\noct=10 eight=8 huge=1e+20 hex=8 tiny=0\n"
      "tenth=0.10000000000000001 ftenth=0.100000001 ltenth=0.100000000000000005551 lhuge=1e+400 "
      "pick=10\n";
  // The first two rows differ just in the counts of the repeatable options, 0 for a default and 1
  // for a typed value. In the second row -p stands bare and keeps its default of 10, while -m010
  // has its value joined to the letter, as an optional argument must be. The last row compares the
  // generated program's help with the preview.
  const std::vector<e2e::Row> rows = {
      {"the defaults", {}, 0, values + "many=0: 10\nfmany=0: 0.25\nlmany=0: 8\n", ""},
      {"the same texts given",
       {"-a", "010",     "-b", "08",     "-c", "99999999999999999999",
        "-x", "0x1p3",   "-u", "1e-400", "-t", "0.1",
        "-f", "0.1",     "-l", "0.1",    "-p", "-m010",
        "-n", " 0x1p-2", "-k", "08"},
       0,
       values + "many=1: 10\nfmany=1: 0.25\nlmany=1: 8\n",
       ""},
      {"help as typed", {"--help"}, 0, help, ""},
  };
  e2e::check_program(program, rows);
}

// An occurrence of a repeatable option without its optional argument adds
// the default, as the same option without `multiple` keeps it; its text as
// typed stays null.
const char *const bare_vnk = R"(package "bare"
version "1"
option "level" l "levels" int argoptional default="3" multiple optional
option "name" n "names" string argoptional default="anon" multiple optional
option "ratio" r "ratios" double argoptional default="010" multiple optional
option "colour" c "colours" enum values="red","green" default="green" argoptional multiple optional
option "single" s "not repeatable" int argoptional default="3" optional
option "plain" p "no default" int argoptional multiple optional
)";

// Printing the typed text next to the value shows where the value came from: 3(null) was filled in
// from the default, while 5(5) was typed.
const char *const bare_print =
    "  printf(\"level=%u:\", a.level_given);\n"
    "  for (i = 0; i < a.level_given; ++i)\n"
    "    printf(\" %d(%s)\", a.level_arg[i], a.level_orig[i] ? a.level_orig[i] : \"null\");\n"
    "  printf(\"\\nname=%u:\", a.name_given);\n"
    "  for (i = 0; i < a.name_given; ++i)\n"
    "    printf(\" %s(%s)\", a.name_arg[i], a.name_orig[i] ? a.name_orig[i] : \"null\");\n"
    "  printf(\"\\nratio=%u:\", a.ratio_given);\n"
    "  for (i = 0; i < a.ratio_given; ++i)\n"
    "    printf(\" %g(%s)\", a.ratio_arg[i], a.ratio_orig[i] ? a.ratio_orig[i] : \"null\");\n"
    "  printf(\"\\ncolour=%u:\", a.colour_given);\n"
    "  for (i = 0; i < a.colour_given; ++i)\n"
    "    printf(\" %d(%s)\", (int) a.colour_arg[i], a.colour_orig[i] ? a.colour_orig[i] : "
    "\"null\");\n"
    "  printf(\"\\nsingle=%d plain=%u:\", a.single_arg, a.plain_given);\n"
    "  for (i = 0; i < a.plain_given; ++i) printf(\" %d\", a.plain_arg[i]);\n"
    "  printf(\"\\n\");\n";

TEST(ParsingPrograms, BareRepeatedOccurrencesTakeTheDefault) {
  const e2e::Program program = {"bare", bare_vnk, {}, printing_main(bare_print)};
  // The option single shows 3 even when nothing is given, because an option that cannot repeat
  // holds its default from the start. The repeatable ones show a count of 0 and no values.
  const std::string none = "level=0:\nname=0:\nratio=0:\ncolour=0:\nsingle=3 plain=0:\n";
  // Each bare use adds one element and keeps its place in the order, so `-l -l5` gives 3(null)
  // 5(5) and `-nbob --name` gives bob(bob) anon(null). The double default 010 is read as decimal
  // 10, the same as the typed 010. For colour the default green is constant 1 and red is constant
  // 0.
  const std::vector<e2e::Row> rows = {
      {"nothing given", {}, 0, "result=0\n" + none, ""},
      {"int: bare, then with a value",
       {"-l", "-l5"},
       0,
       "result=0\nlevel=2: 3(null) 5(5)\nname=0:\nratio=0:\ncolour=0:\nsingle=3 plain=0:\n",
       ""},
      {"string: bare",
       {"-n"},
       0,
       "result=0\nlevel=0:\nname=1: anon(null)\nratio=0:\ncolour=0:\nsingle=3 plain=0:\n",
       ""},
      {"string: with a value, then bare by its long name",
       {"-nbob", "--name"},
       0,
       "result=0\nlevel=0:\nname=2: bob(bob) anon(null)\nratio=0:\ncolour=0:\nsingle=3 plain=0:\n",
       ""},
      {"double: the default as the command line reads it",
       {"-r", "-r010"},
       0,
       "result=0\nlevel=0:\nname=0:\nratio=2: 10(null) 10(010)\ncolour=0:\nsingle=3 plain=0:\n",
       ""},
      {"accepted values, as before",
       {"-c", "-cred"},
       0,
       "result=0\nlevel=0:\nname=0:\nratio=0:\ncolour=2: 1(null) 0(red)\nsingle=3 plain=0:\n",
       ""},
      {"not repeatable, and no default: as before",
       {"-s", "-p"},
       0,
       "result=0\nlevel=0:\nname=0:\nratio=0:\ncolour=0:\nsingle=3 plain=1: 0\n",
       ""},
  };
  // In the last row single is given bare and still holds 3, whereas plain, which has no default,
  // gains one element with the value 0.
  e2e::check_program(program, rows);
}

// Enum constants next to names they nearly share are accepted, and the
// parser compiles with all of them (with every optional section in).
TEST(ParsingPrograms, EnumConstantsBesideNearNames) {
  // A constant's name is the option name, then _arg_, then the value, with dashes turned into
  // underscores. Option x with the value arg_y therefore gives x_arg_arg_y, and option x-arg with
  // the value z gives x_arg_arg_z, right beside the record field x_arg_arg. The other two options
  // are named so that their constants come close to names from the parser's own functions. The
  // three flags add the optional sections, whose names must not clash either.
  const e2e::Program program = {
      "near_names",
      "package \"near\"\nversion \"1\"\ndefgroup \"g\"\n"
      "option \"x\" x \"d\" values=\"arg_y\",\"y\" enum optional\n"
      "option \"x-arg\" - \"d\" values=\"z\" enum optional\n"
      "option \"get-multiple\" t \"d\" values=\"tokens\",\"tok\" default=\"tokens\" enum "
      "argoptional multiple optional\n"
      "option \"reset-group\" r \"d\" values=\"g\" enum optional\n"
      "groupoption \"member\" m \"d\" group=\"g\" int\n",
      {"--include-getopt", "--conf-parser", "--string-parser"},
      printing_main(
          "  printf(\"%d %d %d %d\\n\", a.x_arg == x_arg_arg_y, a.x_arg_arg == x_arg_arg_z,\n"
          "         a.get_multiple_arg[0] == get_multiple_arg_tokens,\n"
          "         a.reset_group_arg == reset_group_arg_g);\n")};
  // Every printed 1 is a field that equals the expected constant. In the second row x is y and
  // get-multiple is tok, so the first and third comparisons give 0 while the other two stay 1.
  e2e::check_program(
      program,
      {{"the constants",
        {"-x", "arg_y", "--x-arg=z", "-t", "-r", "g"},
        0,
        "result=0\n1 1 1 1\n",
        ""},
       {"others", {"-x", "y", "--x-arg=z", "-ttok", "-r", "g"}, 0, "result=0\n0 1 0 1\n", ""}});

  // Without a repeatable option the functions for their values are not
  // written, and their names are free for constants.
  const e2e::Program single = {
      "near_names_single",
      "package \"near\"\nversion \"1\"\n"
      "option \"get-multiple\" t \"d\" values=\"token\",\"token_next\" enum optional\n"
      "option \"update-multiple\" u \"d\" values=\"temp\" default=\"temp\" enum optional\n",
      {"--include-getopt", "--conf-parser", "--string-parser"},
      printing_main("  printf(\"%d %d\\n\", a.get_multiple_arg == get_multiple_arg_token_next,\n"
                    "         a.update_multiple_arg == update_multiple_arg_temp);\n")};
  // The option update-multiple is not given here. Its comparison gives 1 because the default
  // already set the field to temp.
  e2e::check_program(single, {{"the constants", {"-t", "token_next"}, 0, "result=0\n1 1\n", ""}});
}

// An option without the word optional must be given, which makes "need" required. A required group
// wants exactly one of its members and the other group at most one, and dep can be used just
// together with base.
const char *const checks_vnk = R"(package "checks"
version "1.0"
option "need" r "must give" string
defgroup "grp" groupdesc="one of these" required
groupoption "ga" a "group a" group="grp"
groupoption "gb" b "group b" group="grp"
defgroup "opt grp"
groupoption "gc" c "group c" group="opt grp"
groupoption "gd" - "group d" group="opt grp"
option "base" B "a base" optional
option "dep" D "needs the base" optional dependon="base"
)";

TEST(ParsingPrograms, RequiredGroupsAndDependencies) {
  const e2e::Program program = {"checks", checks_vnk, {}, printing_main("")};
  const std::string ok = "result=0\n";
  // The checks run after the whole line has been read, so the order of the options does not
  // matter. They do not stop at the first failure: `-D -c --gd` breaks four rules and reports all
  // four, starting with the optional group, then the missing option, the required group and the
  // dependency.
  const std::vector<e2e::Row> rows = {
      {"all there", {"-r", "x", "-a"}, 0, ok, ""},
      {"dependency met", {"-r", "x", "-b", "-B", "-D"}, 0, ok, ""},
      {"required missing", {"-a"}, 1, "", "prog: '--need' ('-r') option required\n"},
      {"required group empty",
       {"-r", "x"},
       1,
       "",
       "prog: 0 options of group grp were given. One is required.\n"},
      {"two of a required group",
       {"-r", "x", "-a", "-b"},
       1,
       "",
       "prog: 2 options of group grp were given. One is required.\n"},
      {"two of an optional group",
       {"-r", "x", "-a", "-c", "--gd"},
       1,
       "",
       "prog: 2 options of group opt grp were given. At most one is required.\n"},
      {"dependency missing",
       {"-r", "x", "-a", "-D"},
       1,
       "",
       "prog: '--dep' ('-D') option depends on option 'base'\n"},
      {"every check reports",
       {"-D", "-c", "--gd"},
       1,
       "",
       "prog: 2 options of group opt grp were given. At most one is required.\n"
       "prog: '--need' ('-r') option required\n"
       "prog: 0 options of group grp were given. One is required.\n"
       "prog: '--dep' ('-D') option depends on option 'base'\n"},
  };
  e2e::check_program(program, rows);
}

// Options of different modes exclude each other. The option b2 is required just when its mode is
// in use, so a line without any beta option may leave it out.
const char *const modes_vnk = R"(package "modes"
version "1.0"
defmode "alpha"
defmode "beta"
defmode "gamma"
modeoption "a1" - "a one" mode="alpha" optional
modeoption "a2" x "a two" mode="alpha" optional
modeoption "b1" - "b one" mode="beta" optional
modeoption "b2" - "b two" mode="beta" required
modeoption "c1" - "c one" mode="gamma" optional
)";

TEST(ParsingPrograms, Modes) {
  const e2e::Program program = {"modes", modes_vnk, {}, printing_main("")};
  // Conflicts are reported per pair of options from different modes, by their long names even if a
  // letter was typed: `--a1 -x --b2` gives two messages, and the second calls -x --a2. One option
  // from each of the three modes gives three pairs. A conflict does not hide the missing b2, which
  // is reported after the pairs.
  const std::vector<e2e::Row> rows = {
      {"one mode", {"--a1", "-x"}, 0, "result=0\n", ""},
      {"nothing at all", {}, 0, "result=0\n", ""},
      {"required inside its mode", {"--b1"}, 1, "", "prog: '--b2' option required\n"},
      {"mode complete", {"--b1", "--b2"}, 0, "result=0\n", ""},
      {"two conflicts",
       {"--a1", "-x", "--b2"},
       1,
       "",
       "prog: option --a1 conflicts with option --b2\n"
       "prog: option --a2 conflicts with option --b2\n"},
      {"every pair of modes",
       {"--a1", "--b1", "--c1"},
       1,
       "",
       "prog: option --a1 conflicts with option --b1\n"
       "prog: option --a1 conflicts with option --c1\n"
       "prog: option --b1 conflicts with option --c1\n"
       "prog: '--b2' option required\n"},
  };
  e2e::check_program(program, rows);
}

// A main that parses twice into one record with cmdline_parser_ext. argv[1]
// holds five digits: override, initialize, check_required, check_ambiguity
// and print_errors of the second parse; the first parse takes the words up
// to "+" with the default parameters (without the required check), the
// second the words after it. Then `print` shows the record `a`.
std::string two_parse_main(const std::string &print) {
  // The words are split in place. For `prog 00001 -n a + -n b`, argc is 7 and the "+" is at index
  // 4. The first parse gets 3 words starting at argv + 1, the second 7 - 4 = 3 words starting at
  // the "+", and both of these slots are overwritten with the program name first. `mode` is taken
  // before argv[1] is replaced, so it still points to the digits. Without a "+" there is no second
  // parse. Main returns 0 even if a parse fails, so the rows look for failures in the output.
  return "#include <stdio.h>\n"
         "#include <stdlib.h>\n"
         "#include <string.h>\n"
         "#include \"cmdline.h\"\n"
         "#include \"pattern.h\"\n"
         "int main(int argc, char **argv)\n"
         "{\n"
         "  struct varnok_args_info a;\n"
         "  struct cmdline_parser_params *params = cmdline_parser_params_create();\n"
         "  const char *mode = argv[1];\n"
         "  unsigned int i;\n"
         "  int split = 2;\n"
         "  int result;\n"
         "  FILL(a);\n"
         "  while (split < argc && strcmp(argv[split], \"+\") != 0)\n"
         "    ++split;\n"
         "  argv[1] = argv[0];\n"
         "  params->check_required = 0;\n"
         "  result = cmdline_parser_ext(split - 1, argv + 1, &a, params);\n"
         "  printf(\"first=%d\\n\", result);\n"
         "  if (split < argc) {\n"
         "    params->override = mode[0] - '0';\n"
         "    params->initialize = mode[1] - '0';\n"
         "    params->check_required = mode[2] - '0';\n"
         "    params->check_ambiguity = mode[3] - '0';\n"
         "    params->print_errors = mode[4] - '0';\n"
         "    argv[split] = argv[0];\n"
         "    result = cmdline_parser_ext(argc - split, argv + split, &a, params);\n"
         "    printf(\"second=%d\\n\", result);\n"
         "  }\n" +
         print +
         "  cmdline_parser_free(&a);\n"
         "  free(params);\n"
         "  return 0;\n"
         "}\n";
}

// The option must is required, so a first parse with the check switched on would fail in nearly
// every row. The letter ? is awkward because getopt_long also returns '?' for an unknown option or
// a missing argument, and the parser has to tell the two apart.
const char *const twice_vnk = R"(package "twice"
version "1.0"
option "name" n "a name" string optional
option "count" c "a count" int optional
option "must" m "needed"
option "flag" f "a flag" flag off
option "what" ? "ask" optional
option "list" l "a list" int multiple optional
)";

// The count has no default: its value is set only when it is given.
const char *const twice_print =
    "  printf(\"name=%s/%u count=\", a.name_arg ? a.name_arg : \"-\", a.name_given);\n"
    "  if (a.count_given) printf(\"%d\", a.count_arg); else printf(\"-\");\n"
    "  printf(\"/%u must=%u flag=%d what=%u list=\",\n"
    "         a.count_given, a.must_given, a.flag_flag, a.what_given);\n"
    "  for (i = 0; i < a.list_given; ++i) printf(\"%d,\", a.list_arg[i]);\n"
    "  printf(\" inputs=\");\n"
    "  for (i = 0; i < a.inputs_num; ++i) printf(\"%s,\", a.inputs[i]);\n"
    "  printf(\"\\n\");\n";

TEST(ParsingPrograms, ParsesIntoOneRecord) {
  const e2e::Program program = {
      "twice", twice_vnk, {"--unamed-opts", "--no-handle-error"}, two_parse_main(twice_print)};
  const std::string both = "first=0\nsecond=0\n";
  // This is the tail printed when must, flag, what, list and the unnamed arguments are all empty.
  const std::string none = " must=0 flag=0 what=0 list= inputs=\n";
  // The digits stand in the order override, initialize, check_required, check_ambiguity,
  // print_errors, so 10001 means override with messages on. A second -n with override replaces the
  // value and raises the count, giving b/2; without it the first value and its count stay, giving
  // a/1. With initialize the record starts afresh, giving b/1 and losing the earlier flag and
  // what. Values of a repeatable option are added to earlier ones, but unnamed arguments are
  // replaced by those of the second parse.
  const std::vector<e2e::Row> rows = {
      {"kept without override",
       {"00001", "-n", "a", "+", "-n", "b"},
       0,
       both + "name=a/1 count=-/0" + none,
       ""},
      {"replaced with override",
       {"10001", "-n", "a", "+", "-n", "b"},
       0,
       both + "name=b/2 count=-/0" + none,
       ""},
      {"a repeat with check_ambiguity",
       {"00011", "-n", "a", "+", "-n", "b"},
       0,
       "first=0\nsecond=1\nname=a/1 count=-/0" + none,
       "prog: `--name' (`-n') option given more than once\n"},
      {"initialize",
       {"01001", "-f", "-?", "+", "-n", "b"},
       0,
       both + "name=b/1 count=-/0" + none,
       ""},
      {"check_required",
       {"00101", "-n", "a", "+", "-c", "3"},
       0,
       "first=0\nsecond=1\nname=a/1 count=3/1" + none,
       "prog: '--must' ('-m') option required\n"},
      {"flag toggled back with override",
       {"10001", "-f", "+", "-f"},
       0,
       both + "name=-/0 count=-/0 must=0 flag=0 what=0 list= inputs=\n",
       ""},
      {"flag kept without override",
       {"00001", "-f", "+", "-f"},
       0,
       both + "name=-/0 count=-/0 must=0 flag=1 what=0 list= inputs=\n",
       ""},
      {"repeated values follow earlier ones",
       {"00001", "-l", "1,2", "+", "-l", "3"},
       0,
       both + "name=-/0 count=-/0 must=0 flag=0 what=0 list=1,2,3, inputs=\n",
       ""},
      {"unnamed arguments of the second parse",
       {"00001", "a", "b", "+", "--", "-c"},
       0,
       both + "name=-/0 count=-/0 must=0 flag=0 what=0 list= inputs=-c,\n",
       ""},
      {"unnamed arguments among options",
       {"00001", "a", "-n", "x", "b"},
       0,
       "first=0\nname=x/1 count=-/0 must=0 flag=0 what=0 list= inputs=a,b,\n",
       ""},
      {"the letter ?",
       {"00001", "-?"},
       0,
       "first=0\nname=-/0 count=-/0 must=0 flag=0 what=1 list= inputs=\n",
       ""},
      {"its long name",
       {"00001", "--what"},
       0,
       "first=0\nname=-/0 count=-/0 must=0 flag=0 what=1 list= inputs=\n",
       ""},
      {"an unknown letter is no ?",
       {"00001", "-z"},
       0,
       "first=1\nname=-/0 count=-/0" + none,
       "prog: invalid option -- 'z'\n"},
      {"an unknown long option is no ?",
       {"00001", "--bogus"},
       0,
       "first=1\nname=-/0 count=-/0" + none,
       "prog: unrecognized option '--bogus'\n"},
      {"a missing argument is no ?",
       {"00001", "-n"},
       0,
       "first=1\nname=-/0 count=-/0" + none,
       "prog: option requires an argument -- 'n'\n"},
      {"the letter ? after an error",
       {"00001", "-z", "+", "-?"},
       0,
       "first=1\nsecond=0\nname=-/0 count=-/0 must=0 flag=0 what=1 list= inputs=\n",
       "prog: invalid option -- 'z'\n"},
      {"print_errors off",
       {"00000", "+", "-z"},
       0,
       "first=0\nsecond=1\nname=-/0 count=-/0" + none,
       ""},
      {"a failure keeps earlier values",
       {"00001", "-n", "a", "-c", "x"},
       0,
       "first=1\nname=a/1 count=0/1" + none,
       "prog: invalid numeric value: x\n"},
  };
  // In the last row the count is marked as given although its text was refused, which is why it
  // prints 0/1, and the name stored before it is kept. The rows about ? check that errors leave
  // what at 0, and that an error in the first parse does not spoil a real -? in the second.
  e2e::check_program(program, rows);
}

// A hidden option and an option with details make the three kinds of help differ from one another,
// which the test below depends on.
const char *const tiny_vnk = R"(package "tiny"
version "2"
purpose "Shows its help"
option "quiet" q "Be quiet" optional
option "secret" - "Hidden one" hidden optional
option "deep" - "Deep one" details="More about deep." optional
option "level" L "A level" int argoptional default="3" optional
option "tag" t "Tags" string multiple optional
)";

TEST(ParsingPrograms, HelpAndVersion) {
  const std::string help = e2e::preview("tiny", tiny_vnk, {}, "--show-help");
  const std::string full = e2e::preview("tiny", tiny_vnk, {}, "--show-full-help");
  const std::string detailed = e2e::preview("tiny", tiny_vnk, {}, "--show-detailed-help");
  // If two of the texts were equal, the rows below could not tell which help the program had
  // printed, so the test stops here in that case.
  ASSERT_NE(help, full);
  ASSERT_NE(full, detailed);
  const e2e::Program program = {"tiny",
                                tiny_vnk,
                                {},
                                printing_main("  printf(\"level=%d quiet=%u\\n\", a.level_arg, "
                                              "a.quiet_given);\n")};
  // The generated program must print the same bytes as the preview made from its description. Help
  // is printed and the program ends as soon as the option is met: in `-q -h --bogus` the bad
  // option is never reached, the status is 0 and no "result=" line appears. A bare -L counts as
  // given but keeps the default 3.
  const std::vector<e2e::Row> rows = {
      {"help", {"--help"}, 0, help, ""},
      {"help by letter, before a bad option", {"-q", "-h", "--bogus"}, 0, help, ""},
      {"full help", {"--full-help"}, 0, full, ""},
      {"detailed help", {"--detailed-help"}, 0, detailed, ""},
      {"version", {"-V"}, 0, "tiny 2\n", ""},
      {"version by name", {"--version"}, 0, "tiny 2\n", ""},
      {"optional argument left out keeps the default",
       {"-L"},
       0,
       "result=0\nlevel=3 quiet=0\n",
       ""},
      {"optional argument given",
       {"-L5", "--level=7"},
       1,
       "",
       "prog: `--level' (`-L') option given more than once\n"},
      {"optional argument joined", {"--level=7"}, 0, "result=0\nlevel=7 quiet=0\n", ""},
  };
  e2e::check_program(program, rows);
}

TEST(ParsingPrograms, HelpAndVersionNotHandled) {
  // With these flags the parser hands control back instead of printing a help or version text and
  // exiting, so main goes on to show which option was seen.
  const e2e::Program program = {
      "tiny_unhandled",
      tiny_vnk,
      {"--no-handle-help", "--no-handle-version", "--no-handle-error"},
      printing_main("  printf(\"help=%u full=%u detailed=%u version=%u quiet=%u\\n\",\n"
                    "         a.help_given, a.full_help_given, a.detailed_help_given,\n"
                    "         a.version_given, a.quiet_given);\n")};
  // Help still ends the parse, so in `-q --help --bogus` quiet is counted and the bad option
  // causes no error. In the row with `-t a,b -h` the parse stops after values for tag have been
  // read, and main then frees the record as usual. The last row returns 1, so main prints that
  // result and leaves before the counts.
  const std::vector<e2e::Row> rows = {
      {"help ends the parse",
       {"-q", "--help", "--bogus"},
       0,
       "result=0\nhelp=1 full=0 detailed=0 version=0 quiet=1\n",
       ""},
      {"help by letter", {"-h"}, 0, "result=0\nhelp=1 full=0 detailed=0 version=0 quiet=0\n", ""},
      {"help after collected values",
       {"-t", "a,b", "-h"},
       0,
       "result=0\nhelp=1 full=0 detailed=0 version=0 quiet=0\n",
       ""},
      {"full help",
       {"--full-help"},
       0,
       "result=0\nhelp=0 full=1 detailed=0 version=0 quiet=0\n",
       ""},
      {"detailed help",
       {"--detailed-help"},
       0,
       "result=0\nhelp=0 full=0 detailed=1 version=0 quiet=0\n",
       ""},
      {"version", {"-V"}, 0, "result=0\nhelp=0 full=0 detailed=0 version=1 quiet=0\n", ""},
      {"an error is returned",
       {"--bogus"},
       1,
       "result=1\n",
       "prog: unrecognized option '--bogus'\n"},
  };
  e2e::check_program(program, rows);
}

// A repeated string option's default, stored by a parse that did not see the
// option, gives way to the values of a later parse into the same record.
TEST(ParsingPrograms, KeptDefaultGivesWay) {
  const e2e::Program program = {
      "kept_default",
      "package \"kept\"\nversion \"1\"\n"
      "option \"names\" N \"names\" string multiple default=\"anon\" optional\n",
      {"--no-handle-error"},
      two_parse_main("  printf(\"names=%u:\", a.names_given);\n"
                     "  for (i = 0; i < a.names_given; ++i) printf(\" %s\", a.names_arg[i]);\n"
                     "  if (!a.names_given) printf(\" default %s\", a.names_arg[0]);\n"
                     "  printf(\"\\n\");\n")};
  // In the first row the first parse has no words, so it stores "anon" with a count of 0. The
  // second parse must then give "x y" and not "anon x y". Values that were really given are kept
  // instead: `-N a` followed by `-N b` gives both, in that order.
  const std::vector<e2e::Row> rows = {
      {"default, then values",
       {"00001", "+", "-N", "x,y"},
       0,
       "first=0\nsecond=0\nnames=2: x y\n",
       ""},
      {"default twice", {"00001", "+"}, 0, "first=0\nsecond=0\nnames=0: default anon\n", ""},
      {"values, then more",
       {"00001", "-N", "a", "+", "-N", "b"},
       0,
       "first=0\nsecond=0\nnames=2: a b\n",
       ""},
  };
  e2e::check_program(program, rows);
}

// An argument vector that holds the program name's own pointer among the
// remaining arguments, twice: one of them is taken for the program name,
// the other is an argument.
TEST(ParsingPrograms, ProgramNameAmongArguments) {
  // The vector handed to the parser is the name, x, the name, the name, followed by the null that
  // ends an argument vector. All three name slots hold the same pointer, so comparing pointers
  // cannot tell the leading one from the later two.
  const e2e::Program program = {
      "program_name",
      "package \"names\"\nversion \"1\"\noption \"quiet\" q \"quiet\" optional\n",
      {"--unamed-opts"},
      "#include <stdio.h>\n"
      "#include \"cmdline.h\"\n"
      "#include \"pattern.h\"\n"
      "int main(int argc, char **argv)\n"
      "{\n"
      "  struct varnok_args_info a;\n"
      "  char *v[5];\n"
      "  unsigned int i;\n"
      "  (void) argc;\n"
      "  FILL(a);\n"
      "  v[0] = argv[0]; v[1] = argv[1]; v[2] = argv[0]; v[3] = argv[0]; v[4] = 0;\n"
      "  if (cmdline_parser(4, v, &a) != 0)\n"
      "    return 1;\n"
      "  printf(\"%u:\", a.inputs_num);\n"
      "  for (i = 0; i < a.inputs_num; ++i) printf(\" %s\", a.inputs[i]);\n"
      "  printf(\"\\n\");\n"
      "  cmdline_parser_free(&a);\n"
      "  return 0;\n"
      "}\n"};
  // Of the three words after the first, one copy of the name is skipped, which leaves x and the
  // other copy: two inputs.
  e2e::check_program(program, {{"one of two skipped", {"x"}, 0, "2: x prog\n", ""}});
}

// Options that only share a name with the help options are ordinary: they
// are counted, and nothing prints a help that does not exist.
TEST(ParsingPrograms, OwnOptionsOfHelpNames) {
  const e2e::Program program = {
      "help_names",
      "package \"names\"\nversion \"1\"\n"
      "option \"full-help\" F \"mine\" optional\n"
      "option \"detailed-help\" - \"mine too\" optional\n"
      "option \"secret\" - \"hidden\" hidden optional\n",
      {},
      printing_main("  printf(\"full=%u detailed=%u\\n\", a.full_help_given, "
                    "a.detailed_help_given);\n")};
  // The result line shows that parsing went on to its end. In the programs built from the tiny
  // description the same --full-help prints a text and exits.
  const std::vector<e2e::Row> rows = {
      {"by letter", {"-F"}, 0, "result=0\nfull=1 detailed=0\n", ""},
      {"by name", {"--full-help", "--detailed-help"}, 0, "result=0\nfull=1 detailed=1\n", ""},
  };
  e2e::check_program(program, rows);
}

// The same through the embedded getopt_long, whose messages are its own.
TEST(ParsingPrograms, EmbeddedGetopt) {
  // The description and main are those of ParsesIntoOneRecord, so the two programs differ in where
  // getopt_long comes from.
  const e2e::Program program = {"twice_embedded",
                                twice_vnk,
                                {"--unamed-opts", "--no-handle-error", "--include-getopt"},
                                two_parse_main(twice_print)};
  const std::string none = " must=0 flag=0 what=0 list= inputs=\n";
  // Results must agree with the system's getopt_long, but the messages are worded differently: the
  // unknown letter appears as z without quotes, and long options stand between a backquote and a
  // quote. In the first row override replaces the name and counts it twice, the list still grows
  // to 1,2,3, and the word after "--" becomes the one unnamed argument.
  const std::vector<e2e::Row> rows = {
      {"values, repeats and unnamed arguments",
       {"10001", "a", "-n", "x", "-l1,2", "+", "-n", "y", "-l", "3", "--", "-c"},
       0,
       "first=0\nsecond=0\nname=y/2 count=-/0 must=0 flag=0 what=0 list=1,2,3, inputs=-c,\n",
       ""},
      {"the letter ? after an error",
       {"00001", "-z", "+", "-?"},
       0,
       "first=1\nsecond=0\nname=-/0 count=-/0 must=0 flag=0 what=1 list= inputs=\n",
       "prog: invalid option -- z\n"},
      {"an unknown long option is no ?",
       {"00001", "--bogus"},
       0,
       "first=1\nname=-/0 count=-/0" + none,
       "prog: unrecognized option `--bogus'\n"},
      {"an argument to the ? option",
       {"00001", "--what=1"},
       0,
       "first=1\nname=-/0 count=-/0" + none,
       "prog: option `--what' doesn't allow an argument\n"},
      {"print_errors off",
       {"00000", "+", "-z"},
       0,
       "first=0\nsecond=1\nname=-/0 count=-/0" + none,
       ""},
  };
  e2e::check_program(program, rows);
}

// Descriptions whose parsers would carry unused pieces if the generator left
// them in: each source compiles alone without a warning.
TEST(ParsingPrograms, NothingUnusedIsGenerated) {
  struct Case {
    const char *name;
    const char *description;
    std::vector<std::string> flags;
  };
  // The descriptions hold just the part that varies; the package and version lines are put in
  // front in the loop. They cover corners such as a mode without options, a repeatable option that
  // is merely counted, help names taken by the user's own options, and no options at all.
  const Case cases[] = {
      {"repeated_counter", "option \"v\" v \"more\" multiple default=\"1\" optional\n", {}},
      {"one_named_mode",
       "defmode \"a\"\ndefmode \"b\"\nmodeoption \"x\" x \"x\" mode=\"a\" optional\n",
       {}},
      {"help_names_of_own",
       "option \"full-help\" - \"mine\" optional\noption \"detailed-help\" D \"mine too\" "
       "details=\"d\" optional\n",
       {}},
      {"help_branches_only", "option \"q\" q \"quiet\" details=\"d\" hidden optional\n", {}},
      {"no_options", "", {}},
      {"no_options_unnamed", "", {"--unamed-opts", "--include-getopt"}},
      {"question_mark_embedded", "option \"what\" ? \"ask\" optional\n", {"--include-getopt"}},
  };
  for (const Case &c : cases) {
    // The main is empty because no program is to be run: the parser source by itself is what gets
    // compiled.
    const e2e::Program program = {std::string("unused_") + c.name,
                                  std::string("package \"p\"\nversion \"1\"\n") + c.description,
                                  c.flags, "", true};
    // The list of rows is empty for the same reason, so the outcome rests on generating and
    // compiling the source.
    e2e::check_program(program, {});
  }
}

}  // namespace
