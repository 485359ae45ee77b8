// The embedded getopt_long (the text custom_getopt_gen_gen_class prints)
// against the C library's: one harness built on each, one table of scans,
// every result compared. Then the messages of the embedded one.
#include <sstream>

#include "e2e/program_harness.h"
#include "skels/custom_getopt_gen.h"

namespace {

// Where the harness binaries of one process live. The paths are filled in whether or not the
// commands succeeded, so a test must check ok before it runs one of them.
struct Builds {
  std::string dir;
  std::string system_bin;                  // on the C library's getopt_long
  std::vector<std::string> embedded_bins;  // on the embedded one, one per compiler mode
  bool ok = false;
};

// Builds the harness once on the C library's getopt_long and once per
// compiler mode on the embedded text, warnings being errors.
const Builds &builds() {
  // The lambda runs on the first call in a process and later calls share its result, so the
  // compilers are started once. It returns a value, which rules out gtest's ASSERT macros inside;
  // failures are recorded with ADD_FAILURE and carried out through ok.
  static Builds b = [] {
    Builds r;
    // ctest runs each test in a process of its own, at the same time.
    r.dir = e2e::fresh_dir(std::string("getopt_differential_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream text;
    custom_getopt_gen_gen_class().generate_custom_getopt_gen(text, 0);
    // Goes into the directory the compilers run in, which the embedded builds put on their include
    // path with -I.
    e2e::write_file(r.dir + "/custom_getopt.c", text.str());
    const std::string harness = e2e::sh_quote(e2e::fixture("getopt/harness.c"));
    const std::string warn = " -Wall -Wextra -Werror";
    r.ok = true;
    // A failing command clears ok and so stops the callers at their ASSERT_TRUE. A command that
    // succeeds but writes to standard error only marks the test as failed, and the scans still
    // run.
    auto build = [&](const std::string &cmd) {
      e2e::Result res = e2e::run_shell(cmd, "", r.dir);
      if (res.status != 0) {
        ADD_FAILURE() << cmd << "\n" << res.out << res.err;
        r.ok = false;
      } else if (!res.err.empty()) {
        ADD_FAILURE() << cmd << " warned:\n" << res.err;
      }
    };
    build("gcc -std=gnu99" + warn + " -o system " + harness);
    r.system_bin = r.dir + "/system";
    // Every mode of the generated programs, the sanitized one included.
    for (const e2e::CompilerMode &m : e2e::compiler_modes()) {
      build(std::string(m.command) + warn + " -DEMBEDDED_GETOPT -I. -o embedded_" + m.name + " " +
            harness);
      // The order follows compiler_modes(), on which the test that picks embedded_bins[1] depends.
      r.embedded_bins.push_back(r.dir + "/embedded_" + m.name);
    }
    return r;
  }();
  return b;
}

std::string command(const std::string &bin, int opterr, const std::string &optstring,
                    const std::vector<std::string> &words, bool posixly_correct = false) {
  // POSIXLY_CORRECT makes the C library's getopt_long stop at the first non-option, so a value
  // inherited from the environment would change the system results. It is therefore set or removed
  // explicitly.
  const std::string env = posixly_correct ? "env POSIXLY_CORRECT=1 " : "env -u POSIXLY_CORRECT ";
  return e2e::sanitizer_env() + env + e2e::sh_quote(bin) + " " + std::to_string(opterr) + " " +
         e2e::sh_quote(optstring) + e2e::join_words(words);
}

e2e::Result run(const std::string &bin, int opterr, const std::string &optstring,
                const std::vector<std::string> &words, bool posixly_correct = false) {
  e2e::Result r = e2e::run_shell(command(bin, opterr, optstring, words, posixly_correct));
  // An EXPECT lets the result still reach the caller, while a sanitizer report fails the test even
  // where the caller compares only standard output.
  EXPECT_FALSE(e2e::sanitizer_reported(r)) << bin << "\n" << r.err;
  return r;
}

struct Scan {
  const char *what;
  const char *optstring;
  std::vector<std::string> words;
};

// Short options: x, y, z without argument, b with a required one, o with an
// optional one. The long table is the harness's (alpha, beta/bell, gamma,
// long/longer, color/colour, the flag entries, delta).
const char *const kShort = "xyzb:o::";

// No expected output stands here: the system build supplies it, so a new scan needs only a title,
// a short option string and its words. run_table returns its outputs in this order, and they are
// matched to the entries by index.
const std::vector<Scan> kScans = {
    {"permutation", "x", {"a", "-x", "b", "--long=v", "c"}},
    {"permutation of several blocks",
     kShort,
     {"n1", "n2", "-x", "n3", "-y", "-z", "n4", "n5", "-b", "v", "n6"}},
    {"no options at all", kShort, {"a", "b"}},
    {"empty vector", kShort, {}},
    {"double dash ends the options", kShort, {"a", "-x", "--", "-y", "b"}},
    {"double dash first", kShort, {"--", "-x", "a"}},
    {"double dash after options only", kShort, {"-x", "--", "-y"}},
    {"double dash last", kShort, {"a", "-x", "--"}},
    {"lone dash is a non-option", kShort, {"-x", "-", "-y"}},
    {"cluster", kShort, {"-xyz"}},
    {"cluster ending in a required argument", kShort, {"-xbval", "-xy"}},
    {"cluster with the argument in the next element", kShort, {"-xb", "val", "rest"}},
    {"cluster with an optional argument", kShort, {"-xoval", "-xo", "next"}},
    {"short required argument attached and apart", kShort, {"-bone", "-b", "two", "-b", "-x"}},
    {"short required argument missing at the end", kShort, {"a", "-b"}},
    {"cluster missing its argument at the end", kShort, {"-xb"}},
    {"short optional argument only attached", kShort, {"-o", "val", "-oval"}},
    {"long required argument in every form",
     kShort,
     {"--beta=one", "--beta", "two", "--beta=", "x"}},
    {"long required argument missing at the end", kShort, {"a", "--beta"}},
    {"long optional argument only after =", kShort, {"--gamma=v", "--gamma", "w", "--gamma="}},
    {"argument to a long option without one", kShort, {"--alpha=v", "-x"}},
    {"unknown short options", kShort, {"-q", "-xqy", "-:", "-x"}},
    {"unknown long options", kShort, {"--nosuch", "--nosuch=v", "a", "-x"}},
    {"unique abbreviation", kShort, {"--al", "--gam=v", "--del"}},
    {"ambiguous abbreviation: has_arg differs", kShort, {"--be", "v", "-x"}},
    {"ambiguous abbreviation: val differs", kShort, {"--verb", "-x"}},
    {"ambiguous abbreviation: flag differs", kShort, {"--quiet", "-x"}},
    {"ambiguous abbreviation with an argument", kShort, {"--lon=v"}},
    {"equal twins take the first", kShort, {"--col", "red", "--colo=blue", "--twin"}},
    {"exact name over a longer one", kShort, {"--long", "v", "--longer", "--long=w"}},
    {"empty long name", kShort, {"--=v", "-x"}},
    {"flag entries", kShort, {"--verbose", "--quiet-two", "--verbatim", "--twin-b"}},
    {"long option without a short letter", kShort, {"--delta", "a"}},
    {"leading colon: missing short argument", ":xb:", {"-x", "-b"}},
    {"leading colon: missing long argument", ":xb:", {"--beta"}},
    {"leading colon: unknown options", ":xb:", {"-q", "--nosuch", "--alpha=v"}},
    {"restart on a new vector", kShort, {"a", "-x", "b", "@@", "-y", "c", "-bv"}},
    {"restart on the same words", kShort, {"a", "-xb", "v", "c", "@@", "a", "-xb", "v", "c"}},
};

// Runs every scan of the table with one binary in one shell (opterr 0) and
// returns the output of each; standard error goes to `err`.
std::vector<std::string> run_table(const std::string &bin, std::string &err) {
  // Must differ from every line the harness prints, or the output of one scan would be cut in two
  // and the later indices would shift.
  const std::string marker = "@@ next scan @@";
  std::string script;
  // The semicolon echoes the marker whatever status the scan ends with, so a failing scan keeps
  // its slot, if only an empty one.
  for (const Scan &s : kScans)
    script += command(bin, 0, s.optstring, s.words) + "; echo '" + marker + "'\n";
  e2e::Result r = e2e::run_shell("sh", script);
  err = r.err;
  std::vector<std::string> outs;
  std::istringstream in(r.out);
  std::string line, current;
  // A block is stored when its marker arrives, and text after the last marker is dropped. A shell
  // that stops early thus yields fewer blocks than kScans has entries, which the size checks of
  // the caller catch.
  while (std::getline(in, line)) {
    if (line == marker) {
      outs.push_back(current);
      current.clear();
    } else {
      current += line + "\n";
    }
  }
  return outs;
}

TEST(GetoptDifferential, EveryScanMatchesTheCLibrary) {
  const Builds &b = builds();
  ASSERT_TRUE(b.ok);
  std::string err;
  const std::vector<std::string> want = run_table(b.system_bin, err);
  ASSERT_EQ(want.size(), kScans.size()) << err;
  for (const std::string &bin : b.embedded_bins) {
    SCOPED_TRACE(bin);
    const std::vector<std::string> got = run_table(bin, err);
    // The scans run with opterr 0, so anything on standard error is a failure. run_table does not
    // go through run(), which has its own sanitizer check.
    EXPECT_EQ(err, "");
    ASSERT_EQ(got.size(), kScans.size());
    for (size_t i = 0; i < kScans.size(); ++i) EXPECT_EQ(got[i], want[i]) << kScans[i].what;
  }
}

TEST(GetoptDifferential, EmbeddedScanPermutesUnderPosixlyCorrect) {
  const Builds &b = builds();
  ASSERT_TRUE(b.ok);
  const std::vector<std::string> words = {"a", "-x", "b", "--long=v", "c"};
  e2e::Result want = run(b.system_bin, 0, "x", words);
  // Only this run has the variable set, so equal outputs mean that the embedded scan ignores it.
  // Index 1 needs at least two compiler modes.
  e2e::Result got = run(b.embedded_bins[1], 0, "x", words, true);
  EXPECT_EQ(got.out, want.out);
  // Equality would also hold if neither side permuted, so the final order is spelled out: both
  // options move ahead of a, b and c, which keep their order.
  EXPECT_NE(got.out.find("argv: [prog] [-x] [--long=v] [a] [b] [c]\n"), std::string::npos)
      << got.out;
}

TEST(GetoptDifferential, EmbeddedMessages) {
  const Builds &b = builds();
  ASSERT_TRUE(b.ok);
  struct Case {
    std::vector<std::string> words;
    const char *message;
  };
  // The name in a message is not always the typed one: --al=v is reported under the full name
  // `--alpha', --bet as typed, and --nosuch=v with its value. In -xqy only q is unknown, so a
  // single message is expected.
  const std::vector<Case> cases = {
      {{"--be"}, "prog: option `--be' is ambiguous\n"},
      {{"--alpha=v"}, "prog: option `--alpha' doesn't allow an argument\n"},
      {{"--al=v"}, "prog: option `--alpha' doesn't allow an argument\n"},
      {{"--beta"}, "prog: option `--beta' requires an argument\n"},
      {{"--bet"}, "prog: option `--bet' requires an argument\n"},
      {{"--nosuch=v"}, "prog: unrecognized option `--nosuch=v'\n"},
      {{"-xqy"}, "prog: invalid option -- q\n"},
      {{"-x", "-b"}, "prog: option requires an argument -- b\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    for (const std::string &bin : b.embedded_bins) {
      SCOPED_TRACE(bin);
      e2e::Result loud = run(bin, 1, kShort, c.words);
      EXPECT_EQ(loud.err, c.message);
      // The results do not depend on the messages; a leading ":" silences them.
      e2e::Result quiet = run(bin, 0, kShort, c.words);
      EXPECT_EQ(loud.out, quiet.out);
      // Only standard error is compared here: with a leading colon getopt_long returns ':' instead
      // of '?' for a missing argument, so the results may differ.
      EXPECT_EQ(run(bin, 1, std::string(":") + kShort, c.words).err, "");
    }
  }
}

}  // namespace
