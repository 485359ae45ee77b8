// The configuration-file reader and the string parser of a generated source
// file, compiled on their own with a stub parsing function that prints the
// words it is given: every line form, message and limit of the reader, and
// the word splitting of the string parser.
#include <map>
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

// A directory name of this test's own: ctest runs the tests side by side.
std::string test_dir_name(const std::string &what) {
  return std::string("word_sections_") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + what;
}

// The word list, the long-option table that the reader looks names up in,
// and everything from the configuration-file parser to the end, of the
// source file that varnok writes for the fixture.
std::string word_sections(const std::string &source) {
  const std::string::size_type list = source.find("struct line_list\n{");
  const std::string::size_type list_end = source.find("\n}\n\n", source.find("free_cmd_list"));
  const std::string::size_type table = source.find("static struct option long_options[] = {");
  const std::string::size_type table_end = source.find("\n};\n", table);
  const std::string::size_type conf = source.find("#define ADDITIONAL_ERROR");
  for (std::string::size_type at : {list, list_end, table, table_end, conf})
    if (at == std::string::npos) return "";
  return source.substr(list, list_end + 4 - list) + source.substr(table, table_end + 4 - table) +
         "\n" + source.substr(conf);
}

// The stub built on the sections that varnok writes for the fixture.
struct Stub {
  std::string dir;
  std::string stub_c;  // the stub's source, quoted for the shell
  bool ok = false;

  // Builds `out` with `compiler` and `flags`; false (and a test failure) when
  // the compiler fails or warns.
  bool build(const std::string &compiler, const std::string &flags, const std::string &out) const {
    const std::string cmd =
        compiler + " -Wall -Wextra -Werror -I." + flags + " -o " + out + " " + stub_c;
    e2e::Result res = e2e::run_shell(cmd, "", dir);
    if (res.status == 0 && res.err.empty()) return true;
    ADD_FAILURE() << cmd << "\n" << res.out << res.err;
    return false;
  }
};

const Stub &stub() {
  static Stub s = [] {
    Stub r;
    r.dir = e2e::fresh_dir(test_dir_name("build"));
    r.stub_c = e2e::sh_quote(e2e::fixture("word_sections/stub.c"));
    e2e::Result gen = e2e::varnok(
        {"-i", e2e::fixture("word_sections/words.vnk"), "--conf-parser", "--string-parser",
         "--func-name=stub_parser", "--arg-struct-name=stub_args_info"},
        "", r.dir);
    if (gen.status != 0) {
      ADD_FAILURE() << gen.err;
      return r;
    }
    const std::string sections = word_sections(e2e::read_file(r.dir + "/cmdline.c"));
    if (sections.empty()) {
      ADD_FAILURE() << "no word list or configuration-file parser in cmdline.c";
      return r;
    }
    e2e::write_file(r.dir + "/sections.c", sections);
    e2e::write_pattern_header(r.dir);
    r.ok = true;
    return r;
  }();
  return s;
}

// The stub built in every sanitized mode of the generated programs; `flags`
// adds to the compiler's options. Empty when a build failed.
std::vector<std::string> stub_bins(const std::string &name, const std::string &flags = "") {
  const Stub &s = stub();
  std::vector<std::string> bins;
  for (const e2e::CompilerMode &m : e2e::compiler_modes()) {
    if (!m.sanitized) continue;
    const std::string bin = name + "_" + m.name;
    if (!s.ok || !s.build(m.command, flags, bin)) return {};
    bins.push_back(s.dir + "/" + bin);
  }
  return bins;
}

// Runs the sanitized stub `bin` with `args` (quoted for the shell) in `dir`;
// a sanitizer's report fails the test.
e2e::Result run_stub(const std::string &bin, const std::string &args, const std::string &dir = "") {
  e2e::Result r = e2e::run_shell(e2e::sanitizer_env() + e2e::sh_quote(bin) + " " + args, "", dir);
  EXPECT_FALSE(e2e::sanitizer_reported(r)) << bin << " " << args << "\n" << r.err;
  return r;
}

// What the stub prints for a successful parse of `words` (the program name
// first) with the parameters `params` and the additional text `extra`.
std::string parsed(const std::vector<std::string> &words, const std::string &extra,
                   const std::string &params = "0 1 1 0 1") {
  std::string out =
      "params " + params + "\nextra [" + extra + "]\nargc " + std::to_string(words.size()) + "\n";
  for (const auto &w : words) out += "[" + w + "]\n";
  return out + "result 0\n";
}

