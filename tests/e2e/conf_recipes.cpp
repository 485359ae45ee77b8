// The two ways of joining a configuration file and the command line, in
// whole generated programs: groups across the two parses (a repeat the
// second parse keeps out, a group an override replaces, the defaults a
// replaced group gets back), what the record then saves reading back into
// the same options; and saves that are refused leaving the older file.
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

const char *const description = R"(package "rec"
version "1"
option "config" C "Read more options from FILE" string optional
option "verbose" v "Talk" flag off
option "count" n "How many" int optional
defgroup "fmt"
groupoption "json" j "Write JSON" group="fmt"
groupoption "xml" x "Write XML" group="fmt"
defgroup "out"
groupoption "bare" b "No directory" group="out"
groupoption "dir" d "Output directory" string multiple group="out"
defgroup "dest"
groupoption "stdout" s "To standard output" group="dest"
groupoption "name" N "File name" string default="out.txt" group="dest"
groupoption "level" L "Level" int default="1" group="dest"
defgroup "sel"
groupoption "pick" p "Pick" string multiple group="sel"
groupoption "drop" - "Drop" int multiple group="sel"
option "rate" r "Rate" float multiple argoptional default="3.4028235e38" optional
option "span" - "Span" longdouble multiple argoptional default="1e400" optional
)";

// prog named WORD...   the command line WORD..., then the file its --config
//                      names (initialize 0, override 0; checks in the last)
// prog first F WORD... the file F, then the command line WORD... (initialize
//                      0, override 1; checks in the last)
// Then the record: its dump, the group counters and the values of the
// group dest, which have defaults; then the record saved and read back
// into a record of its own, compared with it.
const char *const main_c = R"C(#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"
#include "pattern.h"

static const char *text (const char *s)
{
  return s ? s : "(null)";
}

static int same (const char *a, const char *b)
{
  return (a == 0 && b == 0) || (a != 0 && b != 0 && strcmp (a, b) == 0);
}

/* Whether an option that is not repeatable is given in both or in neither,
   with the same text. */
static int same_given (unsigned a_given, const char *a, unsigned b_given, const char *b)
{
  return (a_given != 0) == (b_given != 0) && (! a_given || same (a, b));
}

static void compare_saved (struct varnok_args_info *a)
{
  struct varnok_args_info b;
  unsigned i;

  FILL (b);
  if (cmdline_parser_file_save ("saved.conf", a) != 0)
    {
      printf ("save refused\n");
      return;
    }
  if (cmdline_parser_config_file ("saved.conf", &b, 0) != 0)
    return;
  if (! same_given (a->config_given, a->config_orig, b.config_given, b.config_orig))
    printf ("config differs\n");
  /* a flag reads back as it stands: given where it differs from its start */
  if (a->verbose_flag != b.verbose_flag || (b.verbose_given != 0) != (a->verbose_flag != 0))
    printf ("verbose differs\n");
  if (! same_given (a->count_given, a->count_orig, b.count_given, b.count_orig)
      || (a->count_given && a->count_arg != b.count_arg))
    printf ("count differs\n");
  if ((a->json_given != 0) != (b.json_given != 0) || (a->xml_given != 0) != (b.xml_given != 0)
      || (a->bare_given != 0) != (b.bare_given != 0)
      || (a->stdout_given != 0) != (b.stdout_given != 0))
    printf ("an option without argument differs\n");
  if (a->dir_given != b.dir_given || a->pick_given != b.pick_given
      || a->drop_given != b.drop_given)
    printf ("a repeatable option differs\n");
  for (i = 0; i < a->dir_given && i < b.dir_given; ++i)
    if (! same (a->dir_arg[i], b.dir_arg[i]))
      printf ("dir %u differs\n", i);
  for (i = 0; i < a->pick_given && i < b.pick_given; ++i)
    if (! same (a->pick_arg[i], b.pick_arg[i]))
      printf ("pick %u differs\n", i);
  for (i = 0; i < a->drop_given && i < b.drop_given; ++i)
    if (a->drop_arg[i] != b.drop_arg[i])
      printf ("drop %u differs\n", i);
  if (a->rate_given != b.rate_given || a->span_given != b.span_given)
    printf ("a repeatable option with a default differs\n");
  for (i = 0; i < a->rate_given && i < b.rate_given; ++i)
    if (a->rate_arg[i] != b.rate_arg[i] || ! same (a->rate_orig[i], b.rate_orig[i]))
      printf ("rate %u differs\n", i);
  for (i = 0; i < a->span_given && i < b.span_given; ++i)
    if (a->span_arg[i] != b.span_arg[i] || ! same (a->span_orig[i], b.span_orig[i]))
      printf ("span %u differs\n", i);
  if (! same_given (a->name_given, a->name_orig, b.name_given, b.name_orig)
      || ! same (a->name_arg, b.name_arg))
    printf ("name differs\n");
  if (! same_given (a->level_given, a->level_orig, b.level_given, b.level_orig)
      || a->level_arg != b.level_arg)
    printf ("level differs\n");
  if (a->fmt_group_counter != b.fmt_group_counter || a->out_group_counter != b.out_group_counter
      || a->dest_group_counter != b.dest_group_counter || a->sel_group_counter != b.sel_group_counter)
    printf ("group counters differ\n");
  printf ("read back\n");
  cmdline_parser_free (&b);
}

