// Faults while writing: output files are replaced only when complete.
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

// While it lives, files written by the commands run are limited to `bytes`,
// and SIGXFSZ is ignored, so that a write beyond the limit fails instead of
// killing the writer.
class FileSizeLimit {
 public:
  // Commands run while the object lives are child processes, and these inherit both a resource
  // limit and an ignored signal across fork and exec, so changing this process is enough to reach
  // them.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_limit);
    old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_limit;
    // Just the soft limit moves. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler does, so there is no moment in which the low
    // limit is paired with a signal that would kill this process.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
  }

 private:
  rlimit old_limit;
  void (*old_handler)(int);
};

// In each case 40000 characters push one of the two outputs past the 16384 bytes allowed below.
// The long package name makes the header fail. The long purpose lets the header through and makes
// the source fail, and even then the older header must still be in place.
TEST(OutputFaults, FailedWriteLeavesTheOlderOutputs) {
  const std::string option = "option \"a\" a \"d\" optional\n";
  struct {
    const char *what;
    std::string description;
    std::string err;
  } cases[] = {
      {"header fails", "package \"" + std::string(40000, 'p') + "\"\nversion \"1\"\n" + option,
       "Error writing cmdline.h\n"},
      {"source fails",
       "package \"p\"\nversion \"1\"\npurpose \"" + std::string(40000, 'q') + "\"\n" + option,
       "Error writing cmdline.c\n"},
  };
  for (const auto &c : cases) {
    std::string dir = e2e::fresh_dir("output_faults_write");
    ASSERT_EQ(e2e::varnok({"-i", e2e::fixture("generator/basic.vnk")}, "", dir).status, 0);
    const std::string old_header = e2e::read_file(dir + "/cmdline.h");
    const std::string old_source = e2e::read_file(dir + "/cmdline.c");
    e2e::write_file(dir + "/new.vnk", c.description);

    e2e::Result r;
    {
      // The inner block ends the limit before the checks and the second run. The description is
      // itself longer than 16384 bytes, so it has to be written before the limit starts.
      FileSizeLimit limit(16384);
      r = e2e::varnok({"-i", "new.vnk"}, "", dir);
    }
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
    EXPECT_EQ(e2e::read_file(dir + "/cmdline.h"), old_header) << c.what;
    EXPECT_EQ(e2e::read_file(dir + "/cmdline.c"), old_source) << c.what;
    // ls -A also lists names that begin with a dot, so a temporary file left behind by the failed
    // run would show up here.
    EXPECT_EQ(e2e::run_shell("ls -A", "", dir).out, "cmdline.c\ncmdline.h\nnew.vnk\n") << c.what;

    // Without the limit the same description replaces both files.
    EXPECT_EQ(e2e::varnok({"-i", "new.vnk"}, "", dir).status, 0) << c.what;
    EXPECT_NE(e2e::read_file(dir + "/cmdline.h"), old_header) << c.what;
    EXPECT_NE(e2e::read_file(dir + "/cmdline.c"), old_source) << c.what;
  }
}

// A replaced file keeps its permission bits, and a symbolic link stays a
// link to the replaced file.
TEST(OutputFaults, ReplacingKeepsModesAndLinks) {
  std::string dir = e2e::fresh_dir("output_faults_replace");
  // The header starts out empty, so text found later in real/cmdline.h shows that the output went
  // through the link.
  e2e::run_shell(
      "mkdir real && : >real/cmdline.h && chmod 640 real/cmdline.h && "
      "ln -s real/cmdline.h cmdline.h",
      "", dir);
  ASSERT_EQ(e2e::varnok({"-i", e2e::fixture("generator/basic.vnk")}, "", dir).status, 0);
  // If a plain file had taken the place of the link, test -L would fail, stat would not run and
  // the output would be empty instead of 640.
  EXPECT_EQ(e2e::run_shell("test -L cmdline.h && stat -c %a real/cmdline.h", "", dir).out, "640\n");
  EXPECT_NE(e2e::read_file(dir + "/real/cmdline.h"), "");
  EXPECT_EQ(e2e::run_shell("ls -A . real", "", dir).out,
            ".:\ncmdline.c\ncmdline.h\nreal\n\nreal:\ncmdline.h\n");
}

