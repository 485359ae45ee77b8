// The harness for generated programs: varnok writes a parser from a
// description and generation flags, a small C main is linked with it, the
// program is compiled in every compiler mode (and twice with sanitizers:
// AddressSanitizer with UBSan, and MemorySanitizer) and run on a table of
// rows, each compared exactly; any sanitizer report fails its row.
//
//   const e2e::Program program = {
//       "my_case",                                   // work directory name
//       R"(option "out" o "Output" string optional)", // the description
//       {"--long-help"},                             // generation flags
//       main_c,                                      // the C main of the program
//   };
//   const std::vector<e2e::Row> rows = {
//       // name, argv after the program name, status, stdout, stderr
//       {"no options", {}, 0, "", ""},
//       {"unknown", {"-x"}, 1, "", "prog: invalid option -- 'x'\n"},
//       // optional: standard input, then files laid down before the run
//       {"config", {"--conf=a.conf"}, 0, "out=x\n", "", "", {{"a.conf", "out \"x\"\n"}}},
//   };
//   TEST(MyPrograms, Something) { e2e::check_program(program, rows); }
//
// The program is run as `prog` (found on PATH), so its messages begin with
// "prog"; set `command` to build and run it under another name. Each row
// runs in a fresh directory, the program's main having filled its records
// with FILL from "pattern.h" before the first call. A program with
// `compile_only` set is compiled as a translation unit and not run. The C99
// build adds -pedantic, and so does the C89 build unless the program has
// modes (`has_modes`: its description holds a modeoption).
#ifndef VARNOK_TESTS_PROGRAM_HARNESS_H
#define VARNOK_TESTS_PROGRAM_HARNESS_H

#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_util.h"