int main (int argc, char **argv)
{
  struct cmdline_parser_params *params = cmdline_parser_params_create ();
  struct varnok_args_info a;

  FILL (a);
  params->check_required = 0;
  if (argc >= 2 && strcmp (argv[1], "named") == 0)
    {
      argv[1] = argv[0];
      if (cmdline_parser_ext (argc - 1, argv + 1, &a, params) != 0)
        return 1;
      if (a.config_given)
        {
          params->initialize = 0;
          params->check_required = 1;
          if (cmdline_parser_config_file (a.config_arg, &a, params) != 0)
            return 1;
        }
      else if (cmdline_parser_required (&a, argv[0]) != 0)
        return 1;
    }
  else if (argc >= 3 && strcmp (argv[1], "first") == 0)
    {
      if (cmdline_parser_config_file (argv[2], &a, params) != 0)
        return 1;
      params->initialize = 0;
      params->override = 1;
      params->check_required = 1;
      argv[2] = argv[0];
      if (cmdline_parser_ext (argc - 2, argv + 2, &a, params) != 0)
        return 1;
    }
  else
    return 2;
  cmdline_parser_dump (stdout, &a);
  printf ("groups fmt %d out %d dest %d sel %d\n", a.fmt_group_counter, a.out_group_counter,
          a.dest_group_counter, a.sel_group_counter);
  printf ("name %s level %d\n", text (a.name_arg), a.level_arg);
  if (a.rate_given)
    printf ("rate %g %s\n", (double) a.rate_arg[0], text (a.rate_orig[0]));
  if (a.span_given)
    printf ("span %Lg %s\n", a.span_arg[0], text (a.span_orig[0]));
  if (a.help_given || a.version_given)
    printf ("asked for help %u version %u\n", a.help_given, a.version_given);
  compare_saved (&a);
  cmdline_parser_free (&a);
  free (params);
  return 0;
}
)C";

// What the program prints after a record it could save and read back.
std::string record(const std::string &dump, const std::string &groups,
                   const std::string &name_level = "name out.txt level 1") {
  return dump + "groups " + groups + "\n" + name_level + "\nread back\n";
}

// The command line WORDS naming f.conf (`conf`), parsed in this order.
e2e::Row named(const std::string &name, std::vector<std::string> words, const std::string &conf,
               int status, const std::string &out, const std::string &err = "") {
  words.insert(words.begin(), "named");
  return e2e::Row(name, words, status, out, err, "", {{"f.conf", conf}});
}

// The file f.conf (`conf`), then the command line WORDS with override.
e2e::Row first(const std::string &name, const std::string &conf, std::vector<std::string> words,
               int status, const std::string &out, const std::string &err = "") {
  words.insert(words.begin(), {"first", "f.conf"});
  return e2e::Row(name, words, status, out, err, "", {{"f.conf", conf}});
}

std::string at_most_one(const std::string &prog, const std::string &group,
                        const std::string &where = "") {
  return prog + ": 2 options of group " + group + " were given. At most one is required" + where +
         ".\n";
}

