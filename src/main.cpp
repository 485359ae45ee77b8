// varnok's entry: reads one option description, settles the option model and
// writes the parser files or prints a preview of the generated help.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cmdline.h"
#include "copyright_notice.h"
#include "driver_steps.h"
#include "generator.h"
#include "globals.h"
#include "parser.h"

namespace {

// The help preview: package line, purpose, usage, description and the help
// entries, laid out as the generated parser would print them.
void print_help_preview(CmdlineParserCreator &generator) {
  std::cout << varnok_package << " " << varnok_version << "\n" << std::endl;
  if (varnok_purpose) {
    output_formatted_string(generator.generate_purpose());
    std::cout << std::endl;
  }
  output_formatted_string("Usage: " + generator.generate_usage_string() + "\\n");
  if (varnok_description) {
    output_formatted_string(generator.generate_description());
    std::cout << std::endl;
  }
  std::unique_ptr<OptionHelpList> entries(generator.generate_help_option_list(
      args_info.show_full_help_given != 0, args_info.show_detailed_help_given != 0));
  for (const std::string &entry : *entries) output_formatted_string(entry);
}

// Everything after the description was read: settling the model, then the
// preview or the output files. Returns the exit status; the caller releases
// the model.
int settle_and_write(int argc, char **typed_words) {
  // Options of the description's args string replace those of the command line.
  if (current_args && cmdline_parser_string2(current_args, &args_info, "varnok", 1, 0, 0) != 0) {
    fprintf(stderr, "Error in the args specification of the input_file.\n");
    return 1;
  }

  const GeneratorSettings settings =
      settings_from_args(args_info, join_command_line(argc, typed_words, current_args));
  if (!settle_model(settings)) return 1;
  override_package_and_version(args_info.set_package_given ? args_info.set_package_arg : nullptr,
                               args_info.set_version_given ? args_info.set_version_arg : nullptr);

  CmdlineParserCreator generator(settings);

  const bool preview = args_info.show_version_given || args_info.show_help_given ||
                       args_info.show_full_help_given || args_info.show_detailed_help_given;
  if (preview && !varnok_package) {
    fprintf(stderr, "package not defined; please specify it with --set-package\n");
    return 1;
  }
  if (preview && !varnok_version) {
    fprintf(stderr, "version not defined; please specify it with --set-version\n");
    return 1;
  }

  int status = 0;
  if (args_info.show_version_given) {
    std::cout << varnok_package << " " << varnok_version << std::endl;
    status = close_standard_output();
  } else if (preview) {
    print_help_preview(generator);
    status = close_standard_output();
  } else if (generator.generate() != 0) {
    status = 1;
  }

  return status;
}

}  // namespace

int main(int argc, char **argv) {
  // The option scan reorders argv; the banner shows the words as typed.
  std::vector<char *> typed_words(argv, argv + argc);

  if (cmdline_parser(argc, argv, &args_info) != 0) {
    fprintf(stderr, "Run varnok --help to see the list of options.\n");
    return 1;
  }

  if (args_info.help_given) {
    cmdline_parser_print_help();
    print_reportbugs();
    return close_standard_output();
  }
  if (args_info.detailed_help_given) {
    cmdline_parser_print_detailed_help();
    print_reportbugs();
    return close_standard_output();
  }
  if (args_info.version_given) {
    cmdline_parser_print_version();
    print_copyright();
    return close_standard_output();
  }

  if (args_info.input_arg) {
    varnok_input_filename = strdup(args_info.input_arg);
    if (!varnok_input_filename || !freopen(args_info.input_arg, "r", stdin)) {
      fprintf(stderr, "Error opening input file: %s\n", args_info.input_arg);
      return 1;
    }
  }

  allow_own_automatic_options(args_info.no_help_given != 0, args_info.no_version_given != 0);
  if (yyparse() != 0) {
    release_description();
    return 1;
  }

  // Every end of the run releases the model: the option list is destroyed at
  // exit without its records. Memory that runs out while the model is settled
  // or the output is made ends the run here; an unfinished output file is
  // removed on the way.
  try {
    const int status = settle_and_write(argc, typed_words.data());
    release_description();
    return status;
  } catch (const std::bad_alloc &) {
    release_description();
    fprintf(stderr, "varnok: out of memory\n");
    return 2;
  }
}