struct FileCase {
  const char *what;
  std::map<std::string, std::string> files;  // laid down before the run
  std::vector<std::string> words;            // after the program name; on success
  const char *err;                           // standard error; non-empty: the read fails
};

void run_file_cases(const std::vector<std::string> &bins, const std::vector<FileCase> &cases) {
  ASSERT_FALSE(bins.empty());
  for (const std::string &bin : bins)
    for (const FileCase &c : cases) {
      SCOPED_TRACE(bin);
      SCOPED_TRACE(c.what);
      const std::string dir = e2e::fresh_dir(test_dir_name("files"));
      for (const auto &f : c.files) e2e::write_file(dir + "/" + f.first, f.second);
      e2e::Result r = run_stub(bin, "file main.conf", dir);
      EXPECT_EQ(r.err, c.err);
      // The record is initialised before the file is read; the parse then
      // leaves it as it is.
      if (std::string(c.err).empty() || !c.words.empty()) {
        std::vector<std::string> words = {"pkg"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(r.out, "init\n" + parsed(words, " in configuration file main.conf", "0 0 1 0 1"));
        EXPECT_EQ(r.status, 0);
      } else {
        // The read failed: no parse, the record freed, the program ended.
        EXPECT_EQ(r.out, "init\nfreed\n");
        EXPECT_EQ(r.status, 1);
      }
    }
}

TEST(WordSections, EveryCompilerModeTakesTheText) {
  const Stub &s = stub();
  ASSERT_TRUE(s.ok);
  for (const e2e::CompilerMode &m : e2e::compiler_modes())
    EXPECT_TRUE(s.build(m.command, "", std::string("stub_") + m.name)) << m.name;
}

TEST(WordSections, ConfigurationLines) {
  const std::vector<std::string> all = stub_bins("stub");
  // One line each: the line, the word it gives.
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"name=value", "--name=value"},
      {"name = value", "--name=value"},
      {"name value", "--name=value"},
      {"name 'value'", "--name=value"},
      {"name 'a b' # note", "--name=a b"},
      {"name value#note", "--name=value"},
      {"name=", "--name="},
      {"name =  # nothing", "--name="},
      {"x 3", "-x3"},
      {"x=3", "-x3"},
      {"x", "-x"},
      {"name \"it's #1\"", "--name=it's #1"},
      {"name '\"q\"'", "--name=\"q\""},
      {"name ''", "--name="},
      {"name \"\"", "--name="},
      {"x ''", "-x"},
      {"l 3", "--l=3"},
      {"l", "--l"},
      {" \t name\tvalue \t\r", "--name=value"},
      {"name==v", "--name==v"},
      {"name a\\b", "--name=a\\b"},
  };
  std::vector<FileCase> cases;
  for (const auto &l : lines)
    cases.push_back({l.first.c_str(), {{"main.conf", l.first + "\n"}}, {l.second}, ""});
  // The letter of an option with a required argument, with an explicitly
  // empty value: the empty word after it is the argument.
  for (const char *line : {"n ''", "n \"\"", "n="})
    cases.push_back({line, {{"main.conf", std::string(line) + "\n"}}, {"-n", ""}, ""});
  cases.push_back({"n v", {{"main.conf", "n v\n"}}, {"-nv"}, ""});
  // A required argument is never taken from the next line.
  const std::string requires_name =
      "pkg:main.conf:1: option 'name' requires an argument in configuration file\n";
  const std::string requires_n =
      "pkg:main.conf:1: option 'n' requires an argument in configuration file\n";
  cases.push_back({"name", {{"main.conf", "name\nname v\n"}}, {}, requires_name.c_str()});
  cases.push_back({"n", {{"main.conf", "n\nname v\n"}}, {}, requires_n.c_str()});
  run_file_cases(all, cases);
}

