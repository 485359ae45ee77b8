// Whole generated programs with the configuration-file parser and the string
// parser (and, once more, with the embedded getopt_long): what a file or a
// string puts into the record, every message of the reader with the
// program's status, and how a file or a string merges with an earlier parse.
#include <sstream>
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

const char *const description = R"(package "demo"
version "1.0"
option "name" n "A name" string optional
option "count" - "How many" int optional
option "verbose" v "Talk" flag off
option "level" l "Level" string argoptional optional
option "req" r "Needed" int required
)";

// prog file F            read F (required options not checked)
// prog checked F         read F, required options checked
// prog old F             the deprecated reader (0, 1, 1)
// prog keep|replace|ambiguous F WORD...
//                        parse prog WORD..., then read F into the same record
//                        with initialize 0 and override 0, override 1 or
//                        check_ambiguity 1
// prog string S P        the string parser (0, 1, 1); "@null" for a null pointer
// prog over0|over1 S WORD...
//                        parse prog WORD..., then the string S as "p" with
//                        override 0 or 1, initialize 0, check_required 0
// Then the result and the record as the dump writes it.
const char *const main_c = R"(#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"
#include "pattern.h"

static const char *arg (const char *s)
{
  return strcmp (s, "@null") == 0 ? 0 : s;
}

static int is (const char *mode, const char *name)
{
  return strcmp (mode, name) == 0;
}

int main (int argc, char **argv)
{
  struct cmdline_parser_params *params = cmdline_parser_params_create ();
  struct varnok_args_info a;
  const char *mode = argc > 1 ? argv[1] : "";
  char *first[16];
  int i, n = 0, result;

  FILL (a);
  first[n++] = argv[0];
  for (i = 3; i < argc && n < 15; i++)
    first[n++] = argv[i];
  first[n] = 0;
  params->check_required = 0;
  if (argc == 3 && is (mode, "file"))
    result = cmdline_parser_config_file (argv[2], &a, params);
  else if (argc == 3 && is (mode, "checked"))
    {
      params->check_required = 1;
      result = cmdline_parser_config_file (argv[2], &a, params);
    }
  else if (argc == 3 && is (mode, "old"))
    result = cmdline_parser_configfile (argv[2], &a, 0, 1, 1);
  else if (argc >= 3 && (is (mode, "keep") || is (mode, "replace") || is (mode, "ambiguous")))
    {
      if (cmdline_parser_ext (n, first, &a, params) != 0)
        return 3;
      params->initialize = 0;
      params->override = is (mode, "replace");
      params->check_ambiguity = is (mode, "ambiguous");
      result = cmdline_parser_config_file (argv[2], &a, params);
    }
  else if (argc == 4 && is (mode, "string"))
    result = cmdline_parser_string (arg (argv[2]), &a, arg (argv[3]));
  else if (argc >= 3 && (is (mode, "over0") || is (mode, "over1")))
    {
      if (cmdline_parser2 (n, first, &a, 0, 1, 0) != 0)
        return 3;
      result = cmdline_parser_string2 (argv[2], &a, "p", is (mode, "over1"), 0, 0);
    }
  else
    return 2;
  printf ("result %d\n", result);
  cmdline_parser_dump (stdout, &a);
  cmdline_parser_free (&a);
  free (params);
  return 0;
}
)";

using Files = std::vector<std::pair<std::string, std::string>>;

// A row that reads `conf` as a.conf with `mode` and succeeds with `dump`.
e2e::Row reads(const std::string &name, const std::string &conf, const std::string &dump,
               const std::string &mode = "file", const std::string &err = "") {
  return e2e::Row(name, {mode, "a.conf"}, 0, "result 0\n" + dump, err, "", {{"a.conf", conf}});
}

// A row whose read or parse fails with `err`: the program ends with status 1.
e2e::Row fails(const std::string &name, const Files &files, const std::string &err,
               const std::vector<std::string> &args = {"file", "a.conf"}) {
  return e2e::Row(name, args, 1, "", err, "", files);
}

const std::string malformed = " malformed string in configuration file\n";