TEST(ConfRecipes, GroupsAcrossTheTwoParses) {
  const std::string in_file = " in configuration file f.conf";
  const std::vector<e2e::Row> rows = {
      // The command line, then the file it names: the command line wins.
      named("a group option the file repeats is kept out, uncounted", {"-j", "--config", "f.conf"},
            "json\n", 0, record("config=\"f.conf\"\njson\n", "fmt 1 out 0 dest 0 sel 0")),
      named("repeats kept out beside a group option the file adds",
            {"-n", "3", "-j", "--config=f.conf"}, "count 5\njson\nlevel 4\n", 0,
            record("config=\"f.conf\"\ncount=\"3\"\njson\nlevel=\"4\"\n",
                   "fmt 1 out 0 dest 1 sel 0", "name out.txt level 4")),
      named("a repeatable group option the file gives again appends",
            {"--config", "f.conf", "-d", "a"}, "dir b\nxml\n", 0,
            record("config=\"f.conf\"\nxml\ndir=\"a\"\ndir=\"b\"\n", "fmt 1 out 1 dest 0 sel 0")),
      named("another option of the group in the file is a second one", {"-x", "--config", "f.conf"},
            "json\n", 1, "", at_most_one("rec", "fmt", in_file)),
      // The file, then the command line with override: the command line
      // replaces a group the file set.
      first("a group option replaces the file's", "json\nverbose\ncount 2\n", {"-x", "-n", "4"}, 0,
            record("verbose\ncount=\"4\"\nxml\n", "fmt 1 out 0 dest 0 sel 0")),
      first("a repeatable group option replaces the file's", "bare\n", {"-d", "y"}, 0,
            record("dir=\"y\"\n", "fmt 0 out 1 dest 0 sel 0")),
      first("later occurrences append", "bare\n", {"-d", "y", "--dir=z"}, 0,
            record("dir=\"y\"\ndir=\"z\"\n", "fmt 0 out 1 dest 0 sel 0")),
      // Within the overriding parse, too, the last option of a group
      // replaces the group, values gathered for a repeatable one included.
      first("a group option after a repeatable one of its group", "", {"-d", "a", "-b"}, 0,
            record("bare\n", "fmt 0 out 1 dest 0 sel 0")),
      first("a repeatable group option after another one", "", {"-p", "a", "--drop=1", "-p", "b"},
            0, record("pick=\"b\"\n", "fmt 0 out 0 dest 0 sel 1")),
      first("a repeatable group option the file gave appends", "dir x\n", {"-d", "y"}, 0,
            record("dir=\"x\"\ndir=\"y\"\n", "fmt 0 out 1 dest 0 sel 0")),
      first("a group option replaces the file's repeatable one", "dir x\ndir w\n", {"-b"}, 0,
            record("bare\n", "fmt 0 out 1 dest 0 sel 0")),
      first("the replaced group's options get their defaults back", "level 7\n", {"--stdout"}, 0,
            record("stdout\n", "fmt 0 out 0 dest 1 sel 0")),
      first("a default comes back beside the replacing value", "name a.txt\n", {"-L", "3"}, 0,
            record("level=\"3\"\n", "fmt 0 out 0 dest 1 sel 0", "name out.txt level 3")),
      first("a replacing value of its own", "level 7\n", {"--name", "b.txt"}, 0,
            record("name=\"b.txt\"\n", "fmt 0 out 0 dest 1 sel 0", "name b.txt level 1")),
      first("a group of repeatable options only", "pick a\npick b\n", {"--drop=3", "--drop=4"}, 0,
            record("drop=\"3\"\ndrop=\"4\"\n", "fmt 0 out 0 dest 0 sel 1")),
      named("a group of repeatable options only, the file's values appended",
            {"-p", "a", "--config", "f.conf"}, "pick b\n", 0,
            record("config=\"f.conf\"\npick=\"a\"\npick=\"b\"\n", "fmt 0 out 0 dest 0 sel 1")),
      // A flag is saved as it stands: turned twice, it is back at its start.
      first("a flag given in both parses", "verbose\nname a.txt\n", {"-v", "-n", "1"}, 0,
            record("count=\"1\"\nname=\"a.txt\"\n", "fmt 0 out 0 dest 1 sel 0",
                   "name a.txt level 1")),
      first("a flag given once in each of the two parses and once more", "verbose\n", {"-v", "-v"},
            1, "", "prog: `--verbose' (`-v') option given more than once\n"),
      // A bare occurrence stores the value the default starts at, even one
      // the parser's own conversion would refuse.
      first("a bare repeatable occurrence with its default", "rate\n", {"--span", "-r", "-r2"}, 0,
            "rate\nrate\nrate=\"2\"\nspan\ngroups fmt 0 out 0 dest 0 sel 0\n"
            "name out.txt level 1\nrate 3.40282e+38 (null)\nspan 1e+400 (null)\nread back\n"),
      // With help and version not handled, asking for them is no setting.
      first("help and version are not saved", "count 2\n", {"-v", "--help", "--version"}, 0,
            "verbose\ncount=\"2\"\ngroups fmt 0 out 0 dest 0 sel 0\nname out.txt level 1\n"
            "asked for help 1 version 0\nread back\n"),
  };
  e2e::check_program({"conf_recipes_groups",
                      description,
                      {"--conf-parser", "--no-handle-help", "--no-handle-version"},
                      main_c},
                     rows);
}

