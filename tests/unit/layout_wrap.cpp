// Line wrapping of laid-out texts and the description part of help lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen_layout.h"

namespace {

// Table-driven tests fix the exact text the layout helpers write. Each wrap row goes through
// wrap_cstr and each description row through generate_help_desc_print, into an output that starts
// empty and must then equal the expected text. A separate test checks how not_newlines counts
// leading breaks. Both tables rest on one rule: a line may fill 79 columns, and a word that would
// pass that limit moves to a new line, indented by the start column plus a second indent, which is
// 2 for descriptions.
std::string blanks(unsigned n) { return std::string(n, ' '); }
std::string rep(char c, unsigned n) { return std::string(n, c); }
// Holds two characters, a backslash and an n. It must stay above both tables, since objects at
// namespace scope are initialised in order of definition and the rows copy NL while they are
// built.
const std::string NL = "\\n";  // a line break in a laid-out text

// from_column stands for text already on the line: it counts toward the limit but is not written.
// Continuation lines get from_column + second_indent blanks, so 4 and 2 give 6.
struct WrapCase {
  const char *name;
  unsigned from_column;
  unsigned second_indent;
  std::string text;
  std::string expected;
};

// Tests are listed and reported by the case name, not the raw bytes.
void PrintTo(const WrapCase &c, std::ostream *os) { *os << c.name; }

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, LaysOut) {
  const WrapCase &c = GetParam();
  std::string out;
  wrap_cstr(out, c.from_column, c.second_indent, c.text);
  EXPECT_EQ(out, c.expected);
}

// With start column 32, 47 letters end at 79 and stay, while 48 reach 80 and force a break even
// before the first word; at 34 + 48 = 82 the word still overruns but is not split. Blanks at a
// forced break are dropped: 70 + 9 + 2 = 81 leaves just the indent of 72.
const WrapCase wrap_cases[] = {
    {"Empty", 0, 0, "", ""},
    {"TwoLines", 0, 0, "first\nsecond", "first" + NL + "second"},
    {"CrLfGivesTwoBreaksOneIndent", 4, 2, "a\r\nb", "a" + NL + NL + blanks(6) + "b"},
    {"TrailingBreakHasNoIndent", 0, 2, "a\n", "a" + NL},
    {"TrailingBreaksAllKept", 3, 0, "a\n\n\n", "a" + NL + NL + NL},
    {"LeadingBreakThenIndent", 0, 2, "\na", NL + blanks(2) + "a"},
    {"OnlyBreaks", 5, 5, "\r\n", NL + NL},
    {"Exactly79Stays", 0, 0, rep('x', 39) + " " + rep('y', 39), rep('x', 39) + " " + rep('y', 39)},
    {"Column80Breaks", 0, 0, rep('x', 39) + " " + rep('y', 40), rep('x', 39) + NL + rep('y', 40)},
    {"StartColumnCounts79", 32, 2, rep('x', 47), rep('x', 47)},
    {"StartColumnCounts80", 32, 2, rep('x', 48), NL + blanks(34) + rep('x', 48)},
    {"OverlongWordNeverSplit", 0, 0, rep('x', 100) + " y", NL + rep('x', 100) + NL + "y"},
    {"SeveralBlanksKept", 0, 0, "a   b", "a   b"},
    {"TrailingBlanksFit", 0, 0, "abc   ", "abc   "},
    {"TrailingBlanksPastLimit", 70, 2, rep('x', 9) + "  ", rep('x', 9) + NL + blanks(72)},
    {"TrailingBlanksBeforeBreakPastLimit", 70, 0, rep('x', 9) + "  \nz",
     rep('x', 9) + NL + blanks(70) + NL + blanks(70) + "z"},
    {"BlanksOpeningALineKept", 0, 2, "a\n  b", "a" + NL + blanks(2) + "  b"},
    {"BlanksOpeningALineDroppedOnBreak", 0, 2, "a\n  " + rep('y', 76),
     "a" + NL + blanks(2) + NL + blanks(2) + rep('y', 76)},
    {"ContinuationColumnAfterBreak", 10, 2, rep('a', 60) + " " + rep('b', 60) + " c",
     rep('a', 60) + NL + blanks(12) + rep('b', 60) + " c"},
    {"EscapesCopiedAndCounted", 0, 0, "say \\\"hi\\\" \\n", "say \\\"hi\\\" \\n"},
    {"TabCountsOne", 78, 0, "\t", "\t"},
    {"HelpLineOfDetailedHelp", 32, 2,
     "Print help, including all details and hidden options, and exit",
     "Print help, including all details and hidden" + NL + blanks(34) + "options, and exit"},
};