// The rows both builds (C library getopt_long and embedded) share.
std::vector<e2e::Row> rows() {
  return {
      reads("every option in every form, comments, blank and CRLF lines, no final newline",
            "# options\n\n \t\nname \"it's #1\"\r\ncount = 3  # three\r\n\r\nverbose\nlevel\nr 7",
            "name=\"it's #1\"\ncount=\"3\"\nverbose\nlevel\nreq=\"7\"\n"),
      reads("letters only", "n 'a b' # note\nl 5\nv\nr=2\n",
            "name=\"a b\"\nverbose\nlevel=\"5\"\nreq=\"2\"\n"),
      reads("values after = and blanks", "name=value#c\nlevel = x\ncount 4\n",
            "name=\"value\"\ncount=\"4\"\nlevel=\"x\"\n"),
      reads("empty values", "name ''\nlevel=\n", "name=\"\"\nlevel=\"\"\n"),
      e2e::Row("include: its words at its place, its own line count", {"file", "a.conf"}, 1, "",
               "demo:inc.conf:3: unterminated string in configuration file\n", "",
               {{"a.conf", "name a\ninclude inc.conf\nr 1\n"}, {"inc.conf", "count 2\n\nv 'x\n"}}),
      e2e::Row(
          "include", {"file", "a.conf"}, 0,
          "result 0\nname=\"a\"\ncount=\"2\"\nverbose\nreq=\"1\"\n", "", "",
          {{"a.conf", "name a\ninclude sub/inc.conf\nr 1\n"}, {"sub/inc.conf", "count 2\nv\n"}}),
      reads("include without a file name", "v\ninclude\n", "verbose\n", "file",
            "demo:a.conf:2: include requires a filename argument.\n"),
      fails("no such file", {}, "demo: Error opening configuration file 'a.conf'\n"),
      fails("unterminated string", {{"a.conf", "v\nname 'value\n"}},
            "demo:a.conf:2: unterminated string in configuration file\n"),
      fails("extra text", {{"a.conf", "name value extra\n"}}, "demo:a.conf:1:" + malformed),
      fails("no option name", {{"a.conf", "=v\n"}}, "demo:a.conf:1:" + malformed),
      fails("the name -", {{"a.conf", "v\n-\nname a\n"}},
            "demo:a.conf:2: invalid option name '-' in configuration file\n"),
      fails("a letter's value is no letters", {{"a.conf", "v n\nname=foo\n"}},
            "demo:a.conf:1: option 'v' takes no argument in configuration file\n"),
      fails("a failed include stays failed",
            {{"a.conf", "include none.conf\ninclude b.conf\n"}, {"b.conf", "v\n"}},
            "demo: Error opening configuration file 'none.conf'\n"),
      fails("a file that includes itself", {{"a.conf", "include a.conf\n"}},
            "demo:a.conf:1: include nesting too deep in configuration file\n"),
      fails("a directory", {{"a.conf", "include .\n"}},
            "demo: Error reading configuration file '.'\n"),
      fails("given twice in one file", {{"a.conf", "count 1\ncount 2\n"}},
            "demo: `--count' option given more than once in configuration file a.conf\n"),
      fails("a letter given twice", {{"a.conf", "n 1\nname 2\n"}},
            "demo: `--name' (`-n') option given more than once in configuration file a.conf\n"),
      fails("an unknown option", {{"a.conf", "count x\n"}}, "demo: invalid numeric value: x\n"),
      fails("required option missing", {{"a.conf", "v\n"}},
            "demo: '--req' ('-r') option required in configuration file a.conf\n",
            {"checked", "a.conf"}),
      reads("required option given", "r 1\n", "req=\"1\"\n", "checked"),
      reads("the deprecated reader checks required options", "r 1\nv\n", "verbose\nreq=\"1\"\n",
            "old"),
      fails("the deprecated reader", {{"a.conf", "v\n"}},
            "demo: '--req' ('-r') option required in configuration file a.conf\n",
            {"old", "a.conf"}),
      // After a parse of the command line, with initialize 0.
      e2e::Row("override 0 keeps", {"keep", "a.conf", "--name=cmd", "-r1"}, 0,
               "result 0\nname=\"cmd\"\ncount=\"5\"\nreq=\"1\"\n", "", "",
               {{"a.conf", "name file\ncount 5\n"}}),
      e2e::Row("override 1 replaces", {"replace", "a.conf", "--name=cmd", "-r1"}, 0,
               "result 0\nname=\"file\"\ncount=\"5\"\nreq=\"1\"\n", "", "",
               {{"a.conf", "name file\ncount 5\n"}}),
      fails("check_ambiguity 1 fails", {{"a.conf", "count 5\nname file\n"}},
            "demo: `--name' (`-n') option given more than once in configuration file a.conf\n",
            {"ambiguous", "a.conf", "--name=cmd"}),
      // Strings.
      e2e::Row("string: separators, leading and trailing blanks",
               {"string", "  -r1 \t --name=a\t\t-v  ", "p"}, 0,
               "result 0\nname=\"a\"\nverbose\nreq=\"1\"\n", ""),
      e2e::Row("string: quotes and backslashes are ordinary",
               {"string", "--name='a b' -r1 --level=x\\y'z", "p"}, 0,
               "result 0\nname=\"'a\"\nlevel=\"x\\y'z\"\nreq=\"1\"\n", ""),
      e2e::Row("empty string: messages begin with the program name", {"string", "", "p"}, 1, "",
               "p: '--req' ('-r') option required\n"),
      e2e::Row("null string", {"string", "@null", "p"}, 1, "",
               "p: '--req' ('-r') option required\n"),
      e2e::Row("no program name: the first word stands for it", {"string", "w1 -r1 -r2", "@null"},
               1, "", "w1: `--req' (`-r') option given more than once\n"),
      e2e::Row("no program name and no word", {"string", "", "@null"}, 1, "",
               "demo: '--req' ('-r') option required\n"),
      e2e::Row("string2 over argv, override 0", {"over0", "--name=s -v", "--name=a", "--count=1"},
               0, "result 0\nname=\"a\"\ncount=\"1\"\nverbose\n", ""),
      e2e::Row("string2 over argv, override 1", {"over1", "--name=s -v", "--name=a", "--count=1"},
               0, "result 0\nname=\"s\"\ncount=\"1\"\nverbose\n", ""),
  };
}