TEST(WordSections, ConfigurationFiles) {
  const std::vector<std::string> all = stub_bins("stub");
  const std::string malformed = " malformed string in configuration file\n";
  run_file_cases(
      all, {
               {"comments, blank lines, CRLF, no final newline",
                {{"main.conf", "# comment\n\n   \n\t# indented comment\r\nname=1\r\n\r\nx 2"}},
                {"--name=1", "-x2"},
                ""},
               {"empty file", {{"main.conf", ""}}, {}, ""},
               {"include: words at its place, own line count",
                {{"main.conf", "a=1\ninclude inc.conf\nb=2\n"}, {"inc.conf", "\nc=3\nd 4\n"}},
                {"-a1", "-c3", "-d4", "-b2"},
                ""},
               {"include through quotes and an equals sign",
                {{"main.conf", "include = 'inc.conf' # here\n"}, {"inc.conf", "c"}},
                {"-c"},
                ""},
               {"include without a file name goes on",
                {{"main.conf", "a\ninclude\ninclude ''\nb\n"}},
                {"-a", "-b"},
                "pkg:main.conf:2: include requires a filename argument.\n"
                "pkg:main.conf:3: include requires a filename argument.\n"},
               {"errors count the lines of their own file",
                {{"main.conf", "a=1\ninclude inc.conf\nb 'x\n"}, {"inc.conf", "c=3\n\nd 'y\n"}},
                {},
                "pkg:inc.conf:3: unterminated string in configuration file\n"
                "pkg:main.conf:3: unterminated string in configuration file\n"},
               {"extra text after the value",
                {{"main.conf", "# c\nname value extra\n"}},
                {},
                ("pkg:main.conf:2:" + malformed).c_str()},
               {"a quote right after the value",
                {{"main.conf", "name value\"\n"}},
                {},
                ("pkg:main.conf:1:" + malformed).c_str()},
               {"text after the closing quote",
                {{"main.conf", "name 'a'b\n"}},
                {},
                ("pkg:main.conf:1:" + malformed).c_str()},
               {"no option name",
                {{"main.conf", "a\n  =v\n"}},
                {},
                ("pkg:main.conf:2:" + malformed).c_str()},
               {"unterminated quote",
                {{"main.conf", "name 'value\n"}},
                {},
                "pkg:main.conf:1: unterminated string in configuration file\n"},
               {"the first error stops the file",
                {{"main.conf", "=a\n=b\n"}},
                {},
                ("pkg:main.conf:1:" + malformed).c_str()},
               {"a failed include is not undone by a good one",
                {{"main.conf", "include missing.conf\ninclude inc.conf\n"}, {"inc.conf", "a\n"}},
                {},
                "pkg: Error opening configuration file 'missing.conf'\n"},
               {"a failed include, reading goes on",
                {{"main.conf", "include bad.conf\nname 'x\n"}, {"bad.conf", "=\n"}},
                {},
                ("pkg:bad.conf:1:" + malformed +
                 "pkg:main.conf:2: unterminated string in configuration file\n")
                    .c_str()},
               {"a file that includes itself",
                {{"main.conf", "a\ninclude main.conf\n"}},
                {},
                "pkg:main.conf:2: include nesting too deep in configuration file\n"},
               {"a directory cannot be read",
                {{"main.conf", "include .\n"}},
                {},
                "pkg: Error reading configuration file '.'\n"},
               {"a zero byte in a line",
                {{"main.conf", std::string("x 1\nname a\0b c\nx 1\n", 19)}},
                {},
                "pkg:main.conf:2: invalid NUL byte in configuration file\n"},
               {"a zero byte in a comment",
                {{"main.conf", std::string("# \0\n", 4)}},
                {},
                "pkg:main.conf:1: invalid NUL byte in configuration file\n"},
               {"an endless file of zero bytes",
                {{"main.conf", "include /dev/zero\n"}},
                {},
                "pkg:/dev/zero:1: invalid NUL byte in configuration file\n"},
           });
}

// Files f1 ... f16 each include the next; main.conf includes f1.
std::map<std::string, std::string> include_chain(const std::string &last) {
  std::map<std::string, std::string> files = {{"main.conf", "include f1\n"}};
  for (int i = 1; i < 16; ++i)
    files["f" + std::to_string(i)] = "include f" + std::to_string(i + 1) + "\n";
  files["f16"] = last;
  files["f17"] = "y\n";
  return files;
}

TEST(WordSections, IncludeNesting) {
  const std::vector<std::string> all = stub_bins("stub");
  run_file_cases(all, {
                          {"sixteen includes deep", include_chain("x\n"), {"-x"}, ""},
                          {"an include in a file sixteen deep",
                           include_chain("x\ninclude f17\n"),
                           {},
                           "pkg:f16:2: include nesting too deep in configuration file\n"},
                      });
}

