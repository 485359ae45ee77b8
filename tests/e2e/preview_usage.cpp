// The usage line of the previews: short and long usage, mode lines, unnamed
// options, wrapping, and a usage text given by the description.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

// The usage part of a preview: from "Usage: " up to the empty line after it.
std::string usage_of(const std::string &preview) {
  std::string::size_type start = preview.find("Usage: ");
  // A preview without a usage line gives a marker holding the whole preview, so the failed
  // comparison shows what was printed instead.
  if (start == std::string::npos) return "(no usage in: " + preview + ")";
  // If no empty line follows, end is npos; end - start then still exceeds what is left, and substr
  // stops at the end of the text.
  std::string::size_type end = preview.find("\n\n", start);
  return preview.substr(start, end - start);
}

// Modes are defined in the order b, a, c, and an optional option precedes the required one, so the
// long usage shows the reordering: required options first, modes by name. The option "secret" is
// hidden and left out; c-mode, whose one option is hidden, still gets a bare "or : p" line.
const char *const modes = R"(
package "p"
version "1"
defmode "b-mode"
defmode "a-mode"
defmode "c-mode"
option "opt-first" o "optional first" optional
option "req" r "required" int
option "secret" s "hidden and required" string hidden
modeoption "mb" - "in b" mode="b-mode"
modeoption "ma" - "in a, optional" mode="a-mode" optional
modeoption "ma-req" - "in a, required" mode="a-mode" string
modeoption "mc" - "in c, hidden" mode="c-mode" hidden
)";

// Each option takes 32 columns in the long usage. The first line is 47 wide, and a second option
// with its blank would make it 80, so it wraps; the next line holds two, 9 + 32 + 1 + 32 = 74.
const char *const wide = R"(
package "wrapper"
version "1"
option "alpha-option" a "a" string optional
option "bravo-option" b "b" string optional
option "charlie-opts" c "c" string optional
option "delta-option" d "d" string optional
)";

struct UsageCase {
  const char *name;
  const char *description;
  std::vector<std::string> args;
  // Ends without a line break, because usage_of stops before the empty line.
  std::string expected;
};

// Tests are listed and reported by the case name, not the raw bytes.
void PrintTo(const UsageCase &c, std::ostream *os) { *os << c.name; }

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, Previews) {
  const UsageCase &c = GetParam();
  // With the automatic help and version options off, the long usage names just options of the
  // description.
  std::vector<std::string> args = {"--show-help", "--no-help", "--no-version"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  e2e::Result r = e2e::varnok(args, c.description);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(usage_of(r.out), c.expected);
}

const UsageCase usage_cases[] = {
    {"Short", modes, {}, "Usage: p [OPTIONS]..."},
    {"ShortWithUnnamed", modes, {"-u"}, "Usage: p [OPTIONS]... [FILES]..."},
    {"LongRequiredFirstModesInNameOrder",
     modes,
     {"--long-help"},
     "Usage: p -rINT|--req=INT [-o|--opt-first]\n"
     "  or : p --ma-req=STRING [--ma]\n"
     "  or : p --mb\n"
     "  or : p"},
    {"LongUnnamedOnFirstLineOnly",
     modes,
     {"--long-help", "--unamed-opts=SRC"},
     "Usage: p -rINT|--req=INT [-o|--opt-first] [SRC]...\n"
     "  or : p --ma-req=STRING [--ma]\n"
     "  or : p --mb\n"
     "  or : p"},
    {"DescriptionUsageReplacesAll",
     "package \"p\"\nversion \"1\"\nusage \"p [FLAGS] NAME\"\n"
     "defmode \"m\"\nmodeoption \"x\" - \"x\" mode=\"m\"\n",
     {"--long-help"},
     "Usage: p [FLAGS] NAME"},
    {"LongWrapsWithNineBlanks",
     wide,
     {"--long-help"},
     "Usage: wrapper [-aSTRING|--alpha-option=STRING]\n"
     "         [-bSTRING|--bravo-option=STRING] [-cSTRING|--charlie-opts=STRING]\n"
     "         [-dSTRING|--delta-option=STRING]"},
};

// GoogleTest builds the test name from the case name, so it must be unique and use letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Layout, UsageTest, ::testing::ValuesIn(usage_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Purpose and description are laid out from column 0 and framed by empty
// lines; the version text is not part of a preview.
TEST(PreviewTexts, PurposeUsageDescription) {
  const std::string desc_words =
      "Reads every input file once and writes one summary line per file, "
      "followed by the totals.";
  e2e::Result r = e2e::varnok({"--show-help", "--no-help", "--no-version"},
                              "package \"p\"\nversion \"1\"\npurpose \"Count things\\nquickly\"\n"
                              "versiontext \"Not shown\"\ndescription \"" +
                                  desc_words +
                                  "\"\n"
                                  "option \"all\" a \"Count all\" optional\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // The purpose breaks where its \n escape stands. The description wraps by width: its first line
  // has 77 columns, and the next word, "the", would take it to 81.
  EXPECT_EQ(r.out,
            "p 1\n\nCount things\nquickly\n\nUsage: p [OPTIONS]...\n\n"
            "Reads every input file once and writes one summary line per file, followed by\n"
            "the totals.\n\n"
            "  -a, --all  Count all\n");
}

}  // namespace
