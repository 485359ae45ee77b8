// The generated record's life cycle and output functions, compiled in every
// compiler mode and run: initial values and help pointers, the help printers
// against the tool's own previews, saving, freeing, group resets and the
// support functions of repeated options.
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

// One description whose compiled parser is compared with the tool's own previews. The two bools
// must agree with the description and flags, because help_main calls a print function for each one
// that is set, and a missing function would break the build.
struct Layout {
  const char *name;
  const char *description;
  std::vector<std::string> flags;
  bool full, detailed;           // which print functions exist
  // Spelled as in C: for detailed_help, help_main reads the member detailed_help_help and looks
  // for --detailed-help in it.
  std::vector<std::string> own;  // options whose help pointer shows their own line
};

// A main that prints the help named by argv[1] after initialising the
// record, or checks that each listed option's help pointer holds its line.
std::string help_main(const Layout &l) {
  // FILL runs before cmdline_parser_init and the help pointers are read only after it, so the
  // checks see what init has set. A failed check prints the option and its line, which then shows
  // up in the compared output. argv[1] is used without a test, so each row must pass an argument.
  std::string m = std::string(e2e::source_include) + "#include \"pattern.h\"\n" +
                  "static int check(const char *name, const char *line)\n"
                  "{\n"
                  "  if (line && strstr(line, name))\n"
                  "    return 0;\n"
                  "  printf(\"%s: %s\\n\", name, line ? line : \"(null)\");\n"
                  "  return 1;\n"
                  "}\n"
                  "int main(int argc, char **argv)\n"
                  "{\n"
                  "  struct varnok_args_info a;\n"
                  "  int bad = 0;\n"
                  "  (void) argc;\n"
                  "  FILL(a);\n"
                  "  cmdline_parser_init(&a);\n"
                  "  if (!strcmp(argv[1], \"help\"))\n"
                  "    cmdline_parser_print_help();\n";
  if (l.full) m += "  if (!strcmp(argv[1], \"full\"))\n    cmdline_parser_print_full_help();\n";
  if (l.detailed)
    m += "  if (!strcmp(argv[1], \"detailed\"))\n    cmdline_parser_print_detailed_help();\n";
  m += "  if (!strcmp(argv[1], \"pointers\")) {\n";
  for (const std::string &o : l.own) {
    std::string long_name = o;
    // Each underscore becomes a dash, so an option whose long name itself has an underscore cannot
    // be listed in own.
    for (char &c : long_name)
      if (c == '_') c = '-';
    m += "    bad += check(\"--" + long_name + "\", a." + o + "_help);\n";
  }
  // The count goes to the output and the exit status stays 0, so a bad pointer is found by
  // comparing with "0 bad".
  m += "    printf(\"%d bad\\n\", bad);\n"
       "  }\n"
       "  cmdline_parser_free(&a);\n"
       "  return 0;\n"
       "}\n";
  return m;
}

