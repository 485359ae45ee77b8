// The clearing, freeing, group-reset, saving and parsing-frame hooks, for
// small descriptions.
#include <string>
#include <vector>

#include "unit/generator_fixture.h"
#include "unit/text_lines.h"

namespace {

// Keeps the settings next to the description read with them. The tests hand the same object to
// GeneratorProbe, so the model and the generator agree on the missing help and version options.
class HooksLifeCycle : public GeneratorTest {
 protected:
  // Reads `text` without automatic options.
  void read(const char *text) {
    // Both switches are stored in the member and not in a local, because the probe made later by
    // the test needs them too.
    settings.no_help = settings.no_version = true;
    // ASSERT_TRUE leaves the enclosing function with a plain return, so read has to stay void. It
    // ends read only, not the test that called it.
    ASSERT_TRUE(read_model(text, settings));
  }
  // googletest creates a new fixture object for each test, so switches set here do not reach the
  // next one.
  GeneratorSettings settings;
};

TEST_F(HooksLifeCycle, ClearArgPerKind) {
  // One option for each kind of value, with and without a default, so that each line expected
  // below can be traced to a single letter.
  read(R"(
option "s" - "S" string default="say \"hi\" \\ now" optional
option "t" - "T" string optional
option "i" - "I" int optional
option "j" - "J" int default="5" optional
option "f" - "F" flag on
option "g" - "G" flag off
option "c" - "C" enum values="red","dark-red" optional
option "d" - "D" enum values="red","dark-red" default="dark-red" optional
option "m" - "M" string default="x" multiple optional
option "l" - "L" long default="-9223372036854775808" optional
option "n" - "N" optional
option "o" - "O" double argoptional optional
option "p" - "P" int default="3" argoptional optional)");
  // A string default is copied with strdup, while a number is assigned directly. i has neither a
  // default nor an optional argument, so only its i_orig is cleared, and n takes no argument and
  // gets no line. m is repeatable: its default is not assigned here, and both members start as
  // NULL. An enum without a default starts at c__NULL, and in d the minus sign of dark-red becomes
  // MINUS_.
  EXPECT_EQ(
      GeneratorProbe(settings).clear_arg(2),
      indented_lines(
          {"args_info->s_arg = varnok_strdup (\"say \\\"hi\\\" \\\\ now\");",
           "args_info->s_orig = NULL;", "args_info->t_arg = NULL;", "args_info->t_orig = NULL;",
           "args_info->i_orig = NULL;", "args_info->j_arg = 5;", "args_info->j_orig = NULL;",
           "args_info->f_flag = 1;", "args_info->g_flag = 0;", "args_info->c_arg = c__NULL;",
           "args_info->c_orig = NULL;", "args_info->d_arg = d_arg_darkMINUS_red;",
           "args_info->d_orig = NULL;", "args_info->m_arg = NULL;", "args_info->m_orig = NULL;",
           "args_info->l_arg = (-9223372036854775807 - 1);", "args_info->l_orig = NULL;",
           // given without a value, an optional number keeps this one
           "args_info->o_arg = 0;", "args_info->o_orig = NULL;", "args_info->p_arg = 3;",
           "args_info->p_orig = NULL;"},
          2));
}

TEST_F(HooksLifeCycle, CountersAndRelease) {
  read(R"(
defgroup "my group"
defmode "m"
groupoption "one" - "One" int group="my group"
groupoption "many" - "Many" string multiple group="my group"
modeoption "x" - "X" flag off mode="m"
option "ints" - "Ints" int multiple optional)");
  // Both hooks below are read from one probe: the first clears the counters, the second releases
  // the values. The members are chosen so that a flag, a single number, a repeatable string and a
  // repeatable number each take a different path.
  GeneratorProbe p(settings);
  // Counters follow the order of the description, then come the group counters and last the mode
  // counters. Only the repeatable group member many has a second flag to clear, on the same line
  // as its counter.
  EXPECT_EQ(p.given_init(2),
            indented_lines({"  args_info->one_given = 0 ;",
                            "  args_info->many_given = 0 ; args_info->many_group = 0 ;",
                            "  args_info->x_given = 0 ;", "  args_info->ints_given = 0 ;",
                            "  args_info->my_group_group_counter = 0 ;",
                            "  args_info->m_mode_counter = 0 ;"}));
  // A single number owns just its original text, so one_arg is not released, and the flag x needs
  // no line at all. The value array of ints is passed by value as void *, so the called function
  // cannot clear the member. The separate assignment of 0 does that and leaves no dangling
  // pointer.
  EXPECT_EQ(
      p.free(2),
      indented_lines({"free_string_field (&(args_info->one_orig));",
                      "free_multiple_string_field (args_info->many_given, &(args_info->many_arg), "
                      "&(args_info->many_orig));",
                      "free_multiple_field (args_info->ints_given, (void *)(args_info->ints_arg), "
                      "&(args_info->ints_orig));",
                      "args_info->ints_arg = 0;"},
                     2));
}

TEST_F(HooksLifeCycle, GroupResets) {
  read(R"(
defgroup "a-b"
defgroup "only many"
defgroup "empty"
groupoption "one" - "One" int group="a-b"
groupoption "many" - "Many" string multiple group="a-b"
groupoption "more" - "More" int multiple group="only many")");
  // Each member's values are released and set to their start before its
  // counter goes; a group without members gets no function.
  EXPECT_EQ(GeneratorProbe(settings).reset_groups(0),
            indented_lines(
                {"static void",
                 "reset_group_a_b(struct varnok_args_info *args_info)",
                 "{",
                 "  if (! args_info->a_b_group_counter)",
                 "    return;",
                 "  ",
                 "  free_string_field (&(args_info->one_orig));",
                 "  args_info->one_orig = NULL;",
                 "  args_info->one_given = 0 ;",
                 "  free_multiple_string_field (args_info->many_given, &(args_info->many_arg), "
                 "&(args_info->many_orig));",
                 "  args_info->many_arg = NULL;",
                 "  args_info->many_orig = NULL;",
                 "  args_info->many_given = 0 ; args_info->many_group = 0 ;",
                 "",
                 "  args_info->a_b_group_counter = 0;",
                 "}",
                 "",
                 "static void",
                 "reset_group_only_many(struct varnok_args_info *args_info)",
                 "{",
                 "  if (! args_info->only_many_group_counter)",
                 "    return;",
                 "  ",
                 "  free_multiple_field (args_info->more_given, (void *)(args_info->more_arg), "
                 "&(args_info->more_orig));",
                 "  args_info->more_arg = 0;",
                 "  args_info->more_arg = NULL;",
                 "  args_info->more_orig = NULL;",
                 "  args_info->more_given = 0 ; args_info->more_group = 0 ;",
                 "",
                 "  args_info->only_many_group_counter = 0;",
                 "}",
                 ""}));
}

TEST_F(HooksLifeCycle, ParsingFrameOfRepeatableOptions) {
  // s, z and e take arguments, n is only counted and single is not repeatable. The hooks below
  // treat these three groups differently.
  read(R"(
option "s" - "S" string default="a\"b" multiple optional
option "z" - "Z" int default="0" multiple optional
option "e" - "E" enum values="x","y" default="y" multiple optional
option "n" - "N" multiple optional
option "single" - "Single" int optional)");
  GeneratorProbe p(settings);
  // Only s, z and e get a list. n has no values to collect, and single is stored directly.
  EXPECT_EQ(p.list_def(2), indented_lines({"  struct generic_list * s_list = NULL;",
                                           "  struct generic_list * z_list = NULL;",
                                           "  struct generic_list * e_list = NULL;"}));
  // The parsing function places them at column 2 like its other lines.
  EXPECT_NE(p.source_text().find("  int c;\t/* Character of the parsed option.  */\n"
                                 "  union generic_value multiple_default_value;\n"
                                 "  struct generic_list * s_list = NULL;\n"),
            std::string::npos);
  // All options share one multiple_default_value. Each assignment must therefore stand right
  // before the call that takes its address, or that call would see the default of another option.
  // The searches below match the assignment and the start of its call as one piece for this
  // reason.
  const std::string fill = p.multiple_fill_array(2);
  EXPECT_NE(fill.find("  multiple_default_value.default_string_arg = \"a\\\"b\";\n"
                      "  update_multiple_arg((void *)&(args_info->s_arg),\n"),
            std::string::npos)
      << fill;
  // A default written as 0 is stored like any other.
  EXPECT_NE(fill.find("  multiple_default_value.int_arg = 0;\n"
                      "  update_multiple_arg((void *)&(args_info->z_arg),\n"
                      "    &(args_info->z_orig), args_info->z_given,\n"
                      "    local_args_info.z_given, &multiple_default_value,\n"
                      "    ARG_INT, z_list);\n"),
            std::string::npos)
      << fill;
  // An enum default goes into int_arg as the constant of the value, e_arg_y, and not as the text
  // y.
  EXPECT_NE(fill.find("  multiple_default_value.int_arg = e_arg_y;\n"), std::string::npos) << fill;
  // n has no list variable, so any mention of n_list would name something list_def never declares.
  EXPECT_EQ(fill.find("n_list"), std::string::npos) << fill;
  // Whole lines, the last ending with its line break.
  std::string merges =
      "\n  " +
      indented_lines(
          {"args_info->s_given += local_args_info.s_given;", "local_args_info.s_given = 0;",
           "args_info->z_given += local_args_info.z_given;", "local_args_info.z_given = 0;",
           "args_info->e_given += local_args_info.e_given;", "local_args_info.e_given = 0;",
           "args_info->n_given += local_args_info.n_given;", "local_args_info.n_given = 0;"},
          2);
  // indented_lines ends with a line break and two spaces of indentation. Cutting the last two
  // characters removes those spaces and keeps the break.
  merges.erase(merges.size() - 2);
  // n takes part here although it has no list, because its occurrences are counted too. Each local
  // counter is set to 0 after it has been added, so a later pass cannot add the same occurrences
  // again.
  EXPECT_EQ(p.update_multiple_given(2), merges);
  // The second argument is 1 for the list of strings and 0 for the numbers and the enum, whose
  // values own no separate text.
  EXPECT_EQ(p.list_free(2), indented_lines({"free_list (s_list, 1 );", "free_list (z_list, 0 );",
                                            "free_list (e_list, 0 );"},
                                           2));
}

TEST_F(HooksLifeCycle, NoRepeatableOption) {
  // A single option that takes one value must leave all four hooks empty, so the parsing function
  // gets neither unused lists nor an empty merge step.
  read(R"(option "single" - "Single" int optional)");
  GeneratorProbe p(settings);
  EXPECT_EQ(p.list_def(2), "");
  EXPECT_EQ(p.multiple_fill_array(2), "");
  EXPECT_EQ(p.update_multiple_given(2), "");
  EXPECT_EQ(p.list_free(2), "");
}

TEST_F(HooksLifeCycle, LongOptionTable) {
  // Calls read_model directly and not read, because the automatic help and version options belong
  // in the table.
  ASSERT_TRUE(read_model(R"(
option "opt" o "O" string argoptional optional
option "flag" - "F" flag off
option "req" r "R" int)"));
  // The second column is the has_arg field of getopt_long: 0 for no argument, 1 for a required one
  // and 2 for an optional one. An option without a letter has 0 in the last column. getopt_long
  // then returns 0, and the option must be told apart by its name.
  EXPECT_EQ(GeneratorProbe().long_option_struct(8),
            indented_lines(
                {"        { \"help\",\t0, NULL, 'h' },", "        { \"version\",\t0, NULL, 'V' },",
                 "        { \"opt\",\t2, NULL, 'o' },", "        { \"flag\",\t0, NULL, 0 },",
                 "        { \"req\",\t1, NULL, 'r' },"}));
}

TEST_F(HooksLifeCycle, FileSaveLoop) {
  read(R"(
option "flag" - "F" flag off
option "lit" - "L" flag on
option "color" - "C" string values="red","blue" optional
option "plain" - "P" int optional
option "many" - "M" string multiple optional
option "times" - "T" multiple optional)");
  // A flag is saved where it differs from its start.
  EXPECT_EQ(GeneratorProbe(settings).file_save_loop(2),
            indented_lines(
                {"if (args_info->flag_flag)", "  i += write_into_file(outfile, \"flag\", 0, 0 );",
                 "if (! args_info->lit_flag)", "  i += write_into_file(outfile, \"lit\", 0, 0 );",
                 "if (args_info->color_given)",
                 "  i += write_into_file(outfile, \"color\", args_info->color_orig, "
                 "cmdline_parser_color_values);",
                 "if (args_info->plain_given)",
                 "  i += write_into_file(outfile, \"plain\", args_info->plain_orig, 0);",
                 "i += write_multiple_into_file(outfile, args_info->many_given, \"many\", "
                 "args_info->many_orig, 0);",
                 "i += write_multiple_into_file(outfile, args_info->times_given, \"times\", 0, "
                 "0);"},
                2));
}

}  // namespace

namespace {

// In C the minus sign is an operator applied to a positive literal. 9223372036854775808 does not
// fit a signed 64-bit type, so the lowest value has to be written as a subtraction from a literal
// that does fit.
TEST(NumericDefaults, MostNegativeValuesStaySigned) {
  // Only the two decimal texts whose digits are one too large for a signed 64-bit or 32-bit type
  // are rewritten. One step closer to zero, -9223372036854775807 stays as it is. So do the
  // hexadecimal form, -0 and the fraction, which shows that the text is otherwise kept and not
  // normalised.
  const struct {
    const char *text, *expected;
  } cases[] = {
      {"-9223372036854775808", "(-9223372036854775807 - 1)"},
      {"-2147483648", "(-2147483647 - 1)"},
      {"-9223372036854775807", "-9223372036854775807"},
      {"9223372036854775807", "9223372036854775807"},
      {"-5", "-5"},
      {"-0", "-0"},
      {"-0x8000000000000000", "-0x8000000000000000"},
      {"1.5", "1.5"},
  };
  // The source text is added to the message because the expected value alone does not tell which
  // row failed.
  for (const auto &c : cases) EXPECT_EQ(c_number_text(c.text), c.expected) << c.text;
}

TEST(NumericDefaults, FloatingDefaultsAreTheConvertedValue) {
  const struct {
    const char *text;
    bool long_double;
    const char *expected;
  } cases[] = {
      {"010", false, "10.0"},
      {"08", false, "8.0"},
      {" +7", false, "7.0"},
      {"-0", false, "-0.0"},
      {"99999999999999999999", false, "1e+20"},
      {"1e16", false, "10000000000000000.0"},
      {"1e17", false, "1e+17"},
      {"0x1p3", false, "8.0"},
      {"0x1p-2", false, "0.25"},
      {"1e-400", false, "0.0"},
      {"4e-320", false, "4e-320"},
      {"0.1", false, "0.1"},
      {"1e-5", false, "1e-05"},
      {"0.30000000000000004", false, "0.30000000000000004"},
      {"1.7976931348623157e308", false, "1.7976931348623157e+308"},
      // a long double in the range of double is read as strtod reads it
      {"0.1", true, "0.1"},
      {"1e-400", true, "0.0"},
      {"1e400", true, "1e+400L"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c_floating_text(c.text, c.long_double), c.expected) << c.text;
}

}  // namespace
