// Configuration-file lines of every shape against options of every argument
// kind, in whole generated programs; files that file_save writes read back
// into the same record; the letter '?' beside every other byte.
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

// One option of each argument kind, each with a letter, a one-character
// long name whose letter belongs to another option, and a help text that
// the header's comments must not turn into a trigraph.
const char *const description = R"(package "shapes"
version "1"
option "none" a "No argument" optional
option "req" b "A required argument" string optional
option "opt" c "An optional argument" string argoptional optional
option "flag" d "A flag" flag off
option "list" e "Repeatable" string multiple optional
option "num" f "An optional number without default" int argoptional optional
option "l" - "A one-character long name" int optional
option "lines" l "Takes the letter l" int optional
option "odd" - "Help text that ends a line in ??/
and goes on" optional
)";

// prog read F      read F, print the result and the dump (getopt silent)
// prog save F...   parse the command line F..., save it to saved.conf, read
//                  that back into a second record and compare the two
const char *const main_c = R"(#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"
#include "pattern.h"

static int same (const char *a, const char *b)
{
  return (a == 0 && b == 0) || (a != 0 && b != 0 && strcmp (a, b) == 0);
}

int main (int argc, char **argv)
{
  struct varnok_args_info a, b;
  struct cmdline_parser_params params;
  unsigned i;
  int result;

  FILL (a);
  FILL (b);
  FILL (params);
  cmdline_parser_params_init (&params);
  params.check_required = 0;
  params.print_errors = 0;
  if (argc == 3 && strcmp (argv[1], "read") == 0)
    {
      result = cmdline_parser_config_file (argv[2], &a, &params);
      printf ("result %d\n", result);
      cmdline_parser_dump (stdout, &a);
      if (a.num_given)
        printf ("num_arg %d\n", a.num_arg);
      cmdline_parser_free (&a);
      return 0;
    }
  if (argc >= 2 && strcmp (argv[1], "save") == 0)
    {
      argv[1] = argv[0];
      if (cmdline_parser (argc - 1, argv + 1, &a) != 0)
        return 3;
      if (cmdline_parser_file_save ("saved.conf", &a) != 0)
        printf ("save refused\n");
      result = cmdline_parser_config_file ("saved.conf", &b, &params);
      printf ("result %d\n", result);
      printf ("list %u %u\n", a.list_given, b.list_given);
      for (i = 0; i < a.list_given && i < b.list_given; ++i)
        if (! same (a.list_arg[i], b.list_arg[i]) || ! same (a.list_orig[i], b.list_orig[i]))
          printf ("element %u: [%s] read back as [%s]\n", i, a.list_arg[i], b.list_arg[i]);
      if (a.req_given != b.req_given || (a.req_given && ! same (a.req_arg, b.req_arg)))
        printf ("req differs\n");
      if (a.l_given != b.l_given || a.lines_given != b.lines_given)
        printf ("l or lines differs\n");
      cmdline_parser_free (&a);
      cmdline_parser_free (&b);
      return 0;
    }
  return 2;
}
)";

// A row that reads `conf` as a.conf and succeeds with `dump`.
e2e::Row reads(const std::string &conf, const std::string &dump) {
  return e2e::Row(conf, {"read", "a.conf"}, 0, "result 0\n" + dump, "", "", {{"a.conf", conf}});
}

// A row whose read or parse fails: the program ends with status 1 after
// `err` (getopt's own messages are off).
e2e::Row fails(const std::string &conf, const std::string &err = "") {
  return e2e::Row(conf, {"read", "a.conf"}, 1, "", err, "", {{"a.conf", conf}});
}

// The reader's message about line `line` of a.conf.
std::string reader_error(int line, const std::string &what) {
  return "shapes:a.conf:" + std::to_string(line) + ": " + what + " in configuration file\n";
}

std::string requires_argument(const std::string &name, int line = 1) {
  return reader_error(line, "option '" + name + "' requires an argument");
}

std::string takes_no_argument(const std::string &letter, int line = 1) {
  return reader_error(line, "option '" + letter + "' takes no argument");
}

std::string dash_name(int line = 1) { return reader_error(line, "invalid option name '-'"); }

