// The help-array hooks and the help indices, for small descriptions.
#include <memory>
#include <string>
#include <vector>

#include "unit/generator_fixture.h"
#include "unit/text_lines.h"

namespace {

// Adds nothing to GeneratorTest. It gives these tests their own suite name, while read_model comes
// from the base.
class HooksHelpArrays : public GeneratorTest {};

// The assignment lines of a shared array: for each target index the source
// index it copies.
std::string shares(const std::string &target, const std::string &source,
                   const std::vector<int> &from, unsigned indent) {
  // The position in from is the target index and the number stored there is the source index. With
  // {0, 1, 2, 3, 5}, target[4] copies source[5], which leaves out source entry 4.
  std::vector<std::string> ls;
  for (size_t i = 0; i < from.size(); ++i)
    ls.push_back(target + "[" + std::to_string(i) + "] = " + source + "[" +
                 std::to_string(from[i]) + "];");
  // The terminator goes one past the last copied entry, so five indices end with target[5] = 0.
  // The space after the semicolon is part of the expected text.
  ls.push_back(target + "[" + std::to_string(from.size()) + "] = 0; ");
  return indented_lines(ls, indent);
}

TEST_F(HooksHelpArrays, PlainArrayWhenNothingIsHiddenOrDetailed) {
  GeneratorSettings s;
  // Without the version option the list holds just help and a, which is why two entries are
  // required below.
  s.no_version = true;
  ASSERT_TRUE(read_model(R"(option "a" a "say \"A\"" optional)", s));
  GeneratorProbe p(s);
  // The expected lines are taken from the list itself, so this checks how entries are printed and
  // not how they are worded. The unique_ptr deletes the list that the probe hands out.
  std::unique_ptr<OptionHelpList> list(p.generate_help_option_list());
  std::vector<std::string> want;
  // Entries are wrapped in quotes as they stand. Any escaping of the quotes around A must already
  // be in the list.
  for (const std::string &e : *list) want.push_back("\"" + e + "\",");
  // Stops the test on an empty list, for which the comparison below could succeed with no entries
  // on either side.
  ASSERT_EQ(want.size(), 2u);
  EXPECT_EQ(p.help_option_print(2), indented_lines(want, 2));
  EXPECT_EQ(p.init_args_info(2),
            indented_lines({"args_info->help_help = varnok_args_info_help[0] ;",
                            "args_info->a_help = varnok_args_info_help[1] ;"},
                           2));
}

TEST_F(HooksHelpArrays, HiddenOptionsShareTheFullArray) {
  ASSERT_TRUE(read_model(R"(
option "a" a "A" optional
option "b" b "B" optional hidden
option "c" c "C" int multiple(2-5) optional)"));
  GeneratorProbe p;
  // help, full-help, version, a, b, c; the short help skips b.
  EXPECT_EQ(p.help_option_print(2),
            shares("varnok_args_info_help", "varnok_args_info_full_help", {0, 1, 2, 3, 5}, 2));
  // Five shared entries and the closing 0 make 6. The value belongs to the array printed last, so
  // it must be read after help_option_print and before another array hook runs.
  EXPECT_EQ(p.c_str("help_string_num"), "6");
  // The help members point into the full array, so the hidden option b has a text at index 4
  // although the short array has none for it. The range 2-5 of c also sets its occurrence limits.
  EXPECT_EQ(p.init_args_info(0),
            indented_lines({"args_info->help_help = varnok_args_info_full_help[0] ;",
                            "args_info->full_help_help = varnok_args_info_full_help[1] ;",
                            "args_info->version_help = varnok_args_info_full_help[2] ;",
                            "args_info->a_help = varnok_args_info_full_help[3] ;",
                            "args_info->b_help = varnok_args_info_full_help[4] ;",
                            "args_info->c_help = varnok_args_info_full_help[5] ;",
                            "args_info->c_min = 2;", "args_info->c_max = 5;"}));
}

TEST_F(HooksHelpArrays, DetailsAndHiddenShareTheDetailedArray) {
  ASSERT_TRUE(read_model(R"(
option "a" a "A" optional details="more"
option "b" b "B" optional hidden)"));
  GeneratorProbe p;
  // help, detailed-help, full-help, version, a, a's details, b.
  EXPECT_EQ(p.full_help_option_print(2),
            shares("varnok_args_info_full_help", "varnok_args_info_detailed_help",
                   {0, 1, 2, 3, 4, 6}, 2));
  // The full help leaves out entry 5, the details of a, and copies 6 for b. Six entries and the
  // closing 0 give 7.
  EXPECT_EQ(p.c_str("help_string_num"), "7");
  // The short help drops both the details and the hidden b, so it copies 0 to 4. The size then
  // falls from 7 to 6, since each array hook sets it anew.
  EXPECT_EQ(p.help_option_print(2),
            shares("varnok_args_info_help", "varnok_args_info_detailed_help", {0, 1, 2, 3, 4}, 2));
  EXPECT_EQ(p.c_str("help_string_num"), "6");
}

TEST_F(HooksHelpArrays, IndicesWithSectionTextAndDetails) {
  ASSERT_TRUE(read_model(R"(
section "Main options"
text "Before input"
option "input" i "in" optional
option "d" d "D" optional details="more"
option "e" e "E" optional)"));
  // The three automatic options take 0 to 2, the section and the text take 3 and 4, and input
  // follows at 5. The details of d occupy 7, which moves e to 8.
  EXPECT_EQ(GeneratorProbe().init_args_info(0),
            indented_lines({"args_info->help_help = varnok_args_info_detailed_help[0] ;",
                            "args_info->detailed_help_help = varnok_args_info_detailed_help[1] ;",
                            "args_info->version_help = varnok_args_info_detailed_help[2] ;",
                            "args_info->input_help = varnok_args_info_detailed_help[5] ;",
                            "args_info->d_help = varnok_args_info_detailed_help[6] ;",
                            "args_info->e_help = varnok_args_info_detailed_help[8] ;"}));
}

// With strict_hidden a hidden option has no entry of its own, nor have its details. h1 therefore
// gets index 3 without using it up, and v gets 3 as well. The details of v take 4, so h2 ends up
// at 5, the terminator.
TEST_F(HooksHelpArrays, StrictlyHiddenOptionsTakeTheNextEntry) {
  GeneratorSettings s;
  s.strict_hidden = true;
  ASSERT_TRUE(read_model(R"(
option "h1" - "H1" optional hidden details="x"
option "v" v "V" optional details="y"
option "h2" - "H2" optional hidden)",
                         s));
  // help, detailed-help, version, v, v's details, then the null entry.
  EXPECT_EQ(GeneratorProbe(s).init_args_info(0),
            indented_lines({"args_info->help_help = varnok_args_info_detailed_help[0] ;",
                            "args_info->detailed_help_help = varnok_args_info_detailed_help[1] ;",
                            "args_info->version_help = varnok_args_info_detailed_help[2] ;",
                            "args_info->h1_help = varnok_args_info_detailed_help[3] ;",
                            "args_info->v_help = varnok_args_info_detailed_help[3] ;",
                            "args_info->h2_help = varnok_args_info_detailed_help[5] ;"}));
}

TEST_F(HooksHelpArrays, HeadingWithoutTwinInTheFullerList) {
  GeneratorSettings s;
  // With both automatic options off, the hidden x is entry 0 of the full array and the heading is
  // the first entry of the short one. That is what makes the two headings differ by a leading line
  // break.
  s.no_help = s.no_version = true;
  ASSERT_TRUE(read_model(R"(
option "x" x "X" optional hidden
section "A"
option "y" y "Y" optional)",
                         s));
  GeneratorProbe p(s);
  // The full array reads x, "\nA:", y; the short one begins with "A:",
  // which has no equal entry, and still shares y.
  EXPECT_EQ(p.help_option_print(2),
            indented_lines({"varnok_args_info_help[0] = \"A:\";",
                            "varnok_args_info_help[1] = varnok_args_info_full_help[2];",
                            "varnok_args_info_help[2] = 0; "},
                           2));
  // The heading written out as a literal counts like a shared entry: two entries and the closing
  // 0.
  EXPECT_EQ(p.c_str("help_string_num"), "3");
}

}  // namespace
