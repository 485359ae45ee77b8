// The check hooks: required options and occurrence bounds, groups,
// dependencies, mode conflicts, and the mode-option table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "unit/generator_fixture.h"
#include "unit/text_lines.h"

namespace {

// Reads small option descriptions into the global model, makes a GeneratorProbe and compares the C
// text of its check hooks with the expected text. The description has to be read before the probe
// is made, since the constructor derives switches such as has_modes from the model. The fixture
// clears the model before and after each test, so a test that reads several descriptions must
// clear it in between.
class GeneratorChecks : public GeneratorTest {};

// The C expression behind the last %s of the generated messages; it yields an empty string when
// additional_error is null. Being a std::string, it can be joined to the literals around it with
// +.
const std::string additional = "(additional_error ? additional_error : \"\")";

TEST_F(GeneratorChecks, RequiredOptionsBoundsAndGroups) {
  // Options without "optional" count as required here: "req" gets the missing-option test,
  // "bounded" only the occurrence check, and "both" gets the two in that order. The mode option is
  // tested only while its mode is in use, through m_1_mode_counter.
  ASSERT_TRUE(
      read_model("defmode \"m 1\"\n"
                 "defgroup \"g2\"\n"
                 "defgroup \"g one\" required\n"
                 "option \"req\" r \"required one\" string\n"
                 "option \"bounded\" b \"bounded\" int multiple(1-3) optional\n"
                 "option \"both\" - \"both\" int multiple\n"
                 "modeoption \"mo\" - \"in mode\" mode=\"m 1\" required\n"
                 "groupoption \"g1\" - \"g\" group=\"g one\"\n"
                 "groupoption \"g2a\" - \"g\" group=\"g2\"\n"));
  GeneratorProbe p;
  const std::vector<std::string> want = {
      "if (! args_info->req_given)",
      "  {",
      "    fprintf (stderr, \"%s: '--req' ('-r') option required%s\\n\", prog_name, " + additional +
          ");",
      "    error_occurred = 1;",
      "  }",
      "",
      "if (check_multiple_option_occurrences(prog_name, args_info->bounded_given, "
      "args_info->bounded_min, args_info->bounded_max, \"'--bounded' ('-b')\"))",
      "   error_occurred = 1;",
      "",
      "if (! args_info->both_given)",
      "  {",
      "    fprintf (stderr, \"%s: '--both' option required%s\\n\", prog_name, " + additional + ");",
      "    error_occurred = 1;",
      "  }",
      "",
      "if (check_multiple_option_occurrences(prog_name, args_info->both_given, "
      "args_info->both_min, args_info->both_max, \"'--both'\"))",
      "   error_occurred = 1;",
      "",
      "if (args_info->m_1_mode_counter && ! args_info->mo_given)",
      "  {",
      "    fprintf (stderr, \"%s: '--mo' option required%s\\n\", prog_name, " + additional + ");",
      "    error_occurred = 1;",
      "  }",
      "",
      "if (args_info->g_one_group_counter == 0)",
      "  {",
      "    fprintf (stderr, \"%s: %d options of group g one were given. One is required%s.\\n\", "
      "prog_name, args_info->g_one_group_counter, " +
          additional + ");",
      "    error_occurred = 1;",
      "  }",
      "",
      ""};
  // Only "g one" appears among the groups, because "g2" is not marked required and may stay
  // unused.
  EXPECT_EQ(p.handle_required(2), lines(want, 2));

  // Too many options is an error for both groups, but the wording differs: "One" for the required
  // group, "At most one" for the other. "g one" comes first although the description defines "g2"
  // first, and the program name is argv[0] here, not prog_name.
  const std::vector<std::string> groups = {
      "  if (args_info->g_one_group_counter > 1)",
      "    {",
      "      fprintf (stderr, \"%s: %d options of group g one were given. One is "
      "required%s.\\n\", argv[0], args_info->g_one_group_counter, " +
          additional + ");",
      "      error_occurred = 1;",
      "    }",
      "  ",
      "  if (args_info->g2_group_counter > 1)",
      "    {",
      "      fprintf (stderr, \"%s: %d options of group g2 were given. At most one is "
      "required%s.\\n\", argv[0], args_info->g2_group_counter, " +
          additional + ");",
      "      error_occurred = 1;",
      "    }",
      "  ",
      ""};
  EXPECT_EQ(p.handle_group(2), lines(groups, 0));
}

TEST_F(GeneratorChecks, Dependencies) {
  // The options form a chain, yet each check covers one link: dep2 is tested against dep alone,
  // not against req-x.y as well.
  ASSERT_TRUE(
      read_model("option \"req-x.y\" x \"prerequisite\" optional\n"
                 "option \"dep\" d \"dependant\" string optional dependon=\"req-x.y\"\n"
                 "option \"dep2\" - \"dependant\" optional dependon=\"dep\"\n"));
  GeneratorProbe p;
  // The condition uses req_x_y while the message keeps 'req-x.y' as written. The hook supplies the
  // indentation of each "if" and the line break after each brace, which the fragment itself leaves
  // out.
  EXPECT_EQ(p.handle_dependencies(2),
            "  if (args_info->dep_given && ! args_info->req_x_y_given)\n"
            "    {\n"
            "      fprintf (stderr, \"%s: '--dep' ('-d') option depends on option "
            "'req-x.y'%s\\n\", prog_name, " +
                additional +
                ");\n"
                "      error_occurred = 1;\n"
                "    }\n"
                "  if (args_info->dep2_given && ! args_info->dep_given)\n"
                "    {\n"
                "      fprintf (stderr, \"%s: '--dep2' option depends on option 'dep'%s\\n\", "
                "prog_name, " +
                additional +
                ");\n"
                "      error_occurred = 1;\n"
                "    }\n");
  // Depending on another option does not make an option required.
  EXPECT_EQ(p.handle_required(2), "") << "all optional, none repeatable";
}

TEST_F(GeneratorChecks, ModeConflicts) {
  // The modes are defined out of alphabetical order and the options of "a" are split by one of
  // "b", so the expected text shows both the order of the pairs and the gathering of a1 and a2
  // into one list.
  ASSERT_TRUE(
      read_model("defmode \"b\"\ndefmode \"a\"\ndefmode \"c-1\"\n"
                 "modeoption \"a1\" - \"x\" mode=\"a\" optional\n"
                 "modeoption \"b1\" - \"x\" mode=\"b\" optional\n"
                 "modeoption \"a2\" - \"x\" mode=\"a\" optional\n"
                 "modeoption \"c1\" - \"x\" mode=\"c-1\" optional\n"));
  GeneratorProbe p;
  // Checked before any hook runs, so the constructor alone must have set it.
  EXPECT_TRUE(p.c_switch("has_modes"));
  const std::string text = p.check_modes(2);
  const std::string first =
      "\n"
      "  if (args_info->a_mode_counter && args_info->b_mode_counter) {\n"
      "    int a_given[] = {(int) args_info->a1_given, (int) args_info->a2_given,  -1};\n"
      "    const char *a_desc[] = {\"--a1\", \"--a2\",  0};\n"
      "    int b_given[] = {(int) args_info->b1_given,  -1};\n"
      "    const char *b_desc[] = {\"--b1\",  0};\n"
      "    error_occurred += check_modes(a_given, a_desc, b_given, b_desc);\n"
      "  }\n"
      "  if (args_info->a_mode_counter && args_info->c_1_mode_counter) {\n";
  EXPECT_EQ(text.substr(0, first.size()), first);
  const size_t ac = text.find("a_mode_counter && args_info->c_1_mode_counter");
  const size_t bc = text.find("b_mode_counter && args_info->c_1_mode_counter");
  // Has to hold for the next comparison to mean anything: npos is the largest size_t, so a missing
  // second pair would make the order look right. With bc found, the comparison also fails if ac is
  // missing.
  EXPECT_NE(bc, std::string::npos);
  EXPECT_LT(ac, bc);
  EXPECT_EQ(text.substr(text.size() - 4), "  }\n") << "ends with a whole line";
  size_t blocks = 0;
  // Each block has one "if" and the search resumes one character past the last match, so the count
  // is the number of blocks. Three modes give 3 * 2 / 2 = 3 pairs.
  for (size_t at = text.find("  if ("); at != std::string::npos; at = text.find("  if (", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 3u) << "one block per pair";
}

TEST_F(GeneratorChecks, FewerThanTwoNamedModes) {
  // No mode, one mode, and two modes of which only "a" has an option. The last shows that a mode
  // without options forms no pair.
  const char *const vnks[] = {
      "option \"a\" a \"x\" optional\n",
      "defmode \"a\"\nmodeoption \"a1\" - \"x\" mode=\"a\" optional\n",
      "defmode \"a\"\ndefmode \"b\"\nmodeoption \"a1\" - \"x\" mode=\"a\" optional\n",
  };
  for (const char *vnk : vnks) {
    // The fixture clears the model only around the whole test, so each description after the first
    // needs this to start from an empty one.
    reset_generator_test_state();
    ASSERT_TRUE(read_model(vnk)) << vnk;
    GeneratorProbe p;
    EXPECT_EQ(p.check_modes(2), "") << vnk;
    EXPECT_FALSE(p.c_switch("has_modes")) << vnk;
    EXPECT_EQ(p.handle_group(2), "") << vnk;
  }
}

}  // namespace
