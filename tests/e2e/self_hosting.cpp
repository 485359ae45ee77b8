// varnok's own parser, src/cmdline.c/h, is what varnok writes for its own
// description, src/varnok.vnk: the built tool is run exactly as the banner of
// src/cmdline.c records it, and its output must equal the committed pair byte
// for byte, as far as the generated sections reach.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

// ---- How far the check reaches ---------------------------------------------
// The one place to widen as sections land. A pending region is cut from both
// files before they are compared: the lines strictly between the line
// `from_line` and the next line `to_line`. Drop a region when the hook that
// fills it lands; move `source_reach_end` down when a source section lands.
// The check is complete when both lists are empty and `source_reach_end` and
// `source_tail_begin` are null (whole files).
struct Pending {
  const char *from_line;
  const char *to_line;
};

const std::vector<Pending> header_pending = {};

const std::vector<Pending> source_pending = {};

// Every section is generated: the files are compared whole.
const char *const source_reach_end = nullptr;
const char *const source_tail_begin = nullptr;
// -----------------------------------------------------------------------------

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size()) {
    std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// `text` without its pending regions, line by line; a region that cannot be
// found fails the test (it has landed: drop it from the list).
std::string without_pending(const std::string &text, const std::vector<Pending> &pending,
                            const std::string &what) {
  std::vector<std::string> lines = lines_of(text);
  for (const Pending &p : pending) {
    size_t from = 0;
    while (from < lines.size() && lines[from] != p.from_line) ++from;
    size_t to = from + 1;
    while (to < lines.size() && lines[to] != p.to_line) ++to;
    if (to >= lines.size()) {
      ADD_FAILURE() << what << ": no pending region from \"" << p.from_line << "\" to \""
                    << p.to_line << "\"";
      continue;
    }
    lines.erase(lines.begin() + from + 1, lines.begin() + to);
  }
  std::string joined;
  for (const std::string &l : lines) joined += l + "\n";
  return joined;
}

// `text` up to and including the first `end`, or all of it when `end` is null.
std::string reached_part(const std::string &text, const char *end, const std::string &what) {
  if (!end) return text;
  std::string::size_type at = text.find(end);
  if (at == std::string::npos) {
    ADD_FAILURE() << what << ": the end of the generated sections is missing";
    return text;
  }
  return text.substr(0, at + std::string(end).size());
}

// `text` from the first `begin` to its end, or nothing when `begin` is null.
std::string tail_part(const std::string &text, const char *begin, const std::string &what) {
  if (!begin) return "";
  std::string::size_type at = text.find(begin);
  if (at == std::string::npos) {
    ADD_FAILURE() << what << ": the generated closing sections are missing";
    return text;
  }
  return text.substr(at);
}

// The command line recorded in the banner of `source`: its fourth line,
// after the two blanks.
std::string banner_command(const std::string &source) {
  const std::vector<std::string> lines = lines_of(source);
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
  EXPECT_EQ(without_pending(out.header, header_pending, "generated header"),
            without_pending(e2e::read_file(src + "cmdline.h"), header_pending, "src/cmdline.h"));
  EXPECT_EQ(without_pending(reached_part(out.source, source_reach_end, "generated source"),
                            source_pending, "generated source"),
            without_pending(
                reached_part(e2e::read_file(src + "cmdline.c"), source_reach_end, "src/cmdline.c"),
                source_pending, "src/cmdline.c"));
  EXPECT_EQ(tail_part(out.source, source_tail_begin, "generated source"),
            tail_part(e2e::read_file(src + "cmdline.c"), source_tail_begin, "src/cmdline.c"));
}

}  // namespace