TEST(ConfStringPrograms, WithTheCLibrarysGetopt) {
  e2e::check_program({"conf_string", description, {"--conf-parser", "--string-parser"}, main_c},
                     rows());
}

TEST(ConfStringPrograms, WithTheEmbeddedGetopt) {
  e2e::check_program({"conf_string_embedded",
                      description,
                      {"--conf-parser", "--string-parser", "--include-getopt"},
                      main_c},
                     rows());
}

TEST(ConfStringPrograms, LineLength) {
  e2e::Program program = {
      "conf_line_length", description, {"--conf-parser", "--string-parser"}, main_c};
  program.cflags = "-DCONFIG_FILE_LINE_SIZE=16";
  const std::string fits = "name=0123456789";  // 15 characters, all the buffer holds
  // Saved with its quotes the value no longer fits: the save refuses it.
  const std::string refused =
      "demo: cannot save option name: value too long for a configuration file line\n";
  e2e::check_program(
      program,
      {
          reads("a line that fills the buffer", fits + "\nr 1\n", "req=\"1\"\n", "file", refused),
          reads("the same before CRLF", fits + "\r\nr 1\r\n", "req=\"1\"\n", "file", refused),
          reads("the longest value that saves", "name 01234567\n", "name=\"01234567\"\n"),
          fails("a line too long", {{"a.conf", "r 1\n" + fits + "0\nv\n"}},
                "demo:a.conf:2: Line too long in configuration file\n"),
      });
}

// Each option alone and all together give a translation unit that compiles
// cleanly in every mode; the embedded getopt_long leaves no getopt symbol to
// be found elsewhere.
TEST(ConfStringPrograms, EveryFlagAloneCompiles) {
  for (const char *flag : {"--conf-parser", "--string-parser", "--include-getopt"}) {
    SCOPED_TRACE(flag);
    e2e::check_program({std::string("alone") + flag, description, {flag}, "", true}, {});
  }
  const std::string dir = std::string(VARNOK_WORK_DIR) + "/programs/alone--include-getopt";
  EXPECT_EQ(e2e::read_file(dir + "/cmdline.c").find("#include <getopt.h>"), std::string::npos);
  for (const e2e::CompilerMode &m : e2e::compiler_modes()) {
    const e2e::Result nm = e2e::run_shell("nm -u " + std::string(m.name) + "/cmdline.o", "", dir);
    EXPECT_EQ(nm.status, 0) << nm.err;
    std::istringstream symbols(nm.out);
    std::string word;
    while (symbols >> word)
      EXPECT_TRUE(word.find("getopt") == std::string::npos && word != "optarg" &&
                  word != "optind" && word != "opterr" && word != "optopt")
          << m.name << ": " << word;
  }
}

}  // namespace