TEST(RecordLifeCycle, HelpPrintersMatchThePreviews) {
  const char *head = "package \"demo\"\nversion \"1.0\"\npurpose \"Try the help\"\n";
  // A hidden option brings the full help and a details text the detailed help; with neither, only
  // the short help exists. Under --strict-hidden the hidden beta brings no full help and is left
  // out of own, while in the other layouts a hidden option still has its line. The last layout
  // drops --help and --version, so that its first visible content is a heading that follows a
  // hidden option.
  const std::vector<Layout> layouts = {
      {"plain",
       R"(option "alpha" a "First \"one\"" string default="x" optional
option "beta" b "Second" flag off
)",
       {},
       false,
       false,
       {"help", "version", "alpha", "beta"}},
      {"details",
       R"(section "Main"
option "alpha" a "First" optional details="More about
the first"
option "beta" b "Second" optional
)",
       {},
       false,
       true,
       {"help", "detailed_help", "version", "alpha", "beta"}},
      {"hidden",
       R"(option "alpha" a "First" optional hidden
section "Later"
option "beta" b "Second" optional
)",
       {},
       true,
       false,
       {"help", "full_help", "version", "alpha", "beta"}},
      {"hidden_and_details",
       R"(option "alpha" a "First" optional details="Much more"
option "beta" b "Second" optional hidden
text "After beta"
option "gamma" g "Third" optional
)",
       {},
       true,
       true,
       {"help", "detailed_help", "full_help", "version", "alpha", "beta", "gamma"}},
      {"strict_hidden",
       R"(option "alpha" a "First" optional details="Much more"
option "beta" b "Second" optional hidden details="Not shown"
option "gamma" g "Third" optional
)",
       {"--strict-hidden"},
       false,
       true,
       {"help", "detailed_help", "version", "alpha", "gamma"}},
      {"heading_opens_short_help",
       R"(option "alpha" a "First" optional hidden
section "A"
option "beta" b "Second" optional
option "gamma" g "Third" optional
)",
       {"--no-help", "--no-version"},
       true,
       false,
       {"alpha", "beta", "gamma"}},
  };
  for (const Layout &l : layouts) {
    const std::string description = std::string(head) + l.description;
    e2e::Program program(std::string("help_") + l.name, description, l.flags, help_main(l));
    // The expected help is what the tool prints for the same description and flags, so no help
    // text is written down here. Both sides must get the same flags, or their texts could differ.
    std::vector<e2e::Row> rows = {
        {"help", {"help"}, 0, e2e::preview(l.name, description, l.flags, "--show-help"), ""},
        {"pointers", {"pointers"}, 0, "0 bad\n", ""},
    };
    if (l.full)
      rows.push_back({"full",
                      {"full"},
                      0,
                      e2e::preview(l.name, description, l.flags, "--show-full-help"),
                      ""});
    if (l.detailed)
      rows.push_back({"detailed",
                      {"detailed"},
                      0,
                      e2e::preview(l.name, description, l.flags, "--show-detailed-help"),
                      ""});
    // Placed inside the loop so that a mismatch names the layout; the trace ends with each pass.
    SCOPED_TRACE(l.name);
    e2e::check_program(program, rows);
  }
}

// Both kinds tests share this description, and the expected rows depend on its numbers:
// multiple(1-3) gives many_min 1 and many_max 3, nums has no range and gets a minimum of 0, and
// plainenum has no default and starts as plainenum__NULL. The long defaults are the smallest
// 64-bit value; the program prints them divided by 1000000000, which gives -9223372036. The escape
// in pick makes a value with a line break, and saving its short form say adds no comment with the
// full value.
const char *const kinds = R"(package "kinds"
version "1"
option "str" s "S" string default="say \"hi\"" optional
option "nostr" - "NS" string optional
option "int" i "I" int default="-3" optional
option "short" - "Sh" short default="7" optional
option "long" - "L" long default="-9223372036854775808" optional
option "float" - "F" float default="1.5" optional
option "double" - "D" double default="2.25" optional
option "ldouble" - "LD" longdouble default="3.5" optional
option "llong" - "LL" longlong default="-9223372036854775808" optional
option "color" c "C" enum values="red","dark-red" default="dark-red" optional
option "plainenum" - "PE" enum values="x","y" optional
option "on" - "On" flag on
option "off" - "Off" flag off
option "opt" o "O" string argoptional optional
option "pick" p "P" string values="alpha","beta","say\nit" optional
option "many" m "M" string multiple(1-3) optional
option "nums" n "N" int default="0" multiple optional
option "reps" r "R" multiple optional
defgroup "g"
groupoption "gone" - "G1" string group="g"
groupoption "gmany" - "G2" int multiple group="g"
defmode "md"
modeoption "mo" - "MO" int mode="md" optional
option "hid" - "H" optional hidden details="d"
)";

// Fills, saves, resets and frees records by hand, and runs the support
// functions of repeated options on tables; argv[1] names the case.
const char *const kinds_main = R"C(#include "pattern.h"

static char **strings2(const char *a, const char *b)
{
  char **res = (char **) malloc(2 * sizeof(char *));
  res[0] = varnok_strdup(a);
  res[1] = varnok_strdup(b);
  return res;
}

static void print_file(const char *path)
{
  FILE *f = fopen(path, "r");
  int c;
  if (!f)
    return;
  while ((c = getc(f)) != EOF)
    putchar(c);
  fclose(f);
}

static void token(const char *arg)
{
  char *tok = get_multiple_arg_token(arg);
  const char *next = get_multiple_arg_token_next(arg);
  printf("[%s] [%s]\n", tok ? tok : "(null)", next ? next : "(null)");
free(tok);
}

