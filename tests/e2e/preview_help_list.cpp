// Help entries as the previews print them: description column, headings,
// hidden options, details, defaults, accepted values and the required marker.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

// Gap widths in the expected output are written as counts, so the column can be checked by adding
// the head's length: "  -s, --short" is 13 characters, and 13 + 16 puts its text at column 29.
std::string blanks(size_t n) { return std::string(n, ' '); }

// What every preview of these descriptions prints before the entries.
const std::string preamble = "p 1\n\nUsage: p [OPTIONS]...\n\n";

// The description must leave out package and version, since the test body puts both in front of
// it, and the entries must leave out the preamble, which is added on comparison.
struct ListCase {
  const char *name;
  const char *description;  // after the package and version statements
  std::vector<std::string> args;
  std::string entries;  // the expected output after the preamble
};

// Tests are listed and reported by the case name, not the raw bytes.
void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

class HelpListTest : public ::testing::TestWithParam<ListCase> {};

// Runs the tool once per case. The checks are EXPECTs, so one failing run reports its error
// output, status and text together.
TEST_P(HelpListTest, Previews) {
  const ListCase &c = GetParam();
  // No expected list holds a help or version entry, so these two go to every case ahead of its own
  // arguments.
  std::vector<std::string> args = {"--no-help", "--no-version"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  // The package and version values supply the "p 1" and "Usage: p" of the preamble, so the two
  // must change together.
  e2e::Result r = e2e::varnok(args, std::string("package \"p\"\nversion \"1\"\n") + c.description);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, preamble + c.entries);
}

// The hidden head is 27 characters wide against 13 for the visible one, so it alone sets the text
// column at 29, even when its line is not printed.
const char *const hidden_wide = R"(
option "short" s "Short one" optional
option "wider-hidden-option" - "Hidden one" hidden optional
)";

// The middle section holds nothing but a hidden option, so plain help is expected to drop its
// heading and its sectiondesc along with the entry.
const char *const sections = R"(
section "First"
option "one" - "One" optional
section "Secret" sectiondesc="Only for the brave"
option "two" - "Two" hidden optional
section "Last"
option "three" - "Three" optional
)";

// The order matters: a heading is expected whenever the group changes, so g1 is printed again
// after g2. The ungrouped option stays under the current heading. Unlike sections, the last g1 and
// m1 headings appear although their only options there are hidden.
const char *const groups_and_modes = R"(
defgroup "g1" groupdesc="Pick one"
defgroup "g2"
defmode "m1" modedesc="First mode"
groupoption "ga" - "GA" group="g1"
option "plain" - "Plain" optional
groupoption "gb" - "GB" group="g1"
groupoption "gc" - "GC" group="g2"
groupoption "gd" - "GD" group="g1" hidden
modeoption "ma" - "MA" mode="m1" hidden optional
)";

const char *const texts_around_hidden = R"(
text "Before hidden"
option "secret" - "Secret" hidden optional
text "After hidden"
)";

const char *const details = R"(
option "seen" - "Seen" optional details="Seen details"
option "secret" - "Secret" hidden optional details="Secret details"
)";

// Only "level" and "name" are expected to carry the required marker, and a default does not spare
// "level" from it. The default of "bare" is not printed, as that option takes no value.
const char *const values = R"(
option "on-flag" - "On" flag on
option "off-flag" - "Off" flag off
option "bare" - "Bare" default="5" optional
option "color" - "Color" values="red","blue" default="blue" optional
option "level" - "Level" int default="3"
option "name" - "Name" string
)";

// The lines that the marker leaves unchanged, shared by three cases. The widest head,
// "--color=STRING" with its indent, is 20 characters, so texts start at column 22. This must stay
// defined above list_cases, which reads it during static initialization.
const std::string values_plain = "      --on-flag" + blanks(7) + "On  (default=on)\n" +
                                 "      --off-flag" + blanks(6) + "Off  (default=off)\n" +
                                 "      --bare" + blanks(10) + "Bare\n" +
                                 "      --color=STRING  Color  (possible values=\"red\", "
                                 "\"blue\" default=`blue')\n";

