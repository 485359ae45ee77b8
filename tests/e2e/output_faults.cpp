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
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_limit);
    old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_limit;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
  }

 private:
  rlimit old_limit;
  void (*old_handler)(int);
};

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
      FileSizeLimit limit(16384);
      r = e2e::varnok({"-i", "new.vnk"}, "", dir);
    }
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
    EXPECT_EQ(e2e::read_file(dir + "/cmdline.h"), old_header) << c.what;
    EXPECT_EQ(e2e::read_file(dir + "/cmdline.c"), old_source) << c.what;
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
  e2e::run_shell(
      "mkdir real && : >real/cmdline.h && chmod 640 real/cmdline.h && "
      "ln -s real/cmdline.h cmdline.h",
      "", dir);
  ASSERT_EQ(e2e::varnok({"-i", e2e::fixture("generator/basic.vnk")}, "", dir).status, 0);
  EXPECT_EQ(e2e::run_shell("test -L cmdline.h && stat -c %a real/cmdline.h", "", dir).out, "640\n");
  EXPECT_NE(e2e::read_file(dir + "/real/cmdline.h"), "");
  EXPECT_EQ(e2e::run_shell("ls -A . real", "", dir).out,
            ".:\ncmdline.c\ncmdline.h\nreal\n\nreal:\ncmdline.h\n");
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