// Each row: a line shape against each kind, by long name and by letter.
std::vector<e2e::Row> line_rows() {
  return {
      // The name alone.
      reads("none", "none\n"),
      fails("req", requires_argument("req")),
      reads("opt", "opt\n"),
      reads("flag", "flag\n"),
      fails("list", requires_argument("list")),
      reads("a", "none\n"),
      fails("b", requires_argument("b")),
      reads("c", "opt\n"),
      reads("d", "flag\n"),
      fails("e", requires_argument("e")),
      // A value-less line never takes the next line as its value.
      fails("none\nreq\nnone\n", requires_argument("req", 2)),
      fails("b\nreq v\n", requires_argument("b")),
      // name=value and name value.
      fails("none=v"),
      reads("req=v", "req=\"v\"\n"),
      reads("opt=v", "opt=\"v\"\n"),
      fails("flag=v"),
      reads("list=v", "list=\"v\"\n"),
      reads("req v", "req=\"v\"\n"),
      reads("opt v", "opt=\"v\"\n"),
      reads("list v", "list=\"v\"\n"),
      // Quoted, with blanks, '#' and the other quote inside.
      fails("none \"a b\""),
      reads("req \"a b # c\"", "req=\"a b # c\"\n"),
      reads("opt 'say \"hi\"'", "opt='say \"hi\"'\n"),
      reads("list 'a b'", "list=\"a b\"\n"),
      // An explicitly empty value, for a long name as for a letter.
      fails("none ''"),
      reads("req ''", "req=\"\"\n"),
      reads("req \"\"", "req=\"\"\n"),
      reads("req=", "req=\"\"\n"),
      reads("opt ''", "opt=\"\"\n"),
      reads("list \"\"", "list=\"\"\n"),
      reads("b ''", "req=\"\"\n"),
      reads("b \"\"", "req=\"\"\n"),
      reads("b=", "req=\"\"\n"),
      reads("e ''", "list=\"\"\n"),
      // A letter with a value; an empty value of a letter without a
      // required argument is no value.
      reads("b v", "req=\"v\"\n"),
      reads("c v", "opt=\"v\"\n"),
      reads("e v", "list=\"v\"\n"),
      reads("a ''", "none\n"),
      reads("c ''", "opt\n"),
      reads("d ''", "flag\n"),
      // A letter's value is never read as more letters: one whose option
      // takes no argument refuses it.
      fails("a v", takes_no_argument("a")),
      fails("d v", takes_no_argument("d")),
      fails("a=v", takes_no_argument("a")),
      fails("d 'x'", takes_no_argument("d")),
      fails("none\nd b\nreq=v\n", takes_no_argument("d", 2)),
      reads("a=", "none\n"),
      // The name '-' is no option's: it would end the options or stand for
      // a long name.
      fails("-", dash_name()),
      fails("none\n-\nreq v\n", dash_name(2)),
      fails("- none", dash_name()),
      fails("-=v", dash_name()),
      // A one-character long name, not the letter of another option.
      reads("l 5", "l=\"5\"\n"),
      reads("l=5", "l=\"5\"\n"),
      fails("l", requires_argument("l")),
      reads("lines 6", "lines=\"6\"\n"),
      // The beginning of a long name, as getopt_long takes it.
      fails("re\nnone\n", requires_argument("re")),
      reads("re v", "req=\"v\"\n"),
      reads("no", "none\n"),
      // An optional number given without a value keeps a value that was set.
      reads("num", "num\nnum_arg 0\n"),
      reads("f", "num\nnum_arg 0\n"),
      reads("num 7", "num=\"7\"\nnum_arg 7\n"),
      // A zero byte, wherever it stands.
      fails(std::string("req a\0b\n", 8),
            "shapes:a.conf:1: invalid NUL byte in configuration file\n"),
      fails(std::string("none\n# \0\n", 9),
            "shapes:a.conf:2: invalid NUL byte in configuration file\n"),
      fails(std::string("\0", 1), "shapes:a.conf:1: invalid NUL byte in configuration file\n"),
      // An include line: the included file's lines at its place.
      e2e::Row("include", {"read", "a.conf"}, 0, "result 0\nreq=\"v\"\nlist=\"1\"\nlist=\"2\"\n",
               "", "", {{"a.conf", "list 1\ninclude b.conf\nlist 2\n"}, {"b.conf", "b v\n"}}),
      e2e::Row("include of a value-less line", {"read", "a.conf"}, 1, "",
               "shapes:b.conf:1: option 'req' requires an argument in configuration file\n", "",
               {{"a.conf", "include b.conf\nnone\n"}, {"b.conf", "req\n"}}),
  };
}