// Texts start two blanks after the widest head, but no later than column 32. A head of 31
// characters still fits with one blank, while one of 32 sends its text to the next line, indented
// by 32.
const ListCase list_cases[] = {
    {"HiddenOptionWidensColumn",
     hidden_wide,
     {"--show-help"},
     "  -s, --short" + blanks(16) + "Short one\n"},
    {"FullHelpShowsHidden",
     hidden_wide,
     {"--show-full-help"},
     "  -s, --short" + blanks(16) + "Short one\n" + "      --wider-hidden-option  Hidden one\n"},
    {"ColumnCappedLongHeadOnOwnLine",
     "option \"a-really-long-option-name-here\" - \"Long one\" string typestr=\"VALUE\" "
     "optional\noption \"x\" x \"Ex\" optional\n",
     {"--show-help"},
     "      --a-really-long-option-name-here=VALUE\n" + blanks(32) + "Long one\n" + "  -x, --x" +
         blanks(23) + "Ex\n"},
    {"HeadOf31FitsHeadOf32Breaks",
     "option \"abcdefghijklmnopqrstuvw\" - \"Fits\" optional\n"
     "option \"abcdefghijklmnopqrstuvwx\" - \"Breaks\" optional\n",
     {"--show-help"},
     "      --abcdefghijklmnopqrstuvw Fits\n      --abcdefghijklmnopqrstuvwx\n" + blanks(32) +
         "Breaks\n"},
    {"WidestHeadGetsTwoBlanks",
     "option \"abcdefghij\" - \"Ten\" optional\noption \"b\" b \"Bee\" int optional\n",
     {"--show-help"},
     "      --abcdefghij  Ten\n  -b, --b=INT" + blanks(7) + "Bee\n"},
    {"HeadingsSkipHiddenSection",
     sections,
     {"--show-help"},
     "First:\n      --one    One\n\nLast:\n      --three  Three\n"},
    {"HeadingsOfHiddenSectionInFullHelp",
     sections,
     {"--show-full-help"},
     "First:\n      --one    One\n\nSecret:\n  Only for the brave\n      --two    Two\n"
     "\nLast:\n      --three  Three\n"},
    {"GroupAndModeHeadings",
     groups_and_modes,
     {"--show-help"},
     "\n Group: g1\n  Pick one\n      --ga     GA\n      --plain  Plain\n      --gb     GB\n"
     "\n Group: g2\n      --gc     GC\n"
     "\n Group: g1\n  Pick one\n"
     "\n Mode: m1\n  First mode\n"},
    {"TextsOfHiddenOptionStay",
     texts_around_hidden,
     {"--show-help"},
     "Before hidden\nAfter hidden\n"},
    {"TextsAroundShownHidden",
     texts_around_hidden,
     {"--show-full-help"},
     "Before hidden\n      --secret  Secret\nAfter hidden\n"},
    {"DetailsShowHiddenToo",
     details,
     {"--show-detailed-help"},
     "      --seen    Seen\n  Seen details\n      --secret  Secret\n  Secret details\n"},
    {"StrictHiddenDropsHiddenDetails",
     details,
     {"--show-detailed-help", "--strict-hidden"},
     "      --seen    Seen\n  Seen details\n"},
    {"StrictHiddenDropsHiddenLines",
     details,
     {"--show-full-help", "--strict-hidden"},
     "      --seen    Seen\n"},
    {"DefaultsAndValues",
     values,
     {"--show-help"},
     values_plain + "      --level=INT" + blanks(5) + "Level  (default=`3')\n" +
         "      --name=STRING" + blanks(3) + "Name\n"},
    {"RequiredMarker",
     values,
     {"--show-help", "--show-required"},
     values_plain + "      --level=INT" + blanks(5) + "Level  (default=`3') (mandatory)\n" +
         "      --name=STRING" + blanks(3) + "Name (mandatory)\n"},
    {"OwnRequiredMarker",
     values,
     {"--show-help", "--show-required=[needed]"},
     values_plain + "      --level=INT" + blanks(5) + "Level  (default=`3') [needed]\n" +
         "      --name=STRING" + blanks(3) + "Name [needed]\n"},
    {"EscapedBackslashThenLineBreak",
     "option \"odd\" - \"a\\\\nb\" optional\n",
     {"--show-help"},
     "      --odd  a\\\nb\n"},
};

// The case name becomes the last part of the test name, as in
// Layout/HelpListTest.Previews/RequiredMarker, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layout, HelpListTest, ::testing::ValuesIn(list_cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