int main(int argc, char **argv) {
  struct varnok_args_info a;
  const char *v1[] = {"abc", "abd", 0};
  const char *v2[] = {"abc", "abcd", 0};
  const char *v3[] = {"only", 0};
  int result = 0;
  (void)argc;
  FILL(a);
  cmdline_parser_init(&a);
  if (!strcmp(argv[1], "defaults")) {
    printf("%s|%s|%d|%d|%ld|%g|%g|%g|%ld\n", a.str_arg, a.nostr_arg ? "set" : "null", a.int_arg,
           a.short_arg, a.long_arg / 1000000000, a.float_arg, a.double_arg, (double)a.ldouble_arg,
           (long)(a.llong_arg / 1000000000));
    printf("%d %d %d %d %u %s\n", a.color_arg == color_arg_darkMINUS_red,
           a.plainenum_arg == plainenum__NULL, a.on_flag, a.off_flag, a.nums_min,
           a.many_arg ? "set" : "null");
    printf("%u %u %d %d\n", a.many_min, a.many_max, strstr(a.hid_help, "--hid") != 0,
           strstr(a.mo_help, "--mo") != 0);
  } else if (!strcmp(argv[1], "dump")) {
    a.str_given = 1;
    a.str_orig = varnok_strdup("say \"hi\"");
    a.on_given = 1; /* a flag is saved where it is turned from its start */
    a.on_flag = 0;
    a.pick_given = 1;
    a.pick_orig = varnok_strdup("al");
    a.many_given = 2;
    a.many_arg = strings2("x", "y");
    a.many_orig = strings2("x", "y");
    a.reps_given = 2;
    a.int_given = 1;
    a.int_orig = varnok_strdup("-4");
    a.color_given = 1;
    a.color_orig = varnok_strdup("dark");
    a.off_given = 1;
    a.off_flag = 1;
    a.nums_given = 2;
    a.nums_arg = (int *) malloc(2 * sizeof(int));
    a.nums_orig = strings2("1", "0x2");
    result = cmdline_parser_dump(stdout, &a);
  } else if (!strcmp(argv[1], "refuse")) {
    a.int_given = 1;
    a.int_orig = varnok_strdup(argv[2]);
    a.pick_given = 1;
    a.pick_orig = varnok_strdup("say");
    result = cmdline_parser_dump(stdout, &a);
  } else if (!strcmp(argv[1], "save")) {
    a.nostr_given = 1;
    a.nostr_orig = varnok_strdup("it's");
    result = cmdline_parser_file_save(argv[2], &a);
    if (result == 0) print_file(argv[2]);
  } else if (!strcmp(argv[1], "reset")) {
    a.gone_given = 1;
    a.gone_arg = varnok_strdup("v");
    a.gone_orig = varnok_strdup("v");
    a.gmany_given = 2;
    a.gmany_group = 1;
    a.gmany_arg = (int *)malloc(2 * sizeof(int));
    a.gmany_orig = strings2("1", "2");
    a.g_group_counter = 2;
    reset_group_g(&a);
    printf("%u %u %d %d %s\n", a.gone_given, a.gmany_given, a.gmany_group, a.g_group_counter,
           a.gone_arg ? "set" : "null");
  } else if (!strcmp(argv[1], "unnamed")) {
    a.inputs = (char **)malloc(sizeof(char *));
    a.inputs[0] = varnok_strdup("file");
    a.inputs_num = 1;
  } else if (!strcmp(argv[1], "values")) {
    printf("%d %d %d %d\n", check_possible_values("ab", v1), check_possible_values("abc", v1),
           check_possible_values("x", v1), check_possible_values(0, v1));
    printf("%d %d %d %d\n", check_possible_values("abc", v2), check_possible_values("abcd", v2),
           check_possible_values("", v3), check_possible_values("", v1));
  } else if (!strcmp(argv[1], "tokens")) {
    token("a\\,b,c");
    token("a,");
    token(",a");
    token("plain");
    token(0);
  } else if (!strcmp(argv[1], "occurrences")) {
    result += check_multiple_option_occurrences("prog", 0, 2, 2, "--x");
    result += check_multiple_option_occurrences("prog", 3, 2, 2, "--x");
    result += check_multiple_option_occurrences("prog", 5, 2, 4, "--x");
    result += check_multiple_option_occurrences("prog", 1, 2, 0, "--x");
    result += check_multiple_option_occurrences("prog", 3, 0, 2, "--x");
    result += check_multiple_option_occurrences("prog", 3, 2, 4, "--x");
    result += check_multiple_option_occurrences(0, 1, 2, 0, "--y");
  }
  printf("result %d\n", result);
  cmdline_parser_free(&a);
  cmdline_parser_free(&a);
  return 0;
}
)C";

