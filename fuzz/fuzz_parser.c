/* libFuzzer target for a generated parser (fuzz/parser.vnk, generated with
   --no-handle-error --no-handle-help --no-handle-version, so no input ends
   the process). The input is a command line: words separated by NUL bytes.
   Its first byte chooses the parameters of a second parse of the same words
   into the same record, after the first. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

enum { MAX_WORDS = 64 };

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  struct varnok_args_info args_info;
  struct cmdline_parser_params params;
  char *text;
  char *argv[MAX_WORDS + 2];
  int argc = 1;
  size_t i;
  unsigned char mode;

  if (size == 0)
    return 0;
  mode = data[0];
  text = (char *) malloc (size);
  if (!text)
    return 0;
  memcpy (text, data + 1, size - 1);
  text[size - 1] = '\0';

  argv[0] = (char *) "fuzz";
  argv[argc++] = text;
  for (i = 0; i + 1 < size && argc <= MAX_WORDS; ++i)
    if (text[i] == '\0' && i + 2 < size)
      argv[argc++] = text + i + 1;
  argv[argc] = 0;

  cmdline_parser_params_init (&params);
  params.print_errors = 0;
  cmdline_parser_ext (argc, argv, &args_info, &params);

  params.override = mode & 1;
  params.initialize = 0;
  params.check_required = (mode >> 1) & 1;
  params.check_ambiguity = (mode >> 2) & 1;
  cmdline_parser_ext (argc, argv, &args_info, &params);

  cmdline_parser_free (&args_info);
  free (text);
  return 0;
}
