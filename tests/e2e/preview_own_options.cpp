// Previews of the tool's own option description: the help entries, in all
// three kinds of help, must read exactly as the tool's own help does.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"
#include "e2e/own_help_entries.h"

namespace {

std::string expected_preview(bool with_details) {
  return own_help_header("varnok 2.5\n") + own_help_entries_text(with_details);
}

e2e::Result preview(const std::string &which) {
  return e2e::varnok({which, "--set-package", "varnok", "--set-version", "2.5", "--input",
                      e2e::own_description()});
}

TEST(PreviewOwnOptions, DetailedHelpShowsAll43Entries) {
  ASSERT_EQ(own_help_entries.size(), 43u);
  e2e::Result r = preview("--show-detailed-help");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected_preview(true));
}

TEST(PreviewOwnOptions, HelpAndFullHelpLeaveOutDetails) {
  // Without hidden options the full help is the plain help.
  for (const char *which : {"--show-help", "--show-full-help"}) {
    e2e::Result r = preview(which);
    EXPECT_EQ(r.err, "") << which;
    EXPECT_EQ(r.status, 0) << which;
    EXPECT_EQ(r.out, expected_preview(false)) << which;
  }
}

}  // namespace
