// Generated parsers built in every compiler mode and run on tables of
// command lines (see program_harness.h).
#include <set>
#include <string>
#include <vector>

#include "e2e/program_harness.h"
#include "generator_utils.h"

namespace {

const char *const plain = R"(package "demo"
version "0.9"
purpose "Counts things"
option "count" c "How many" int optional
option "name" - "Who" string
option "quiet" q "Say less" flag off
)";

TEST(GeneratedPrograms, PlainSourceIsATranslationUnit) {
  e2e::Program program = {"plain_opening", plain, {}, "", true};
  e2e::check_program(program, {});
  program.name = "plain_opening_variants";
  program.flags = {"--include-getopt", "--conf-parser", "--string-parser", "--unamed-opts"};
  e2e::check_program(program, {});
}

// Every generation flag and every kind of statement, built as each compiler
// mode builds it: C99 holds to its standard (-pedantic) with modes, C89
// without them.
TEST(GeneratedPrograms, EveryFlagHoldsToTheStandard) {
  const std::string kinds = R"(package "all"
version "1"
defgroup "g" groupdesc="a group" required
groupoption "ga" - "d" group="g" int
groupoption "gb" - "d" group="g" string multiple
option "base" b "d" double default="0x1p-3" optional
option "dep" d "d" optional dependon="base"
option "e" e "d" enum values="x","y" default="y" argoptional multiple optional
option "n" - "d" longlong optional
section "more" sectiondesc="of the rest"
option "h2" - "d" hidden optional details="hidden, with details"
text "free text"
option "f" f "d" flag on
)";
  const std::vector<std::string> flags = {"--include-getopt", "--conf-parser", "--string-parser",
                                          "--unamed-opts",    "--long-help",   "--no-handle-error",
                                          "--show-required"};
  e2e::check_program({"every_flag", kinds, flags, "", true}, {});
  const std::string modes = kinds +
                            "defmode \"m1\"\ndefmode \"m2\"\n"
                            "modeoption \"m1a\" - \"d\" mode=\"m1\" int required\n"
                            "modeoption \"m2a\" - \"d\" mode=\"m2\" optional\n";
  e2e::check_program({"every_flag_modes", modes, flags, "", true}, {});

  // Every name the object defines is one the check of enum constants knows
  // (static locals, named with a dot, are no file-scope names).
  std::set<std::string> known = {"cmdline_parser_e_values", "reset_group_g"};
  for (const std::string &name : generated_names("cmdline_parser", "varnok_args_info", true))
    known.insert(name);
  const e2e::Result nm =
      e2e::run_shell("nm --defined-only gcc-c99/cmdline.o | awk '{print $3}'", "",
                     std::string(VARNOK_WORK_DIR) + "/programs/every_flag_modes");
  ASSERT_EQ(nm.status, 0) << nm.err;
  const std::vector<std::string> defined = e2e::split_lines(nm.out);
  EXPECT_GT(defined.size(), 60u);
  for (const std::string &name : defined)
    EXPECT_TRUE(name.find('.') != std::string::npos || known.count(name) == 1) << name;
}

// A main that prints the texts the opening defines, one per line.
const std::string print_texts =
    "#include <stdio.h>\n"
    "#include \"cmdline.h\"\n"
    "extern const char *varnok_args_info_versiontext;\n"
    "int main(int argc, char **argv)\n"
    "{\n"
    "  (void) argv;\n"
    "  printf(\"%s\\n%s\\n%s\\n%s\\n\", varnok_args_info_purpose, varnok_args_info_usage,\n"
    "         varnok_args_info_versiontext, varnok_args_info_description);\n"
    "  return argc - 1;\n"
    "}\n";

TEST(GeneratedPrograms, OpeningTextsPrintAsLaidOut) {
  e2e::Program program = {"opening_texts", plain, {"--long-help", "--no-help"}, print_texts};
  const std::string texts =
      "Counts things\n"
      "Usage: demo --name=STRING [-V|--version] [-cINT|--count=INT] [-q|--quiet]\n"
      "\n"
      "\n";
  e2e::check_program(program, {
                                  {"no arguments", {}, 0, texts, ""},
                                  {"two arguments", {"a", "b"}, 2, texts, ""},
                              });
}

