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

const char *given_or_null(unsigned given, const char *value) { return given ? value : nullptr; }

std::string given_or_empty(unsigned given, const char *value) {
  return given && value ? value : "";
}

// Everything after the description was read: settling the model, then the
// preview or the output files. Returns the exit status; the caller releases
// the model.
int settle_and_write(int argc, char **typed_words) {
  const bool no_options = varnok_options.empty();

  // Options of the description's args string replace those of the command line.
  if (current_args && cmdline_parser_string2(current_args, &args_info, "varnok", 1, 0, 0) != 0) {
    fprintf(stderr, "Error in the args specification of the input_file.\n");
    return 1;
  }

  const char *function_name = args_info.func_name_arg;
  const char *file_name = args_info.file_name_arg;
  const char *c_extension = args_info.c_extension_arg;
  const char *header_extension = args_info.header_extension_arg;

  if (!settle_model(args_info.default_optional_given != 0, args_info.no_help_given != 0,
                    args_info.no_version_given != 0, args_info.strict_hidden_given != 0)) {
    return 1;
  }
  override_package_and_version(
      given_or_null(args_info.set_package_given, args_info.set_package_arg),
      given_or_null(args_info.set_version_given, args_info.set_version_arg));

  const std::string command_line = join_command_line(argc, typed_words, current_args);

  CmdlineParserCreator generator(
      function_name, args_info.arg_struct_name_arg,
      given_or_null(args_info.unamed_opts_given, args_info.unamed_opts_arg), file_name,
      header_extension, c_extension, args_info.long_help_given != 0,
      args_info.no_handle_help_given != 0, args_info.no_help_given != 0,
      args_info.no_handle_version_given != 0, args_info.no_version_given != 0,
      args_info.no_handle_error_given != 0, args_info.strict_hidden_given != 0,
      args_info.conf_parser_given != 0, args_info.string_parser_given != 0,
      args_info.gen_version_flag != 0, args_info.include_getopt_given != 0, no_options,
      command_line, given_or_empty(args_info.output_dir_given, args_info.output_dir_arg),
      given_or_empty(args_info.header_output_dir_given, args_info.header_output_dir_arg),
      given_or_empty(args_info.src_output_dir_given, args_info.src_output_dir_arg),
      given_or_empty(args_info.show_required_given, args_info.show_required_arg));

  const bool preview = args_info.show_version_given || args_info.show_help_given ||
                       args_info.show_full_help_given || args_info.show_detailed_help_given;
  if (preview && !varnok_package) {
    std::cerr << "package not defined; please specify it with --set-package" << std::endl;
    return 1;
  }
  if (preview && !varnok_version) {
    std::cerr << "version not defined; please specify it with --set-version" << std::endl;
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

  if (yyparse() != 0) {
    varnok_free();
    return 1;
  }

  // Every end of the run releases the model: the option list is destroyed at
  // exit without its records. Memory that runs out while the model is settled
  // or the output is made ends the run here; an unfinished output file is
  // removed on the way.
  try {
    const int status = settle_and_write(argc, typed_words.data());
    varnok_free();
    return status;
  } catch (const std::bad_alloc &) {
    varnok_free();
    fprintf(stderr, "varnok: out of memory\n");
    return 2;
  }
}
