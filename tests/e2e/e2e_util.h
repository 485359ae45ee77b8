// Helpers for end-to-end tests: run the varnok binary (or any command) with a
// given standard input, capture standard output, standard error and the exit
// status, and compile generated C code with the system compiler.
#ifndef VARNOK_TESTS_E2E_UTIL_H
#define VARNOK_TESTS_E2E_UTIL_H

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

struct Result {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;
  std::string err;
};

inline std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void write_file(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline bool file_exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Single-quote a word for /bin/sh.
inline std::string sh_quote(const std::string &s) {
  std::string r = "'";
  for (char c : s) {
    if (c == '\'')
      r += "'\\''";
    else
      r += c;
  }
  return r + "'";
}

// `words` quoted for /bin/sh, each after a blank: a command line's tail.
inline std::string join_words(const std::vector<std::string> &words) {
  std::string s;
  for (const std::string &w : words) s += " " + sh_quote(w);
  return s;
}

// The lines of `text`, without their newlines; a last line without one counts.
inline std::vector<std::string> split_lines(const std::string &text) {
  std::vector<std::string> res;
  std::string::size_type start = 0, nl;
  while ((nl = text.find('\n', start)) != std::string::npos) {
    res.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  if (start < text.size()) res.push_back(text.substr(start));
  return res;
}

// A fresh, empty directory for one test, under the build tree.
inline std::string fresh_dir(const std::string &name) {
  std::string base = VARNOK_WORK_DIR;
  std::string cmd = "mkdir -p " + sh_quote(base) + " && rm -rf " + sh_quote(base + "/" + name) +
                    " && mkdir -p " + sh_quote(base + "/" + name);
  if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot create " << name;
  return base + "/" + name;
}

// Run a shell command line in directory `dir` with `input` on standard input.
inline Result run_shell(const std::string &cmdline, const std::string &input = "",
                        const std::string &dir = "") {
  static int counter = 0;
  std::string tmp = std::string(VARNOK_WORK_DIR) + "/io." + std::to_string(getpid()) + "." +
                    std::to_string(counter++);
  std::system(("mkdir -p " + sh_quote(VARNOK_WORK_DIR)).c_str());
  write_file(tmp + ".in", input);
  std::string full = "(";
  if (!dir.empty()) full += "cd " + sh_quote(dir) + " && ";
  full += cmdline + ") <" + sh_quote(tmp + ".in") + " >" + sh_quote(tmp + ".out") + " 2>" +
          sh_quote(tmp + ".err");
  int raw = std::system(full.c_str());
  Result r;
  if (WIFEXITED(raw))
    r.status = WEXITSTATUS(raw);
  else if (WIFSIGNALED(raw))
    r.status = 128 + WTERMSIG(raw);
  r.out = read_file(tmp + ".out");
  r.err = read_file(tmp + ".err");
  std::remove((tmp + ".in").c_str());
  std::remove((tmp + ".out").c_str());
  std::remove((tmp + ".err").c_str());
  return r;
}

// Run varnok with the given arguments (each one word).
inline Result varnok(const std::vector<std::string> &args, const std::string &input = "",
                     const std::string &dir = "") {
  return run_shell(sh_quote(VARNOK_BIN) + join_words(args), input, dir);
}

inline std::string fixture(const std::string &name) {
  return std::string(VARNOK_TEST_DIR) + "/e2e/fixtures/" + name;
}

// Lays down pattern.h in `dir`: test mains include it to fill their records
// with a byte pattern before the first call (see the header).
inline void write_pattern_header(const std::string &dir) {
  write_file(dir + "/pattern.h", read_file(fixture("pattern.h")));
}

// The status a sanitizer's report ends a program with.
const int sanitizer_status = 86;

// Shell assignments that run a sanitized program so that any report of
// AddressSanitizer, LeakSanitizer, UBSan or MemorySanitizer ends it with
// `sanitizer_status`, whatever status the program itself would give.
inline std::string sanitizer_env() {
  const std::string exit = ":exitcode=" + std::to_string(sanitizer_status);
  return "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0" + exit + " LSAN_OPTIONS=" + exit.substr(1) +
         " UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1" + exit +
         " MSAN_OPTIONS=halt_on_error=1:abort_on_error=0" + exit +
         "; export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS MSAN_OPTIONS; ";
}

// Whether `r`, the run of a sanitized program, holds a sanitizer's report.
inline bool sanitizer_reported(const Result &r) {
  for (const char *mark :
       {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "MemorySanitizer:", "runtime error: "})
    if (r.err.find(mark) != std::string::npos) return true;
  return r.status == sanitizer_status;
}

// The description of varnok's own options, from which src/cmdline.c/h come.
inline std::string own_description() { return std::string(VARNOK_SRC_DIR) + "/src/varnok.vnk"; }

// Compile C sources in `dir` into `dir/prog`; returns the compiler's output
// (empty on a clean compile) and sets `ok`.
inline std::string compile_c(const std::string &dir, const std::vector<std::string> &sources,
                             bool &ok, const std::string &extra = "", bool as_cxx = false) {
  std::string cmd =
      as_cxx ? std::string(VARNOK_CXX) + " -x c++" : std::string(VARNOK_CC) + " -std=c99";
  cmd += " -Wall -Wextra -o prog";
  for (const auto &s : sources) cmd += " " + sh_quote(s);
  if (!extra.empty()) cmd += " " + extra;
  Result r = run_shell(cmd, "", dir);
  ok = r.status == 0;
  return r.out + r.err;
}

}  // namespace e2e

#endif