TEST(RecordLifeCycle, KindsCompileWithoutLongLong) {
  // The long long member falls back to long, with the same default.
  e2e::Program program("kinds_without_long_long", kinds, {"--unamed-opts"},
                       std::string(e2e::source_include) + kinds_main, true);
  // With no rows there is no output to compare; the test is about building the program.
  e2e::check_program(program, {});
}

// The program frees the record twice at its end, so the first call must leave nothing that the
// second would release again. The same holds for reset_group_g, which runs before both. Strings
// and arrays put into the record by hand are heap copies, because the record's free and reset
// functions release them.
TEST(RecordLifeCycle, KindsInitSaveResetAndFree) {
  e2e::Program program("kinds", kinds, {"--unamed-opts"},
                       std::string(e2e::source_include) + kinds_main);
  // Selects long long for the llong member, where the test above does without it. It has to be set
  // before check_program is called.
  program.cflags = "-DHAVE_LONG_LONG";
  // A value is saved in double quotes, or in single quotes when it holds a double one. With both
  // kinds, as in a"b'c, or with a line break, neither form will do: the option is skipped with
  // this message, pick is still written and the result is 1.
  const std::string refusal =
      "kinds: cannot save option int: value holds a line break or both quote kinds\n";
  // Saving writes the original text and, for a shortened value, the full one as a comment: al
  // gives pick="al" # alpha. check_possible_values returns an index, -1 for no match and -2 for an
  // ambiguous start: ab fits abc and abd, whereas an exact abc wins over abcd. In occurrences a
  // minimum or maximum of 0 sets no limit on that side, and an option given 0 times is not
  // checked; five of the seven calls fail, hence result 5. A null program name is replaced by
  // kinds.
  e2e::check_program(
      program,
      {
          {"defaults",
           {"defaults"},
           0,
           "say \"hi\"|null|-3|7|-9223372036|1.5|2.25|3.5|-9223372036\n"
           "1 1 1 0 0 null\n"
           "1 3 1 1\n"
           "result 0\n",
           ""},
          {"dump",
           {"dump"},
           0,
           "str='say \"hi\"'\nint=\"-4\"\ncolor=\"dark\" # dark-red\non\noff\npick=\"al\" # alpha\n"
           "many=\"x\"\nmany=\"y\"\nnums=\"1\"\nnums=\"0x2\"\nreps\nreps\n"
           "result 0\n",
           ""},
          {"both quotes", {"refuse", "a\"b'c"}, 0, "pick=\"say\"\nresult 1\n", refusal},
          {"line break", {"refuse", "a\nb"}, 0, "pick=\"say\"\nresult 1\n", refusal},
          {"single quote", {"refuse", "it's"}, 0, "int=\"it's\"\npick=\"say\"\nresult 0\n", ""},
          {"save", {"save", "out.conf"}, 0, "nostr=\"it's\"\nresult 0\n", ""},
          {"unwritable path",
           {"save", "no/such/dir"},
           0,
           "result 1\n",
           "kinds: cannot open file for writing: no/such/dir\n"},
          {"full device",
           {"save", "/dev/full"},
           0,
           "result 1\n",
           "kinds: error writing file: /dev/full\n"},
          {"group reset", {"reset"}, 0, "0 0 0 0 null\nresult 0\n", ""},
          {"unnamed arguments", {"unnamed"}, 0, "result 0\n", ""},
          {"accepted values", {"values"}, 0, "-2 0 -1 -1\n0 1 0 -2\nresult 0\n", ""},
          {"tokens",
           {"tokens"},
           0,
           "[a,b] [c]\n[a] [(null)]\n[] [a]\n[plain] [(null)]\n[(null)] [(null)]\nresult 0\n",
           ""},
          {"occurrences",
           {"occurrences"},
           0,
           "result 5\n",
           "prog: --x option occurrences must be 2\n"
           "prog: --x option occurrences must be between 2 and 4\n"
           "prog: --x option occurrences must be at least 2\n"
           "prog: --x option occurrences must be at most 2\n"
           "kinds: --y option occurrences must be at least 2\n"},
      });
}

}  // namespace