// Element texts made of the characters that the saved file and the splitting
// of repeatable values treat specially, up to three characters long; those
// with both kinds of quotes cannot be saved and are left out here.
std::vector<std::string> element_texts() {
  const std::string alphabet = ",\\\"' #a";
  std::vector<std::string> texts = {""};
  for (size_t begin = 0, length = 0; length < 3; ++length) {
    const size_t end = texts.size();
    for (size_t i = begin; i < end; ++i)
      for (char c : alphabet) texts.push_back(texts[i] + c);
    begin = end;
  }
  std::vector<std::string> savable;
  for (const std::string &t : texts)
    if (t.find('"') == std::string::npos || t.find('\'') == std::string::npos) savable.push_back(t);
  return savable;
}

// The command-line word that gives `text` as one element of --list.
std::string list_word(const std::string &text) {
  std::string word = "--list=";
  for (char c : text) {
    if (c == ',') word += '\\';
    word += c;
  }
  return word;
}

std::vector<e2e::Row> save_rows() {
  std::vector<std::string> args = {"save", "--req=a,b", "--l=3", "--lines=4"};
  const std::vector<std::string> texts = element_texts();
  for (const std::string &t : texts) args.push_back(list_word(t));
  const std::string n = std::to_string(texts.size());
  return {
      e2e::Row("every element text reads back as it was saved", args, 0,
               "result 0\nlist " + n + " " + n + "\n", ""),
      // The older file stays as it was, and reads back.
      e2e::Row("an element with both quote kinds is refused", {"save", "--list=a", "--list=\"'"}, 0,
               "save refused\nresult 0\nlist 2 0\nreq differs\n",
               "shapes: cannot save option list: value holds a line break or both quote kinds\n",
               "", {{"saved.conf", "req older\n"}}),
  };
}

std::vector<e2e::Row> all_rows() {
  std::vector<e2e::Row> rows = line_rows();
  for (const e2e::Row &r : save_rows()) rows.push_back(r);
  return rows;
}

TEST(ConfLineShapes, EveryShapeAgainstEveryKind) {
  e2e::check_program({"conf_line_shapes", description, {"--conf-parser"}, main_c}, all_rows());
}

TEST(ConfLineShapes, WithTheEmbeddedGetopt) {
  e2e::check_program(
      {"conf_line_shapes_embedded", description, {"--conf-parser", "--include-getopt"}, main_c},
      all_rows());
}

// Every byte but '-' as an unknown letter, one parse each, beside an option
// '?': only '?' itself is accepted.
const char *const question_main = R"(#include <stdio.h>
#include <string.h>
#include "cmdline.h"
#include "pattern.h"

int main (void)
{
  int c;
  for (c = 1; c < 256; ++c)
    {
      struct varnok_args_info a;
      struct cmdline_parser_params params;
      char word[3];
      char *argv[3];
      if (c == '-')
        continue;
      word[0] = '-';
      word[1] = (char) c;
      word[2] = '\0';
      argv[0] = (char *) "prog";
      argv[1] = word;
      argv[2] = 0;
      FILL (a);
      FILL (params);
      cmdline_parser_params_init (&params);
      params.print_errors = 0;
      if (cmdline_parser_ext (2, argv, &a, &params) == 0)
        {
          printf ("%d accepted, ask given %u\n", c, a.ask_given);
          cmdline_parser_free (&a);
        }
    }
  return 0;
}
)";

TEST(ConfLineShapes, QuestionMarkLetterBesideEveryByte) {
  const char *const vnk = "package \"q\"\nversion \"1\"\noption \"ask\" ? \"Ask\" optional\n";
  const std::vector<e2e::Row> rows = {{"bytes 1 to 255", {}, 0, "63 accepted, ask given 1\n", ""}};
  for (const char *getopt : {"", "--include-getopt"}) {
    std::vector<std::string> flags = {"--no-handle-error", "--no-help", "--no-version"};
    if (*getopt) flags.push_back(getopt);
    e2e::check_program({std::string("question_bytes") + getopt, vnk, flags, question_main}, rows);
  }
}

}  // namespace
