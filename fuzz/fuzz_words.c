/*
 * libFuzzer target for the configuration-file reader and the string parser
 * of a generated parser (fuzz/words.vnk, generated with --conf-parser,
 * --string-parser, --include-getopt, --no-handle-error, --no-handle-help and
 * --no-handle-version: nothing ends the process).
 *
 * The first byte of the input picks the use: odd, the rest is a string for
 * the string parser; even, the rest is written to fuzz.conf in the current
 * directory and read as a configuration file (an include line can only name
 * a file of that directory: inputs holding '/' are skipped, so nothing
 * outside is read). With bit 6 set there are two parses into one record:
 * the rest up to its first NUL byte is the file, what follows the string,
 * read file first or, with bit 7, string first (as a program reads a file
 * and then its command line, or the file its command line names). The
 * parameters come from the first byte's other bits. The target works in a
 * fresh directory of its own under /tmp.
 *
 * Whatever successful parses put into the record, once saved with
 * file_save, must read back from that file into the same options and values
 * (unless the save refused a value); the target aborts when it does not.
 */
#include <stdint.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "cmdline.h"

int LLVMFuzzerInitialize (int *argc, char ***argv);
int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size);

static char work_dir[] = "/tmp/fuzz_words.XXXXXX";

static void remove_work_dir (void)
{
  remove ("fuzz.conf");
  remove ("saved.conf");
  if (chdir ("/") == 0)
    rmdir (work_dir);
}

int LLVMFuzzerInitialize (int *argc, char ***argv)
{
  (void) argc;
  (void) argv;
  if (!mkdtemp (work_dir) || chdir (work_dir) != 0)
    {
      perror ("fuzz_words: no working directory");
      exit (1);
    }
  atexit (remove_work_dir);
  return 0;
}

static int same_text (const char *a, const char *b)
{
  return (a == 0 && b == 0) || (a != 0 && b != 0 && strcmp (a, b) == 0);
}

/* Whether an option that is not repeatable is given in both or in neither
   (given in two parses with override, it is saved once), with the same text. */
static int same_given (unsigned int a_given, const char *a, unsigned int b_given, const char *b)
{
  return (a_given != 0) == (b_given != 0) && (!a_given || same_text (a, b));
}

/* Whether the repeatable `a' and `b' hold the same elements. */
static int same_list (unsigned int a_given, char **a, char **a_orig, unsigned int b_given, char **b,
                      char **b_orig)
{
  unsigned int i;

  if (a_given != b_given)
    return 0;
  for (i = 0; i < a_given; ++i)
    if (!same_text (a[i], b[i]) || !same_text (a_orig[i], b_orig[i]))
      return 0;
  return 1;
}

/* Whether `b', read back from the saved `a', holds the same options. */
static int same_options (const struct varnok_args_info *a, const struct varnok_args_info *b)
{
  unsigned i;

  /* help and version are requests, which a saved file leaves out */
  if (b->help_given || b->version_given
      || !same_given (a->json_given, 0, b->json_given, 0)
      || !same_given (a->xml_given, 0, b->xml_given, 0))
    return 0;
  /* a flag reads back as it stands: given where it differs from its start */
  if (a->verbose_flag != b->verbose_flag || (b->verbose_given != 0) != (a->verbose_flag != 0))
    return 0;
  /* a bare element of rate holds its default and no text */
  if (a->rate_given != b->rate_given)
    return 0;
  for (i = 0; i < a->rate_given; ++i)
    if (a->rate_arg[i] != b->rate_arg[i] || !same_text (a->rate_orig[i], b->rate_orig[i]))
      return 0;
  if (!same_given (a->name_given, a->name_orig, b->name_given, b->name_orig)
      || (a->name_given && !same_text (a->name_arg, b->name_arg)))
    return 0;
  if (!same_given (a->count_given, a->count_orig, b->count_given, b->count_orig)
      || (a->count_given && a->count_arg != b->count_arg))
    return 0;
  if (!same_given (a->level_given, a->level_orig, b->level_given, b->level_orig)
      || (a->level_given && !same_text (a->level_arg, b->level_arg)))
    return 0;
  if (!same_given (a->req_given, a->req_orig, b->req_given, b->req_orig)
      || (a->req_given && a->req_arg != b->req_arg))
    return 0;
  if (!same_list (a->list_given, a->list_arg, a->list_orig, b->list_given, b->list_arg, b->list_orig)
      || !same_list (a->dir_given, a->dir_arg, a->dir_orig, b->dir_given, b->dir_arg, b->dir_orig))
    return 0;
  /* the group's options that are not given hold their defaults */
  if (!same_given (a->out_given, a->out_orig, b->out_given, b->out_orig)
      || !same_text (a->out_arg, b->out_arg))
    return 0;
  if (!same_given (a->depth_given, a->depth_orig, b->depth_given, b->depth_orig)
      || a->depth_arg != b->depth_arg)
    return 0;
  if (a->fmt_group_counter != b->fmt_group_counter || a->dest_group_counter != b->dest_group_counter)
    return 0;
  return 1;
}

