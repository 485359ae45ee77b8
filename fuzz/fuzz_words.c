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

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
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
      cmdline_parser_config_file ("fuzz.conf", &args_info, &params);
    }
  cmdline_parser_free (&args_info);
  return 0;
}
