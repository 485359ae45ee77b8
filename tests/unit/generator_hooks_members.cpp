// The header's record-member hooks and the accepted-values arrays, for small
// descriptions.
#include <string>
#include <vector>

#include "unit/generator_fixture.h"
#include "unit/text_lines.h"

namespace {

// Adds only a suite name to GeneratorTest. Tests that read two descriptions call
// reset_generator_test_state between them.
class HooksMembers : public GeneratorTest {};

TEST_F(HooksMembers, EnumTypes) {
  ASSERT_TRUE(read_model(R"(option "plain" p "P" string optional)"));
  EXPECT_EQ(GeneratorProbe().enum_types(), "");
  // Clears the first description before the second is read, so the option plain cannot remain
  // beside x and color.
  reset_generator_test_state();
  ASSERT_TRUE(read_model(R"(
option "x" x "one value" enum values="v" optional
option "color" c "colours" enum values="red","dark-red","+plus" multiple optional)"));
  // Only the first value is numbered; the following ones count up from 0. The __NULL constant is
  // -1 and so never equals the position of a value. Characters that C does not allow in names are
  // spelled out: dark-red gives darkMINUS_red and +plus gives PLUS_plus.
  EXPECT_EQ(GeneratorProbe().enum_types(),
            "\nenum enum_x { x__NULL = -1, x_arg_v = 0 };\n"
            "enum enum_color { color__NULL = -1, color_arg_red = 0, color_arg_darkMINUS_red, "
            "color_arg_PLUS_plus };\n");
}

TEST_F(HooksMembers, ValueMembersPerKind) {
  ASSERT_TRUE(read_model(R"(
option "count" c "Counts" int multiple optional
option "big" B "Big" longlong multiple optional
option "name" n "A */ name" string default="a*/b" optional)"));
  const std::string text = GeneratorProbe().option_arg(2);
  // A repeatable value is a pointer to its type, int*, and the original texts become char ** to
  // match.
  EXPECT_NE(text.find("  int* count_arg;\t/**< @brief Counts.  */\n"
                      "  char ** count_orig;\t"),
            std::string::npos)
      << text;
  // The branch without long long keeps the pointer of the repeatable option, so long long* falls
  // back to long* and not to long.
  EXPECT_NE(text.find("#else\n  long* big_arg;\t/**< @brief Big.  */\n"), std::string::npos)
      << text;
  // A comment terminator in a description or default cannot end the comment.
  EXPECT_NE(text.find("  char * name_arg;\t/**< @brief A * / name (default='a* /b').  */\n"),
            std::string::npos)
      << text;
}

TEST_F(HooksMembers, GivenCountersGroupFlagsAndUnnamed) {
  GeneratorSettings s;
  // Without the automatic options the text starts at one_given, so the whole output can be
  // compared exactly.
  s.no_help = s.no_version = true;
  s.unamed_opts = "FILES";
  ASSERT_TRUE(read_model(R"(
defgroup "g"
groupoption "one" - "One" group="g"
groupoption "many" - "Many" string multiple group="g")",
                         s));
  // Both options belong to the group, but only the repeatable many gets a group flag. The name in
  // unamed_opts adds the inputs members, after a blank line and behind all counters. The first
  // line carries no indentation, the later ones do.
  EXPECT_EQ(GeneratorProbe(s).option_given(2),
            "unsigned int one_given ;\t/**< @brief Whether one was given.  */\n"
            "  unsigned int many_given ;\t/**< @brief Whether many was given.  */\n"
            "  int many_group ; /**< @brief Whether many's was updated.  */\n"
            "\n"
            "  char **inputs ; /**< @brief unamed options (options without names) */\n"
            "  unsigned inputs_num ; /**< @brief unamed options number */");
}

TEST_F(HooksMembers, GroupAndModeCounters) {
  ASSERT_TRUE(read_model(R"(option "plain" p "P" optional)"));
  EXPECT_EQ(GeneratorProbe().group_counters(2), "");
  EXPECT_EQ(GeneratorProbe().mode_counters(2), "");
  reset_generator_test_state();
  ASSERT_TRUE(read_model(R"(
defgroup "my group"
defgroup "a.b"
groupoption "x" - "X" group="my group"
groupoption "y" - "Y" group="a.b"
defmode "m-1"
modeoption "z" - "Z" mode="m-1" optional)"));
  GeneratorProbe p;
  // a.b is printed before my group although it is defined after it, so the output does not follow
  // the order of the description. The dot and the space both become underscores.
  EXPECT_EQ(
      p.group_counters(2),
      indented_lines({"  int a_b_group_counter; /**< @brief Counter for group a_b */",
                      "  int my_group_group_counter; /**< @brief Counter for group my_group */"}));
  EXPECT_EQ(p.mode_counters(2),
            indented_lines({"  int m_1_mode_counter; /**< @brief Counter for mode m_1 */"}));
}

TEST_F(HooksMembers, ValuesArrays) {
  ASSERT_TRUE(read_model(R"(option "plain" p "P" optional)"));
  EXPECT_EQ(GeneratorProbe().option_values_decl(), "");
  EXPECT_EQ(GeneratorProbe().option_values(), "");
  reset_generator_test_state();
  ASSERT_TRUE(read_model(R"(
option "color" c "C" string values="red","say \"hi\"" optional
option "size" s "S" int values="1","2" optional)"));
  GeneratorProbe p;
  // The empty last item makes the expected text end with a line break. The names here must equal
  // those in the definitions below, or the generated header would declare arrays that the source
  // never defines.
  EXPECT_EQ(
      p.option_values_decl(),
      indented_lines({"extern const char *cmdline_parser_color_values[];  /**< @brief Possible "
                      "values for color. */",
                      "extern const char *cmdline_parser_size_values[];  /**< @brief Possible "
                      "values for size. */",
                      ""}));
  // Each array ends with 0, so it can be walked without a separate length. The values of the int
  // option are kept as strings, like those of color, and quotes inside a value are escaped.
  EXPECT_EQ(
      p.option_values(),
      indented_lines({"const char *cmdline_parser_color_values[] = {\"red\", \"say \\\"hi\\\"\", "
                      "0}; /*< Possible values for color. */",
                      "const char *cmdline_parser_size_values[] = {\"1\", \"2\", 0}; /*< Possible "
                      "values for size. */",
                      ""}));
}

}  // namespace