/* Saves `args_info' and reads the file back into a record of its own. */
static void check_saved_file_reads_back (const struct varnok_args_info *args_info)
{
  struct cmdline_parser_params params;
  struct varnok_args_info back;

  /* a parse that meets help or version returns there, before the checks
     and before the values its repeatable options gathered are kept: its
     record is no complete parse, which a file must give back */
  if (args_info->help_given || args_info->version_given)
    return;
  if (cmdline_parser_file_save ("saved.conf", (struct varnok_args_info *) args_info) != 0)
    return; /* a value that cannot be saved faithfully is refused */
  cmdline_parser_params_init (&params);
  params.check_required = 0;
  params.print_errors = 0;
  if (cmdline_parser_config_file ("saved.conf", &back, &params) != 0)
    {
      fprintf (stderr, "fuzz_words: a saved file does not read back\n");
      abort ();
    }
  if (!same_options (args_info, &back))
    {
      fprintf (stderr, "fuzz_words: a saved file reads back into other options\n");
      abort ();
    }
  cmdline_parser_free (&back);
}

/* Parses `text' (size bytes, not terminated) with the string parser. */
static int parse_string (const uint8_t *text, size_t size, int prog_name,
                         struct varnok_args_info *args_info, struct cmdline_parser_params *params)
{
  int result;
  char *copy = (char *) malloc (size + 1);

  if (!copy)
    return 1;
  memcpy (copy, text, size);
  copy[size] = '\0';
  result = cmdline_parser_string_ext (copy, args_info, prog_name ? "prog" : 0, params);
  free (copy);
  return result;
}

/* Writes `text' (size bytes) to fuzz.conf and reads it as a configuration file. */
static int parse_file (const uint8_t *text, size_t size, struct varnok_args_info *args_info,
                       struct cmdline_parser_params *params)
{
  FILE *file = fopen ("fuzz.conf", "wb");

  if (!file)
    return 1;
  fwrite (text, 1, size, file);
  fclose (file);
  return cmdline_parser_config_file ("fuzz.conf", args_info, params);
}

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  int result;
  struct cmdline_parser_params params;
  struct varnok_args_info args_info;
  const uint8_t *rest, *nul;
  size_t file_size, string_size;
  int prog_name;

  if (size < 1 || memchr (data, '/', size))
    return 0;
  /* The record starts initialised, as after an earlier parse, so that a
     failed read leaves it fit to be freed. */
  cmdline_parser_init (&args_info);
  cmdline_parser_params_init (&params);
  params.initialize = 0;
  params.check_required = (data[0] >> 1) & 1;
  params.print_errors = (data[0] >> 2) & 1;
  prog_name = (data[0] >> 3) & 1;
  params.override = (data[0] >> 4) & 1;
  params.check_ambiguity = (data[0] >> 5) & 1;
  rest = data + 1;
  if (data[0] & 0x40)
    {
      nul = (const uint8_t *) memchr (rest, '\0', size - 1);
      file_size = nul ? (size_t) (nul - rest) : size - 1;
      string_size = nul ? size - 1 - file_size - 1 : 0;
      if (data[0] & 0x80)
        result = parse_string (nul ? nul + 1 : rest, string_size, prog_name, &args_info, &params)
                 || parse_file (rest, file_size, &args_info, &params);
      else
        result = parse_file (rest, file_size, &args_info, &params)
                 || parse_string (nul ? nul + 1 : rest, string_size, prog_name, &args_info, &params);
    }
  else if (data[0] & 1)
    result = parse_string (rest, size - 1, prog_name, &args_info, &params);
  else
    result = parse_file (rest, size - 1, &args_info, &params);
  if (result == 0)
    check_saved_file_reads_back (&args_info);
  cmdline_parser_free (&args_info);
  return 0;
}
