// The run sequence seen from outside: the tool's own answers, input errors,
// previews and exit statuses.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"
#include "settings.h"

namespace {

// The size test comes first because the unsigned difference would wrap for a short `s`, and
// `compare` would then throw.
bool ends_with(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Needs no size test: `compare` cuts the range at the end of `s`, so a shorter string is simply
// unequal.
bool starts_with(const std::string &s, const std::string &head) {
  return s.compare(0, head.size(), head) == 0;
}

const std::string version_line = std::string(VARNOK_PACKAGE_NAME) + " " + VARNOK_VERSION + "\n";
// The pieces are joined as adjacent literals, so the maintainer macro must expand to a string
// literal.
const std::string help_tail =
    "\nPlease refer to the info manual for further explanations.\n\n" VARNOK_MAINTAINER_LINE "\n";

// The first help or version option decides: `--detailed-help --version` gives help, `--version
// --help` the version. The rows with an unknown option or a missing input file expect status 0 and
// no error text, so neither may be reached.
TEST(DriverRun, OwnAnswersEndTheRunBeforeInput) {
  struct {
    std::vector<std::string> args;
    bool help;  // help text (true) or version notice (false)
  } cases[] = {
      {{"--help"}, true},
      {{"--help", "-i", "missing.vnk"}, true},
      {{"-h", "--no-such-option"}, true},
      {{"--detailed-help", "--version"}, true},
      {{"--version", "--help"}, false},
      {{"-V", "-i", "missing.vnk"}, false},
  };
  for (const auto &c : cases) {
    e2e::Result r = e2e::varnok(c.args);
    std::string what;
    for (const std::string &a : c.args) what += a + " ";
    EXPECT_EQ(r.status, 0) << what;
    EXPECT_EQ(r.err, "") << what;
    EXPECT_TRUE(starts_with(r.out, version_line)) << what << "\n" << r.out;
    // Both answers begin with the version line, so the usage line is what tells them apart.
    if (c.help) {
      EXPECT_NE(r.out.find("Usage: varnok [OPTIONS]...\n"), std::string::npos) << what;
      EXPECT_TRUE(ends_with(r.out, help_tail)) << what << "\n" << r.out;
    } else {
      EXPECT_EQ(r.out.find("Usage:"), std::string::npos) << what;
    }
  }
}

TEST(DriverRun, DetailedHelpAddsTheDetails) {
  e2e::Result plain = e2e::varnok({"--help"});
  e2e::Result detailed = e2e::varnok({"--detailed-help"});
  const std::string detail =
      "  if this option is not specified, the files are generated in the current\n";
  // Checked on the plain help as well, or a tool that printed the details every time would pass.
  EXPECT_EQ(plain.out.find(detail), std::string::npos);
  EXPECT_NE(detailed.out.find(detail), std::string::npos);
  EXPECT_TRUE(ends_with(detailed.out, help_tail));
}

TEST(DriverRun, Failures) {
  struct {
    std::vector<std::string> args;
    std::string input;
    // Only the end is compared, since the option parser may put its own complaint before the hint
    // to run `--help`.
    std::string err_tail;
  } cases[] = {
      {{"-i", "missing.vnk"}, "", "Error opening input file: missing.vnk\n"},
      {{"--no-such-option"}, "", "Run varnok --help to see the list of options.\n"},
      {{"-i"}, "", "Run varnok --help to see the list of options.\n"},
      {{"-i", "a", "-i", "b"}, "", "Run varnok --help to see the list of options.\n"},
      {{"--show-help"}, "", "package not defined; please specify it with --set-package\n"},
      {{"--show-full-help", "--set-version", "1"},
       "",
       "package not defined; please specify it with --set-package\n"},
      {{"--show-version", "--set-package", "p"},
       "",
       "version not defined; please specify it with --set-version\n"},
  };
  for (const auto &c : cases) {
    e2e::Result r = e2e::varnok(c.args, c.input);
    std::string what;
    for (const std::string &a : c.args) what += a + " ";
    EXPECT_EQ(r.status, 1) << what;
    // A failed preview must leave standard output empty, with no partial text before the error.
    EXPECT_EQ(r.out, "") << what;
    EXPECT_TRUE(ends_with(r.err, c.err_tail)) << what << "\n" << r.err;
  }
  // Messages of the tool itself stand alone.
  EXPECT_EQ(e2e::varnok({"-i", "missing.vnk"}).err, "Error opening input file: missing.vnk\n");
  // Package and version are both undefined here, yet only the package is reported: it is checked
  // first and ends the run.
  EXPECT_EQ(e2e::varnok({"--show-detailed-help"}).err,
            "package not defined; please specify it with --set-package\n");
}

// Unlike the tool's own `--help` and `--version`, order does not decide here: `--show-help` comes
// first and still yields. The input is empty, so the two `--set-` options alone supply what the
// preview prints.
TEST(DriverRun, VersionPreviewWinsOverHelpPreviews) {
  e2e::Result r = e2e::varnok(
      {"--show-help", "--show-version", "--set-package", "pkg", "--set-version", "2.1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "pkg 2.1\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace
