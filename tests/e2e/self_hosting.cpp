// varnok's own parser, src/cmdline.c/h, is what varnok writes for its own
// description, src/varnok.vnk: the built tool is run exactly as the banner of
// src/cmdline.c records it, and its output must equal the committed pair byte
// for byte.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

// The command line recorded in the banner of `source`: its fourth line,
// after the two blanks.
std::string banner_command(const std::string &source) {
  const std::vector<std::string> lines = e2e::split_lines(source);
  if (lines.size() < 4 || lines[3].compare(0, 2, "  ") != 0) return "";
  return lines[3].substr(2);
}

struct Output {
  std::string header, source;
};

// Runs the built tool as `varnok` from PATH in a scratch directory holding
// the description, with the banner's command line.
Output regenerate(const std::string &scratch) {
  const std::string committed = e2e::read_file(std::string(VARNOK_SRC_DIR) + "/src/cmdline.c");
  const std::string command = banner_command(committed);
  EXPECT_EQ(command.compare(0, 7, "varnok "), 0) << "banner line: " << command;
  const std::string dir = e2e::fresh_dir(scratch);
  e2e::run_shell("mkdir bin && ln -s " + e2e::sh_quote(VARNOK_BIN) + " bin/varnok && cp " +
                     e2e::sh_quote(e2e::own_description()) + " varnok.vnk",
                 "", dir);
  const e2e::Result r = e2e::run_shell("PATH=\"$PWD/bin:$PATH\"; export PATH; " + command, "", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return {e2e::read_file(dir + "/cmdline.h"), e2e::read_file(dir + "/cmdline.c")};
}

TEST(SelfHosting, OwnParserIsTheToolsOwnOutput) {
  const Output out = regenerate("self_hosting");
  const std::string src = std::string(VARNOK_SRC_DIR) + "/src/";
  EXPECT_EQ(out.header, e2e::read_file(src + "cmdline.h"));
  EXPECT_EQ(out.source, e2e::read_file(src + "cmdline.c"));
}

}  // namespace
