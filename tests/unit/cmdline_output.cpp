// The tool's own command-line parser: saving a record, the help lines of the
// options, the required check and the parameter block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdline.h"

namespace {

// Each test keeps its parser record in a wrapper that zeroes it on construction and frees it on
// destruction, so the free meets null pointers, not garbage, when a test ends before any parse.
// The dump tests fill the record from a word list, have the parser write it to a stream or file,
// and compare the text. The help tests need only an initialised record, as they compare help
// strings. The last test sets the parameter block by hand and reuses one record, so it must free
// that record before each parse that initialises it again.
struct Record {
  varnok_args_info ai;
  Record() { std::memset(&ai, 0, sizeof ai); }
  ~Record() { cmdline_parser_free(&ai); }
};

// Takes the words by value because the parser wants writable `char *` arguments, which `&w[0]`
// supplies; they last only until this returns. The closing null pointer is not counted: {"varnok"}
// gives a count of 1 and two array entries.
int parse(varnok_args_info &ai, std::vector<std::string> words) {
  std::vector<char *> argv;
  for (auto &w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  return cmdline_parser((int)words.size(), argv.data(), &ai);
}

// Returns the dumped text and hands the dump's own result back through `rc`. The rewind is
// required between writing and reading the same stream.
std::string dump_text(varnok_args_info &ai, int &rc) {
  FILE *f = std::tmpfile();
  rc = cmdline_parser_dump(f, &ai);
  std::rewind(f);
  std::string text;
  // An int, so that EOF stays distinct from every byte value.
  int ch;
  while ((ch = std::fgetc(f)) != EOF) text += (char)ch;
  std::fclose(f);
  return text;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string read_file(const std::string &path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(CmdlineDump, GivenOptionsInTableOrder) {
  Record r;
  // The words are deliberately out of table order: `--set-package` comes first here and last in
  // the dump, and `-i` the reverse. Short forms come back as long names, `-g` as `gen-version`.
  ASSERT_EQ(
      parse(r.ai, {"varnok", "--set-package=p\"q", "-g", "--show-required", "-l", "-i", "in.vnk"}),
      0);
  int rc = -1;
  // options not given (func-name with its default, help...) are not written;
  // values are written as typed (between single quotes when they hold a
  // double quote), options without one by name alone
  EXPECT_EQ(dump_text(r.ai, rc),
            "input=\"in.vnk\"\n"
            "long-help\n"
            "show-required\n"
            "gen-version\n"
            "set-package='p\"q'\n");
  EXPECT_EQ(rc, 0);
}

TEST(CmdlineDump, FileSaveWritesTheDump) {
  Record r;
  ASSERT_EQ(parse(r.ai, {"varnok", "-F", "out", "--no-help"}), 0);
  std::string path = testing::TempDir() + "cmdline_save.txt";
  EXPECT_EQ(cmdline_parser_file_save(path.c_str(), &r.ai), 0);
  EXPECT_EQ(read_file(path), "file-name=\"out\"\nno-help\n");
  std::remove(path.c_str());
}

TEST(CmdlineDump, Failures) {
  Record r;
  ASSERT_EQ(parse(r.ai, {"varnok"}), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(cmdline_parser_dump(nullptr, &r.ai), EXIT_FAILURE);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "varnok: cannot dump options to stream\n");

  // Opening a file for writing does not create its parent directory, so this path fails to open.
  std::string bad = testing::TempDir() + "no-such-dir/saved";
  testing::internal::CaptureStderr();
  EXPECT_EQ(cmdline_parser_file_save(bad.c_str(), &r.ai), EXIT_FAILURE);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varnok: cannot open file for writing: " + bad + "\n");
}

TEST(CmdlineHelp, EachOptionPointsAtItsOwnLine) {
  Record r;
  cmdline_parser_init(&r.ai);
  const varnok_args_info &a = r.ai;
  struct {
    const char *long_name;
    char short_opt;
    const char *help;
  } rows[] = {
      {"help", 'h', a.help_help},
      {"detailed-help", 0, a.detailed_help_help},
      {"version", 'V', a.version_help},
      {"input", 'i', a.input_help},
      {"func-name", 'f', a.func_name_help},
      {"arg-struct-name", 'a', a.arg_struct_name_help},
      {"file-name", 'F', a.file_name_help},
      {"output-dir", 0, a.output_dir_help},
      {"header-output-dir", 0, a.header_output_dir_help},
      {"src-output-dir", 0, a.src_output_dir_help},
      {"c-extension", 'c', a.c_extension_help},
      {"header-extension", 'H', a.header_extension_help},
      {"long-help", 'l', a.long_help_help},
      {"default-optional", 0, a.default_optional_help},
      {"unamed-opts", 'u', a.unamed_opts_help},
      {"conf-parser", 'C', a.conf_parser_help},
      {"string-parser", 'S', a.string_parser_help},
      {"include-getopt", 'G', a.include_getopt_help},
      {"no-handle-help", 'n', a.no_handle_help_help},
      {"no-help", 0, a.no_help_help},
      {"no-handle-version", 'N', a.no_handle_version_help},
      {"no-version", 0, a.no_version_help},
      {"no-handle-error", 'e', a.no_handle_error_help},
      {"show-required", 0, a.show_required_help},
      {"strict-hidden", 0, a.strict_hidden_help},
      {"gen-version", 'g', a.gen_version_help},
      {"set-package", 0, a.set_package_help},
      {"set-version", 0, a.set_version_help},
      {"show-help", 0, a.show_help_help},
      {"show-full-help", 0, a.show_full_help_help},
      {"show-detailed-help", 0, a.show_detailed_help_help},
      {"show-version", 0, a.show_version_help},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.long_name);
    ASSERT_NE(row.help, nullptr);
    // Both forms are eight characters before the name, "  -h, --" or "      --", so the long names
    // line up.
    std::string prefix = row.short_opt ? std::string("  -") + row.short_opt + ", --" : "      --";
    prefix += row.long_name;
    std::string line = row.help;
    ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
    ASSERT_GT(line.size(), prefix.size());
    // The name must end here; otherwise a longer name starting with the same letters would pass.
    EXPECT_NE(std::string(" =[").find(line[prefix.size()]), std::string::npos) << line;
  }
}

TEST(CmdlineHelp, ShortHelpIsTheDetailedHelpWithoutDetails) {
  Record r;
  cmdline_parser_init(&r.ai);
  std::vector<std::string> expected;
  int n = 0;
  for (; varnok_args_info_detailed_help[n]; ++n) {
    std::string e = varnok_args_info_detailed_help[n];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (e.rfind("  \n", 0) != 0) expected.push_back(e);  // details begin so
  }
  // The fixed counts keep two empty tables from passing as equal. They differ by the 6 detail
  // entries skipped above, and change when the option description gains or loses entries.
  EXPECT_EQ(n, 43);
  std::vector<std::string> actual;
  for (int i = 0; varnok_args_info_help[i]; ++i) actual.push_back(varnok_args_info_help[i]);
  EXPECT_EQ(actual.size(), 37u);
  EXPECT_EQ(actual, expected);
}

TEST(CmdlineMisc, RequiredAndParameterBlock) {
  Record r;
  ASSERT_EQ(parse(r.ai, {"varnok"}), 0);
  EXPECT_EQ(cmdline_parser_required(&r.ai, "varnok"), 0);

  cmdline_parser_params *p = cmdline_parser_params_create();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->override, 0);
  EXPECT_EQ(p->initialize, 1);
  EXPECT_EQ(p->check_required, 1);
  EXPECT_EQ(p->check_ambiguity, 0);
  EXPECT_EQ(p->print_errors, 1);
  cmdline_parser_params_init(nullptr);  // ignored

  // print_errors off: a bad option fails quietly; check_ambiguity on: an
  // option already in the record counts as a repeat
  cmdline_parser_free(&r.ai);  // initialising does not release old strings
  p->print_errors = 0;
  // Arrays, not literals, because the parser's argument vector holds non-const pointers.
  char prog[] = "varnok", bad[] = "--bogus", opt[] = "-l";
  char *argv1[] = {prog, bad, nullptr};
  testing::internal::CaptureStderr();
  EXPECT_EQ(cmdline_parser_ext(2, argv1, &r.ai, p), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  cmdline_parser_free(&r.ai);

  char *argv2[] = {prog, opt, nullptr};
  ASSERT_EQ(cmdline_parser_ext(2, argv2, &r.ai, p), 0);
  // The record now keeps `-l` from the parse above, so the same words count as a repeat.
  // `print_errors` is still 0, yet the message is expected: that field does not silence this one.
  p->initialize = 0;
  p->check_ambiguity = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(cmdline_parser_ext(2, argv2, &r.ai, p), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varnok: `--long-help' (`-l') option given more than once\n");
  std::free(p);
}

}  // namespace