TEST(WordSections, LineLength) {
  // This build reads lines of up to 15 characters before their end.
  const std::vector<std::string> all = stub_bins("stub_small", " -DCONFIG_FILE_LINE_SIZE=16");
  const std::string fits = "name=0123456789";  // 15 characters
  const std::string too_long = "# " + fits;    // 17
  run_file_cases(
      all,
      {
          {"a line that fills the buffer",
           {{"main.conf", fits + "\nx 1\n"}},
           {"--" + fits, "-x1"},
           ""},
          {"the same with CRLF", {{"main.conf", fits + "\r\nx 1\r\n"}}, {"--" + fits, "-x1"}, ""},
          {"the same at the end of the file",
           {{"main.conf", "x 1\n" + fits}},
           {"-x1", "--" + fits},
           ""},
          {"a line one character too long",
           {{"main.conf", "x 1\n" + fits + "6\n"}},
           {},
           "pkg:main.conf:2: Line too long in configuration file\n"},
          {"a comment too long",
           {{"main.conf", too_long + "\n"}},
           {},
           "pkg:main.conf:1: Line too long in configuration file\n"},
          {"a line one character too long before CRLF",
           {{"main.conf", fits + "6\r\n"}},
           {},
           "pkg:main.conf:1: Line too long in configuration file\n"},
      });
}

TEST(WordSections, EntryPoints) {
  const std::vector<std::string> all = stub_bins("stub");
  ASSERT_FALSE(all.empty());
  const std::string dir = e2e::fresh_dir(test_dir_name("files"));
  e2e::write_file(dir + "/a.conf", "name v\n");
  e2e::write_file(dir + "/fail.conf", "fail\n");
  for (const std::string &bin : all) {
    SCOPED_TRACE(bin);
    e2e::Result r = run_stub(bin, "oldfile a.conf", dir);
    EXPECT_EQ(r.out, parsed({"pkg", "--name=v"}, " in configuration file a.conf", "1 0 0 0 1"));
    // No parameter block: the defaults, the record initialised first.
    r = run_stub(bin, "nullfile a.conf", dir);
    EXPECT_EQ(r.out,
              "init\n" + parsed({"pkg", "--name=v"}, " in configuration file a.conf", "0 0 1 0 1"));
    // A failed parse frees the record and ends the program.
    r = run_stub(bin, "file fail.conf", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(r.out.size() - 6), "freed\n");
    r = run_stub(bin, "string2 '-a b' prog", dir);
    EXPECT_EQ(r.out, parsed({"prog", "-a", "b"}, "(null)", "1 0 0 0 1"));
  }
}

TEST(WordSections, StringWords) {
  const std::vector<std::string> all = stub_bins("stub");
  ASSERT_FALSE(all.empty());
  struct Case {
    const char *cmdline;  // "@null": a null pointer
    const char *prog;
    std::vector<std::string> words;  // the vector the parse receives
  };
  const std::vector<Case> cases = {
      {"a  b\t\tc", "p", {"p", "a", "b", "c"}},
      {"  \t a b", "p", {"p", "a", "b"}},
      {"a b \t ", "p", {"p", "a", "b"}},
      {"--name=v", "p", {"p", "--name=v"}},
      {"a 'b c' \"d\\e\"", "p", {"p", "a", "'b", "c'", "\"d\\e\""}},
      {"a\nb\rc", "p", {"p", "a\nb\rc"}},
      {"", "p", {"p"}},
      {"@null", "p", {"p"}},
      {"a b", "@null", {"a", "b"}},
      {"", "@null", {"pkg"}},
      {" \t ", "@null", {"pkg"}},
      {"@null", "@null", {"pkg"}},
  };
  for (const std::string &bin : all)
    for (const Case &c : cases) {
      SCOPED_TRACE(bin);
      SCOPED_TRACE(c.cmdline);
      SCOPED_TRACE(c.prog);
      e2e::Result r =
          run_stub(bin, "string " + e2e::sh_quote(c.cmdline) + " " + e2e::sh_quote(c.prog));
      EXPECT_EQ(r.out, parsed(c.words, "(null)"));
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.status, 0);
    }
}

}  // namespace
