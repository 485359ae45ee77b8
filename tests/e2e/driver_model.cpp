// Descriptions run through the driver: dependency reports, the args string,
// overrides, automatic options and the joined command line.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

const std::string fixtures = e2e::fixture("driver");

TEST(DriverModel, EveryFaultyDependencyIsReportedWithFileAndLine) {
  const std::string text = e2e::read_file(fixtures + "/dependencies.vnk");
  const std::string expected =
      ":3: option depends on itself\n"
      "%:4: option depends on undefined option\n"
      "%:6: option depends on undefined option\n";
  struct {
    std::vector<std::string> args;
    std::string input, source;
  } cases[] = {
      {{"-i", "dependencies.vnk"}, "", "dependencies.vnk"},
      {{}, text, "varnok"},
  };
  for (const auto &c : cases) {
    std::string want = c.source + expected;
    for (std::string::size_type p; (p = want.find('%')) != std::string::npos;)
      want.replace(p, 1, c.source);
    e2e::Result r = e2e::varnok(c.args, c.input, fixtures);
    EXPECT_EQ(r.status, 1) << c.source;
    EXPECT_EQ(r.out, "") << c.source;
    EXPECT_EQ(r.err, want) << c.source;
  }
}

TEST(DriverModel, ArgsStringReplacesCommandLineValues) {
  struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      // --help and -i in the args string change nothing; --set-version wins.
      {{"-i", "args_override.vnk", "--show-version"}, "argpkg 2.0\n"},
      {{"-i", "args_override.vnk", "--show-version", "--set-version", "9"}, "argpkg 2.0\n"},
      {{"-i", "args_override.vnk", "--show-version", "--set-package", "other"}, "other 2.0\n"},
  };
  for (const auto &c : cases) {
    e2e::Result r = e2e::varnok(c.args, "", fixtures);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(DriverModel, BadArgsStringFails) {
  e2e::Result r =
      e2e::varnok({"--show-version"}, "package \"p\"\nversion \"1\"\nargs \"--no-such-option\"\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  const std::string tail = "Error in the args specification of the input_file.\n";
  ASSERT_GE(r.err.size(), tail.size());
  EXPECT_EQ(r.err.substr(r.err.size() - tail.size()), tail);
  EXPECT_GT(r.err.size(), tail.size());  // the own parser's complaint comes first
}

// Without described options the list holds only the automatic ones; with
// --no-help and --no-version (on the command line or in the args string)
// it is empty and generation fails.
TEST(DriverModel, AutomaticOptionsFollowTheArgsString) {
  struct {
    std::vector<std::string> args;
    std::string args_stmt;
    int status;
    std::string err;
  } cases[] = {
      {{}, "", 0, ""},
      {{"--no-help"}, "", 0, ""},
      {{"--no-help", "--no-version"}, "", 1, "varnok: none option given\n"},
      {{"--no-version"}, "args \"--no-help\"\n", 1, "varnok: none option given\n"},
      {{}, "args \"--no-version --no-help --help\"\n", 1, "varnok: none option given\n"},
      // --help in the args string ends its parsing there.
      {{}, "args \"--help --no-version --no-help\"\n", 0, ""},
  };
  for (const auto &c : cases) {
    std::string dir = e2e::fresh_dir("driver_auto");
    e2e::Result r = e2e::varnok(c.args, "package \"p\"\nversion \"1\"\n" + c.args_stmt, dir);
    EXPECT_EQ(r.status, c.status) << c.args_stmt << r.err;
    EXPECT_EQ(r.err, c.err) << c.args_stmt;
    EXPECT_EQ(e2e::file_exists(dir + "/cmdline.h"), c.status == 0) << c.args_stmt;
  }
}

// An option without required or optional is required unless --default-optional
// is given, on the command line or in the args string; an explicit property
// stays either way.
TEST(DriverModel, DefaultOptionalSettlesUnfixedOptions) {
  struct {
    std::vector<std::string> args;
    std::string args_stmt;
    bool unfixed_required;
  } cases[] = {
      {{}, "", true},
      {{"--default-optional"}, "", false},
      {{}, "args \"--default-optional\"\n", false},
  };
  for (const auto &c : cases) {
    std::vector<std::string> args = c.args;
    for (const char *a : {"--show-help", "--show-required"}) args.push_back(a);
    e2e::Result r = e2e::varnok(args, "package \"p\"\nversion \"1\"\n" + c.args_stmt +
                                          "option \"a\" a \"Unfixed\"\n"
                                          "option \"b\" b \"Fixed\" required\n"
                                          "option \"c\" c \"Loose\" optional\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Unfixed (mandatory)\n") != std::string::npos, c.unfixed_required)
        << c.args_stmt << r.out;
    EXPECT_NE(r.out.find("Fixed (mandatory)\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Loose (mandatory)"), std::string::npos) << r.out;
  }
}

TEST(DriverModel, JoinedCommandLineGoesIntoTheSourceBanner) {
  struct {
    std::vector<std::string> args;
    std::string args_stmt;
    std::string line;
  } cases[] = {
      {{"-F", "out", "--long-help"}, "", " -F out --long-help \n"},
      {{"-F", "out", "--long-help"}, "args \"-C\"\n", " -F out --long-help -C\n"},
      // The words as typed, not as the option scan reorders them.
      {{"stray", "-F", "out", "--long-help"}, "", " stray -F out --long-help \n"},
  };
  for (const auto &c : cases) {
    std::string dir = e2e::fresh_dir("driver_banner");
    e2e::Result r = e2e::varnok(
        c.args,
        "package \"p\"\nversion \"1\"\n" + c.args_stmt + "option \"a\" a \"an option\" optional\n",
        dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string source = e2e::read_file(dir + "/out.c");
    EXPECT_NE(source.find("  " + std::string(VARNOK_BIN) + c.line), std::string::npos) << source;
  }
}

TEST(DriverModel, SetPackageAndVersionReachTheGeneratedHeader) {
  std::string dir = e2e::fresh_dir("driver_overrides");
  e2e::Result r =
      e2e::varnok({"--set-package", "other", "--set-version", "3"},
                  "package \"mine\"\nversion \"1\"\noption \"a\" a \"A\" optional\n", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  std::string header = e2e::read_file(dir + "/cmdline.h");
  EXPECT_NE(header.find("#define CMDLINE_PARSER_PACKAGE \"other\"\n"), std::string::npos);
  EXPECT_NE(header.find("#define CMDLINE_PARSER_VERSION \"3\"\n"), std::string::npos);
  EXPECT_EQ(header.find("\"mine\""), std::string::npos);
}

}  // namespace