namespace e2e {

// A main that calls the generated file's static functions begins with this
// line; such a main is compiled alone (see `main_includes_source`).
const char *const source_include = "#include \"cmdline.c\"\n";

// Where a mode holds the code to its standard alone (-pedantic): the
// generated code promises C99 everywhere, and C89 where no option belongs to
// a mode (the mode checks' arrays are initialised from counters, as C99
// allows).
enum Pedantic { never_pedantic, always_pedantic, pedantic_without_modes };

// One way of compiling the generated C.
struct CompilerMode {
  const char *name;     // also the directory of its build
  const char *command;  // compiler and language options
  bool sanitized;       // run so that any sanitizer report fails the row
  Pedantic pedantic;
};

inline const std::vector<CompilerMode> &compiler_modes() {
  static const std::vector<CompilerMode> modes = {
      {"gcc-c89", "gcc -std=c89", false, pedantic_without_modes},
      {"gcc-c99", "gcc -std=c99", false, always_pedantic},
      {"clang-c11", "clang -std=c11", false, never_pedantic},
      {"gxx", "g++ -x c++", false, never_pedantic},
      {"sanitize",
       "gcc -std=c99 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined"
       " -fno-omit-frame-pointer",
       true, never_pedantic},
      {"msan",
       "clang -std=c11 -g -fsanitize=memory -fsanitize-memory-track-origins"
       " -fsanitize-memory-param-retval -fno-omit-frame-pointer",
       true, never_pedantic},
  };
  return modes;
}

struct Program {
  Program(std::string name_, std::string description_, std::vector<std::string> flags_,
          std::string main_c_, bool compile_only_ = false)
      : name(std::move(name_)),
        description(std::move(description_)),
        flags(std::move(flags_)),
        main_c(std::move(main_c_)),
        compile_only(compile_only_),
        main_includes_source(
            main_c.compare(0, std::string(source_include).size(), source_include) == 0),
        has_modes(description.find("modeoption") != std::string::npos) {}
  std::string name;                // work directory: build/tests/work/programs/<name>
  std::string description;         // the .vnk text
  std::vector<std::string> flags;  // varnok's generation flags
  std::string main_c;              // main.c, linked with the generated cmdline.c
  bool compile_only = false;       // compile as a translation unit, run nothing
  bool main_includes_source;       // main.c begins with source_include: compile it alone
  bool has_modes;                  // the description has a modeoption: C89 builds not pedantic
  std::string cflags;              // more compiler options, such as -DHAVE_LONG_LONG
  std::string command = "prog";    // the program's file name, found on PATH when run
};

struct Row {
  Row(std::string name_, std::vector<std::string> args_, int status_, std::string out_,
      std::string err_, std::string input_ = "",
      std::vector<std::pair<std::string, std::string>> files_ = {})
      : name(std::move(name_)),
        args(std::move(args_)),
        status(status_),
        out(std::move(out_)),
        err(std::move(err_)),
        input(std::move(input_)),
        files(std::move(files_)) {}
  std::string name;
  std::vector<std::string> args;  // argv after the program name
  int status;
  std::string out;
  std::string err;
  std::string input;                                       // standard input
  std::vector<std::pair<std::string, std::string>> files;  // path, content
};

// What the tool previews for `description` with `flags` and `show` (such as
// --show-help), run in the work directory previews/<name>.
inline std::string preview(const std::string &name, const std::string &description,
                           std::vector<std::string> flags, const std::string &show) {
  const std::string dir = fresh_dir("previews/" + name);
  write_file(dir + "/input.vnk", description);
  flags.insert(flags.begin(), {"-i", "input.vnk", show});
  const Result r = varnok(flags, "", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// Builds `program` in every compiler mode (the compilers run in parallel),
// expecting no warning at all, then runs every row on
// every build. Failures name the mode and the row.
inline void check_program(const Program &program, const std::vector<Row> &rows) {
  const std::string dir = fresh_dir("programs/" + program.name);
  write_file(dir + "/input.vnk", program.description);
  std::vector<std::string> args = {"-i", "input.vnk"};
  args.insert(args.end(), program.flags.begin(), program.flags.end());
  const Result gen = varnok(args, "", dir);
  ASSERT_EQ(gen.status, 0) << "varnok" << join_words(args) << "\n" << gen.err;
  write_file(dir + "/main.c", program.main_c);
  write_pattern_header(dir);

  // One shell line compiles all modes at once; each leaves its compiler's
  // output and status in its own directory.
  const std::string warnings = " -Wall -Wextra -Werror";
  std::string script = "(";
  const std::string sources = program.main_includes_source ? " main.c" : " cmdline.c main.c";
  const std::string unit = program.main_includes_source ? " main.c" : " cmdline.c";
  for (const CompilerMode &m : compiler_modes()) {
    const std::string out = sh_quote(std::string(m.name));
    std::string cmd = std::string(m.command) + warnings + " -I.";
    if (m.pedantic == always_pedantic) cmd += " -pedantic";
    if (m.pedantic == pedantic_without_modes && !program.has_modes) {
      cmd += " -pedantic";
      // long long, which C89 lacks, is there when the program asks for it.
      if (program.cflags.find("HAVE_LONG_LONG") != std::string::npos) cmd += " -Wno-long-long";
    }
    if (!program.cflags.empty()) cmd += " " + program.cflags;
    if (program.compile_only)
      cmd += " -c" + unit + " -o " + out + "/cmdline.o";
    else
      cmd += " -o " + out + "/" + program.command + sources;
    script += "(mkdir -p " + out + " && " + cmd + " >" + out + "/cc.log 2>&1; echo $? >" + out +
              "/cc.status) & ";
  }
  script += "wait)";
  run_shell(script, "", dir);

  for (const CompilerMode &m : compiler_modes()) {
    const std::string build = dir + "/" + m.name;
    const std::string log = read_file(build + "/cc.log");
    EXPECT_EQ(read_file(build + "/cc.status"), "0\n") << m.name << "\n" << log;
    EXPECT_EQ(log, "") << m.name;
    if (program.compile_only || !file_exists(build + "/" + program.command)) continue;

    for (const Row &row : rows) {
      const std::string run_dir = build + "/run";
      run_shell("rm -rf " + sh_quote(run_dir) + " && mkdir " + sh_quote(run_dir));
      for (const auto &f : row.files) {
        const std::string path = run_dir + "/" + f.first;
        run_shell("mkdir -p \"$(dirname " + sh_quote(path) + ")\"");
        write_file(path, f.second);
      }
      std::string env = "PATH=" + sh_quote(build) + ":\"$PATH\"; export PATH; ";
      if (m.sanitized) env += sanitizer_env();
      const Result r = run_shell(env + program.command + join_words(row.args), row.input, run_dir);
      const std::string where = std::string(m.name) + ", row \"" + row.name + "\"";
      if (m.sanitized && sanitizer_reported(r)) {
        ADD_FAILURE() << where << ": sanitizer report, status " << r.status << "\n" << r.err;
        continue;
      }
      EXPECT_EQ(r.status, row.status) << where << "\n" << r.err;
      EXPECT_EQ(r.out, row.out) << where;
      EXPECT_EQ(r.err, row.err) << where;
    }
  }
}

}  // namespace e2e

#endif
