// The automatic options as the help previews show them: which are added, in
// which order, with which letters, and where trailing free text lands.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

// Padding is spelled as a count so that the column sum shows in each expected line: "  -h, --help"
// is 12 characters, and 12 + 20 gives column 32.
std::string blanks(size_t n) { return std::string(n, ' '); }

// A long name that puts every description at column 32.
const std::string wide = "option \"a-rather-long-option-name\" - \"Long\" optional\n";
// At 33 characters the option part already passes column 32, so its description is expected on a
// line of its own, indented by 32 blanks.
const std::string wide_line = "      --a-rather-long-option-name\n" + blanks(32) + "Long\n";

const std::string help_h = "  -h, --help" + blanks(20) + "Print help and exit\n";
// The form without a letter, expected when a described option has taken `h`. Six blanks stand in
// for "  -h, ", which keeps the long names aligned.
const std::string help_none = "      --help" + blanks(20) + "Print help and exit\n";
const std::string version_v = "  -V, --version" + blanks(17) + "Print version and exit\n";
const std::string version_none = "      --version" + blanks(17) + "Print version and exit\n";
const std::string full_help =
    "      --full-help" + blanks(15) + "Print help, including hidden options, and exit\n";
// The wrapped second line is indented by 34, two more than the description column.
const std::string detailed_help = "      --detailed-help" + blanks(11) +
                                  "Print help, including all details and hidden\n" + blanks(34) +
                                  "options, and exit\n";

struct AutoCase {
  const char *name;
  // Appended to the package and version statements, so it may hold further statements such as
  // `args` or `text` as well as options.
  std::string options;  // after the package and version statements
  std::vector<std::string> args;
  std::string entries;  // what the preview prints after the usage block
};

// GoogleTest finds this through the namespace of `AutoCase`; without it a failure report would
// dump the bytes of the struct.
void PrintTo(const AutoCase &c, std::ostream *os) { *os << c.name; }

// Built from the strings above, which must stay defined before it, since initialization within a
// file follows definition order. Most rows include the long option to pin the column at 32. The
// row without options shows the narrower layout: "  -V, --version" is 15 characters, and two
// blanks put the descriptions at column 17.
const AutoCase cases[] = {
    {"HiddenOptionAddsFullHelp",
     wide + "option \"h2\" - \"Hidden\" hidden optional\n",
     {"--show-full-help"},
     help_h + full_help + version_v + wide_line + "      --h2" + blanks(22) + "Hidden\n"},
    {"PlainHelpLeavesHiddenOut",
     wide + "option \"h2\" - \"Hidden\" hidden optional\n",
     {"--show-help"},
     help_h + full_help + version_v + wide_line},
    {"TakenLettersAreLeftOff",
     "option \"a-rather-long-option-name\" h \"Long\" optional\n"
     "option \"verbose\" V \"Verbose\" optional\n",
     {"--show-help"},
     help_none + version_none + "  -h, --a-rather-long-option-name\n" + blanks(32) + "Long\n" +
         "  -V, --verbose" + blanks(17) + "Verbose\n"},
    {"VisibleDetailsAddDetailedHelp",
     wide + "option \"d\" - \"D\" optional details=\"more\"\n",
     {"--show-detailed-help"},
     help_h + detailed_help + version_v + wide_line + "      --d" + blanks(23) + "D\n" +
         "  more\n"},
    {"StrictHiddenIgnoresHiddenDetails",
     wide + "option \"h2\" - \"Hidden\" hidden optional details=\"more\"\n",
     {"--strict-hidden", "--show-detailed-help"},
     help_h + version_v + wide_line},
    {"HiddenDetailsAddBoth",
     wide + "option \"h2\" - \"Hidden\" hidden optional details=\"x\"\n",
     {"--show-help"},
     help_h + detailed_help + full_help + version_v + wide_line},
    {"NoHelpInArgsString",
     "args \"--no-help\"\n" + wide + "option \"h2\" - \"Hidden\" hidden optional details=\"x\"\n",
     {"--show-help"},
     version_v + wide_line},
    {"NoVersion", wide, {"--no-version", "--show-help"}, help_h + wide_line},
    {"TrailingTextWithoutOptionsGoesToVersion",
     "text \"Bye\"\n",
     {"--show-help"},
     "  -h, --help" + blanks(5) + "Print help and exit\n" + "  -V, --version" + blanks(2) +
         "Print version and exit\n" + "Bye\n"},
    {"TrailingTextGoesToTheLastOption",
     "defgroup \"g\"\ngroupoption \"a-rather-long-option-name\" - \"Long\" group=\"g\"\n"
     "text \"Bye\"\n",
     {"--show-help"},
     help_h + version_v + "\n Group: g\n" + wide_line + "Bye\n"},
};

class AutomaticOptions : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutomaticOptions, Preview) {
  const AutoCase &c = GetParam();
  e2e::Result r = e2e::varnok(c.args, "package \"p\"\nversion \"1\"\n" + c.options);
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(r.status, 0);
  const std::string head = "p 1\n\nUsage: ";
  ASSERT_EQ(r.out.compare(0, head.size(), head), 0) << r.out;
  // The search starts after `head`, which has a blank line of its own at offset 3; from 0 it would
  // stop there and leave the usage block in the comparison.
  std::string::size_type end_of_usage = r.out.find("\n\n", head.size());
  // Must end the test here, as `npos + 2` would wrap round to 1 and compare unrelated text.
  ASSERT_NE(end_of_usage, std::string::npos) << r.out;
  // An exact match to the end of the output, so an extra option, a changed order or a lost letter
  // fails too.
  EXPECT_EQ(r.out.substr(end_of_usage + 2), c.entries);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Driver, AutomaticOptions, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