INSTANTIATE_TEST_SUITE_P(Layout, WrapTest, ::testing::ValuesIn(wrap_cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WrapCstr, AppendsWithoutTouchingEarlierText) {
  std::string out = "Usage: ";
  wrap_cstr(out, 7, 2, " [OPTIONS]...");
  EXPECT_EQ(out, "Usage:  [OPTIONS]...");
}

// Counting stops at the first character that is neither a carriage return nor a line feed, here
// the blank in the last row. Starting stored at -1 shows that a count of 0 is written too.
TEST(NotNewlines, CountsLeadingBreaks) {
  const struct {
    const char *text;
    int count;
  } cases[] = {{"", 0}, {"x\n", 0}, {"\n", 1}, {"\r\n\nx", 3}, {"\n\r \n", 2}};
  for (const auto &c : cases) {
    int stored = -1;
    EXPECT_EQ(not_newlines(c.text, stored), c.count) << c.text;
    EXPECT_EQ(stored, c.count) << c.text;
  }
}

// A null defval and an empty values or marker leave their part out. defval comes with its own
// quotes, and values with its quotes already escaped.
struct DescCase {
  const char *name;
  unsigned column;
  const char *desc;
  const char *defval;
  std::string values;
  std::string marker;
  std::string expected;
};

// Tests are listed and reported by the case name, not the raw bytes.
void PrintTo(const DescCase &c, std::ostream *os) { *os << c.name; }

class DescPrintTest : public ::testing::TestWithParam<DescCase> {};

TEST_P(DescPrintTest, Writes) {
  const DescCase &c = GetParam();
  std::ostringstream os;
  generate_help_desc_print(os, c.column, c.desc, c.defval, c.values, c.marker);
  EXPECT_EQ(os.str(), c.expected);
}

// Values and default share one parenthesis set off by two blanks; the marker follows after one. In
// the last row the first line ends at 32 + 40 = 72, and " options" would make it 80.
const DescCase desc_cases[] = {
    {"Plain", 32, "output directory", nullptr, "", "", "output directory"},
    {"Default", 32, "extension of c file", "`c'", "", "", "extension of c file  (default=`c')"},
    {"FlagDefault", 20, "a flag", "off", "", "", "a flag  (default=off)"},
    {"ValuesOnly", 20, "pick", nullptr, "\\\"a\\\", \\\"b\\\"", "",
     "pick  (possible values=\\\"a\\\", \\\"b\\\")"},
    {"ValuesAndDefault", 20, "pick", "`b'", "\\\"a\\\", \\\"b\\\"", "",
     "pick  (possible values=\\\"a\\\", \\\"b\\\" default=`b')"},
    {"Marker", 20, "needed", nullptr, "", "(mandatory)", "needed (mandatory)"},
    {"MarkerAfterParenthesis", 20, "needed", "`1'", "", "(mandatory)",
     "needed  (default=`1') (mandatory)"},
    {"WrapsFromColumnWithIndent2", 32,
     "in the output of help will specify which options are mandatory, by using the "
     "optional passed string",
     "`(mandatory)'", "", "",
     "in the output of help will specify which" + NL + blanks(34) +
         "options are mandatory, by using the optional" + NL + blanks(34) +
         "passed string  (default=`(mandatory)')"},
};

INSTANTIATE_TEST_SUITE_P(Layout, DescPrintTest, ::testing::ValuesIn(desc_cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