// prog WORD...       parse WORD..., save the record as saved.conf and show
//                    that file as it then is
// prog dump WORD...  parse WORD... and dump the record to standard output
const char *const save_main = R"C(#include <stdio.h>
#include <string.h>
#include "cmdline.h"
#include "pattern.h"

int main (int argc, char **argv)
{
  struct varnok_args_info a;
  int dump = argc > 1 && strcmp (argv[1], "dump") == 0;
  FILE *saved;
  int c;

  FILL (a);
  if (dump)
    {
      argv[1] = argv[0];
      --argc;
      ++argv;
    }
  if (cmdline_parser (argc, argv, &a) != 0)
    return 1;
  if (dump)
    printf ("dump %d\n", cmdline_parser_dump (stdout, &a));
  else
    {
      printf ("save %d\n", cmdline_parser_file_save ("saved.conf", &a));
      if ((saved = fopen ("saved.conf", "r")) == 0)
        printf ("no saved.conf\n");
      else
        {
          while ((c = getc (saved)) != EOF)
            putchar (c);
          fclose (saved);
        }
    }
  cmdline_parser_free (&a);
  return 0;
}
)C";

TEST(ConfRecipes, RefusedSavesLeaveTheOlderFile) {
  const char *const vnk = R"(package "keep"
version "1"
option "include" i "An option of that name" string optional
option "name" n "A name" string optional
option "tag" t "Tags" string multiple optional
)";
  const std::vector<std::pair<std::string, std::string>> older = {{"saved.conf", "older\n"}};
  const std::string refused = "keep: cannot save option ";
  const std::string unreadable = ": value holds a line break or both quote kinds\n";
  const std::vector<e2e::Row> rows = {
      {"a save replaces the older file",
       {"-n", "a", "-t", "x", "-t", "y"},
       0,
       "save 0\nname=\"a\"\ntag=\"x\"\ntag=\"y\"\n",
       "",
       "",
       older},
      {"an option named include",
       {"-n", "a", "-i", "x"},
       0,
       "save 1\nolder\n",
       refused + "include: a configuration file reads it as an include line\n",
       "",
       older},
      {"an option named include, no older file",
       {"-i", "x"},
       0,
       "save 1\nno saved.conf\n",
       refused + "include: a configuration file reads it as an include line\n"},
      {"a line break",
       {"-n", "a\nb"},
       0,
       "save 1\nolder\n",
       refused + "name" + unreadable,
       "",
       older},
      {"a value refused after values that save",
       {"-n", "a", "-t", "x", "-t", "a'\""},
       0,
       "save 1\nolder\n",
       refused + "tag" + unreadable,
       "",
       older},
      {"a value too long for the reader's line",
       {"-n", std::string(3000, 'v')},
       0,
       "save 1\nolder\n",
       refused + "name: value too long for a configuration file line\n",
       "",
       older},
      {"the dump refuses include too",
       {"dump", "-i", "x", "-n", "a"},
       0,
       "name=\"a\"\ndump 1\n",
       refused + "include: a configuration file reads it as an include line\n"},
  };
  e2e::check_program({"conf_recipes_saves", vnk, {"--conf-parser"}, save_main}, rows);
}

}  // namespace
