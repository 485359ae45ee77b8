/* A stand-in for the copyfiles program of sample.vnk: it parses its command
   line with the parser varnok wrote and prints what it was given. */
#include <stdio.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct varnok_args_info args;
  unsigned i;

  if (cmdline_parser (argc, argv, &args) != 0)
    return 1;

  printf ("verbose: %s\n", args.verbose_flag ? "on" : "off");
  printf ("jobs: %d\n", args.jobs_arg);
  printf ("mode: %s\n", args.mode_arg);
  for (i = 0; i < args.pattern_given; ++i)
    printf ("pattern: %s\n", args.pattern_arg[i]);
  for (i = 0; i < args.inputs_num; ++i)
    printf ("file: %s\n", args.inputs[i]);

  cmdline_parser_free (&args);
  return 0;
}
