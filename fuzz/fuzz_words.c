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
 * outside is read). The parameters come from the first byte's other bits.
 * The target works in a fresh directory of its own under /tmp.
 *
 * Whatever a successful parse put into the record, once saved with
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

/* Whether `b', read back from the saved `a', holds the same options. */
static int same_options (const struct varnok_args_info *a, const struct varnok_args_info *b)
{
  unsigned int i;

  if (a->help_given != b->help_given || a->version_given != b->version_given
      || a->name_given != b->name_given || a->count_given != b->count_given
      || a->verbose_given != b->verbose_given || a->level_given != b->level_given
      || a->list_given != b->list_given || a->req_given != b->req_given)
    return 0;
  if (a->verbose_flag != b->verbose_flag)
    return 0;
  if (a->name_given && !(same_text (a->name_arg, b->name_arg) && same_text (a->name_orig, b->name_orig)))
    return 0;
  if (a->count_given && !(a->count_arg == b->count_arg && same_text (a->count_orig, b->count_orig)))
    return 0;
  if (a->level_given && !(same_text (a->level_arg, b->level_arg) && same_text (a->level_orig, b->level_orig)))
    return 0;
  if (a->req_given && !(a->req_arg == b->req_arg && same_text (a->req_orig, b->req_orig)))
    return 0;
  for (i = 0; i < a->list_given; ++i)
    if (!same_text (a->list_arg[i], b->list_arg[i]) || !same_text (a->list_orig[i], b->list_orig[i]))
      return 0;
  return 1;
}

/* Saves `args_info' and reads the file back into a record of its own. */
static void check_saved_file_reads_back (const struct varnok_args_info *args_info)
{
  struct cmdline_parser_params params;
  struct varnok_args_info back;

  /* help and version end a parse where they stand, and the save writes
     them first: such a file reads back only up to them */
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

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  int result;
  struct cmdline_parser_params params;
  struct varnok_args_info args_info;
  char *text;
  FILE *file;

  if (size < 1 || memchr (data, '/', size))
    return 0;
  /* The record starts initialised, as after an earlier parse, so that a
     failed read leaves it fit to be freed. */
  cmdline_parser_init (&args_info);
  cmdline_parser_params_init (&params);
  params.initialize = 0;
  params.check_required = (data[0] >> 1) & 1;
  params.print_errors = (data[0] >> 2) & 1;
  params.override = (data[0] >> 4) & 1;
  params.check_ambiguity = (data[0] >> 5) & 1;
  if (data[0] & 1)
    {
      text = (char *) malloc (size);
      if (!text)
        {
          cmdline_parser_free (&args_info);
          return 0;
        }
      memcpy (text, data + 1, size - 1);
      text[size - 1] = '\0';
      result =
          cmdline_parser_string_ext (text, &args_info, (data[0] >> 3) & 1 ? "prog" : 0, &params);
      free (text);
    }
  else
    {
      file = fopen ("fuzz.conf", "wb");
      if (!file)
        {
          cmdline_parser_free (&args_info);
          return 0;
        }
      fwrite (data + 1, 1, size - 1, file);
      fclose (file);
      result = cmdline_parser_config_file ("fuzz.conf", &args_info, &params);
    }
  if (result == 0)
    check_saved_file_reads_back (&args_info);
  cmdline_parser_free (&args_info);
  return 0;
}