// The sanitized builds see memory that nothing set, through the pattern a
// main fills its record with: freeing a record that nothing initialised is
// reported by both, reading a member that no call set (the count has no
// default) by MemorySanitizer; a report counts whatever status the program
// ends with.
TEST(GeneratedPrograms, SanitizersReportWhatNothingSet) {
  const std::string dir = e2e::fresh_dir("programs/sanitizers_report");
  e2e::write_file(dir + "/input.vnk", plain);
  const e2e::Result gen = e2e::varnok({"-i", "input.vnk"}, "", dir);
  ASSERT_EQ(gen.status, 0) << gen.err;
  e2e::write_pattern_header(dir);
  // Any argument: read the count after an initialisation; none: free the
  // filled record as it is.
  e2e::write_file(dir + "/main.c",
                  "#include \"cmdline.h\"\n"
                  "#include \"pattern.h\"\n"
                  "int main(int argc, char **argv)\n"
                  "{\n"
                  "  struct varnok_args_info a;\n"
                  "  int status = 1;\n"
                  "  (void) argv;\n"
                  "  FILL(a);\n"
                  "  if (argc > 1) {\n"
                  "    cmdline_parser_init(&a);\n"
                  "    if (a.count_arg == 0)\n"
                  "      status = 2;\n"
                  "  }\n"
                  "  cmdline_parser_free(&a);\n"
                  "  return status;\n"
                  "}\n");
  for (const e2e::CompilerMode &m : e2e::compiler_modes()) {
    if (!m.sanitized) continue;
    SCOPED_TRACE(m.name);
    const std::string bin = std::string("prog_") + m.name;
    const e2e::Result cc = e2e::run_shell(
        std::string(m.command) + " -Wall -Wextra -Werror -I. -o " + bin + " cmdline.c main.c", "",
        dir);
    ASSERT_EQ(cc.status, 0) << cc.err;
    for (const char *what : {"", " read"}) {
      if (*what && std::string(m.name) != "msan") continue;
      const e2e::Result r = e2e::run_shell(e2e::sanitizer_env() + "./" + bin + what, "", dir);
      EXPECT_TRUE(e2e::sanitizer_reported(r)) << bin << what << ": status " << r.status << "\n"
                                              << r.err;
    }
  }
}

// A group of `members` repeatable string options m0, m1, ... beside one
// plain member and a repeatable option of no group.
std::string group_of_repeatable(int members) {
  std::string vnk =
      "package \"many\"\nversion \"1\"\ndefgroup \"g\"\n"
      "groupoption \"plain\" p \"Plain\" group=\"g\"\n"
      "option \"other\" o \"Of no group\" string multiple optional\n";
  for (int i = 0; i < members; ++i)
    vnk += "groupoption \"m" + std::to_string(i) + "\" - \"Member\" string multiple group=\"g\"\n";
  return vnk;
}

// A group reset drops what the group's other repeatable options gathered in
// the parse, written once for the group: the source grows in proportion to
// the number of members, and the parser still holds to each standard.
TEST(GeneratedPrograms, GroupOfManyRepeatableMembers) {
  const char *const main_c = R"C(#include <stdio.h>
#include <stdlib.h>
#include "cmdline.h"
#include "pattern.h"

static void show (const char *name, unsigned given, char **values)
{
  unsigned i;
  if (! given)
    return;
  printf ("%s", name);
  for (i = 0; i < given; ++i)
    printf (" %s", values[i]);
  printf ("\n");
}

int main (int argc, char **argv)
{
  struct varnok_args_info a;
  struct cmdline_parser_params *params = cmdline_parser_params_create ();

  FILL (a);
  params->override = 1;
  if (cmdline_parser_ext (argc, argv, &a, params) != 0)
    return 1;
  show ("m0", a.m0_given, a.m0_arg);
  show ("m1", a.m1_given, a.m1_arg);
  show ("m39", a.m39_given, a.m39_arg);
  show ("other", a.other_given, a.other_arg);
  printf ("plain %u group %d\n", a.plain_given, a.g_group_counter);
  cmdline_parser_free (&a);
  free (params);
  return 0;
}
)C";
  const std::vector<e2e::Row> rows = {
      {"a repeatable member counts once",
       {"--m0=a", "--m0=b,c"},
       0,
       "m0 a b c\nplain 0 group 1\n",
       ""},
      {"each member drops what the one before gathered",
       {"--m0=a", "--m1=b", "--m39=x", "--m0=c"},
       0,
       "m0 c\nplain 0 group 1\n",
       ""},
      {"a plain member after repeatable ones",
       {"--m1=a", "--m39=b", "-p"},
       0,
       "plain 1 group 1\n",
       ""},
      {"a repeatable member after the plain one",
       {"-p", "--m39=b"},
       0,
       "m39 b\nplain 0 group 1\n",
       ""},
      {"an option of no group keeps its values",
       {"-o", "x", "--m0=a", "-o", "y", "--m1=b"},
       0,
       "m1 b\nother x y\nplain 0 group 1\n",
       ""},
  };
  e2e::check_program({"group_of_repeatable", group_of_repeatable(40), {"-C", "-S"}, main_c}, rows);

  std::vector<size_t> sizes;
  for (int members : {500, 2000}) {
    const std::string dir = e2e::fresh_dir("programs/group_size_" + std::to_string(members));
    e2e::write_file(dir + "/input.vnk", group_of_repeatable(members));
    const e2e::Result gen = e2e::varnok({"-i", "input.vnk"}, "", dir);
    ASSERT_EQ(gen.status, 0) << gen.err;
    sizes.push_back(e2e::read_file(dir + "/cmdline.c").size());
  }
  EXPECT_LT(sizes[0], 3u << 20) << "500 members";
  EXPECT_LE(sizes[1], 5 * sizes[0]) << "2,000 members against 500";
}

}  // namespace
