// The run sequence when memory runs out: varnok's own main, built into this
// program under the name varnok_main, runs in a child process in which every
// allocation through operator new fails from the n-th one on. Whatever n is,
// the run ends with a report and status, never with an uncaught exception,
// and leaves no output file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

int varnok_main(int argc, char **argv);

namespace {

long long fail_from = 0;  // 0: allocations never fail
long long allocations = 0;

}  // namespace

void *operator new(std::size_t size) {
  if (fail_from && ++allocations >= fail_from) throw std::bad_alloc();
  if (void *p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t size) { return operator new(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}
void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

// The run's status and standard error (its standard output is dropped).
struct Outcome : e2e::Result {
  std::string files;  // what the run left in its directory
};

// Runs varnok with `args` in `dir`, allocations failing from the n-th on
// (never with n = 0); removes the output files afterwards.
Outcome run(long long n, const std::string &dir, const std::vector<std::string> &args) {
  const std::string err_path = dir + ".err";
  std::vector<std::string> words = {"varnok"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);

  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_WRONLY);
    if (err < 0 || null < 0 || chdir(dir.c_str()) != 0) _exit(99);
    dup2(err, 2);
    dup2(null, 1);
    fail_from = n;
    _exit(varnok_main(static_cast<int>(words.size()), argv.data()));
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  Outcome o;
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  o.err = e2e::read_file(err_path);
  o.files = e2e::run_shell("ls -A", "", dir).out;
  e2e::run_shell("rm -f cmdline.*", "", dir);
  return o;
}

// The smallest n with which the run succeeds: one more than the number of
// allocations a whole run makes (a failing run makes the same ones up to n).
long long allocations_of_a_run(const std::string &dir, const std::vector<std::string> &args) {
  long long ok = 1;
  for (Outcome o; (o = run(ok, dir, args)).status != 0; ok *= 2) {
    if (ok > (1LL << 40)) {
      ADD_FAILURE() << "no run succeeds: status " << o.status << "\n" << o.err;
      return 0;
    }
  }
  long long failing = ok / 2;
  while (ok - failing > 1) {
    long long mid = failing + (ok - failing) / 2;
    (run(mid, dir, args).status == 0 ? ok : failing) = mid;
  }
  return ok;
}

void expect_clean_failures(const std::vector<std::string> &args, const char *what) {
  const std::string dir = e2e::fresh_dir(std::string("out_of_memory_") + what);
  const long long total = allocations_of_a_run(dir, args);
  ASSERT_GT(total, 10) << what;

  // Spread over the whole run, and the last allocations, which belong to
  // the output.
  std::vector<long long> points = {total - 1, total - 2, total - 5};
  for (int k = 1; k < 20; ++k) points.push_back(total * k / 20);
  for (long long n : points) {
    Outcome o = run(n, dir, args);
    const bool reader =
        o.err.find("memory exhausted") != std::string::npos ||
        o.err.find("while reading the description: out of memory") != std::string::npos;
    if (!reader) {
      EXPECT_EQ(o.status, 2) << what << " n=" << n << "\n" << o.err;
      EXPECT_EQ(o.err, "varnok: out of memory\n") << what << " n=" << n;
    }
    EXPECT_EQ(o.files, "") << what << " n=" << n;
    if (n >= total - 5) {
      EXPECT_FALSE(reader) << what << " n=" << n;
    }
  }
}

TEST(OutOfMemory, GenerationEndsWithStatusTwoAndNoFile) {
  expect_clean_failures({"-i", e2e::fixture("reader/all_statements.vnk")}, "generation");
}

TEST(OutOfMemory, PreviewEndsWithStatusTwo) {
  expect_clean_failures({"-i", e2e::fixture("reader/all_statements.vnk"), "--show-detailed-help"},
                        "preview");
}

}  // namespace