// A header and a source file that would land on one file are refused before
// either is written: nothing in the directory changes.
TEST(OutputFaults, TwoOutputsOnOnePathAreRefused) {
  // The first message is for two paths that are spelt alike and names the path once. The second is
  // for paths that differ as text but lead to one file, and names both.
  const std::string one = "varnok: the header and the source file have one path: ";
  const std::string both = "varnok: the header ";
  const struct {
    const char *what;
    const char *setup;  // shell commands run in the fresh directory first
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"source extension h", "", {"-c", "h"}, one + "cmdline.h\n"},
      {"header extension c", "", {"-H", "c"}, one + "cmdline.c\n"},
      {"one extension for both", "", {"-c", "x", "-H", "x"}, one + "cmdline.x\n"},
      {"one directory for both",
       "mkdir out",
       {"--header-output-dir", "out", "--src-output-dir", "out", "-c", "h"},
       one + "out/cmdline.h\n"},
      {"the directory spelt with ./",
       "mkdir out",
       {"--header-output-dir", "out", "--src-output-dir", "./out", "-c", "h"},
       both + "out/cmdline.h and the source file ./out/cmdline.h are one file\n"},
      {"the directory through ..",
       "mkdir out",
       {"--header-output-dir", "out/..", "-c", "h"},
       both + "out/../cmdline.h and the source file cmdline.h are one file\n"},
      {"the directory through a link",
       "mkdir out && ln -s out link",
       {"--header-output-dir", "link", "--src-output-dir", "out", "-c", "h"},
       both + "link/cmdline.h and the source file out/cmdline.h are one file\n"},
      {"the source file a link to the header",
       "echo old >cmdline.h && ln -s cmdline.h cmdline.c",
       {},
       both + "cmdline.h and the source file cmdline.c are one file\n"},
  };
  for (const auto &c : cases) {
    const std::string dir = e2e::fresh_dir("output_faults_one_path");
    e2e::write_file(dir + "/in.vnk",
                    "package \"p\"\nversion \"1\"\noption \"a\" a \"d\" optional\n");
    if (*c.setup) e2e::run_shell(c.setup, "", dir);
    // The text of cmdline.h is part of the listing because names alone would not reveal an
    // overwritten file. This matters in the last case, where the header already holds "old";
    // elsewhere cat finds no file and its complaint is dropped.
    const std::string listing = "find . | sort && cat cmdline.h 2>/dev/null";
    const std::string before = e2e::run_shell(listing, "", dir).out;
    std::vector<std::string> args = {"-i", "in.vnk"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const e2e::Result r = e2e::varnok(args, "", dir);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
    EXPECT_EQ(e2e::run_shell(listing, "", dir).out, before) << c.what;
  }
}

// Every answer printed on standard output is checked once it is flushed.
TEST(OutputFaults, FailedStandardOutputEndsWithStatusOne) {
  const std::string basic = e2e::fixture("generator/basic.vnk");
  const std::vector<std::vector<std::string>> commands = {
      {"--help"},
      {"--detailed-help"},
      {"--version"},
      {"-i", basic, "--show-help"},
      {"-i", basic, "--show-full-help"},
      {"-i", basic, "--show-detailed-help"},
      {"-i", basic, "--show-version"},
  };
  // /dev/full can be opened but refuses every write for lack of space, while >&- starts the
  // command with descriptor 1 closed. Standard error is left alone in both, so the message can
  // still be compared.
  const struct {
    const char *redirect;
    const char *err;
  } sinks[] = {
      {">/dev/full", "varnok: error writing standard output: No space left on device\n"},
      {">&-", "varnok: error writing standard output: Bad file descriptor\n"},
  };
  for (const auto &args : commands) {
    for (const auto &sink : sinks) {
      const std::string cmd = e2e::sh_quote(VARNOK_BIN) + e2e::join_words(args);
      const std::string what = args.back() + " " + sink.redirect;
      e2e::Result r = e2e::run_shell(cmd + " " + sink.redirect);
      EXPECT_EQ(r.status, 1) << what;
      EXPECT_EQ(r.err, sink.err) << what;
    }
  }
}

}  // namespace
