// The one translation of the tool's parsed options into GeneratorSettings.
#include "generator_settings.h"

#include "cmdline.h"

namespace {

// Goes by the given count, not the pointer: a value present in the arguments while its count is 0
// still yields null.
const char *given_or_null(unsigned given, const char *value) { return given ? value : nullptr; }

// The extra null test matters because constructing a std::string from a null pointer is undefined;
// a given option without a value becomes empty.
std::string given_or_empty(unsigned given, const char *value) {
  return given && value ? value : "";
}

}  // namespace

// Releasing `args` leaves the result's C strings dangling, while its std::string members hold
// their own copies.
GeneratorSettings settings_from_args(const varnok_args_info &args,
                                     const std::string &command_line) {
  GeneratorSettings s;
  // Comparing with 0 turns a count into a switch, so 2 counts the same as 1.
  s.default_optional = args.default_optional_given != 0;
  s.no_help = args.no_help_given != 0;
  s.no_version = args.no_version_given != 0;
  s.strict_hidden = args.strict_hidden_given != 0;
  // Copied without a given test, so whatever `args` holds, even null, replaces the struct's own
  // default.
  s.func_name = args.func_name_arg;
  s.arg_struct_name = args.arg_struct_name_arg;
  s.unamed_opts = given_or_null(args.unamed_opts_given, args.unamed_opts_arg);
  s.file_name = args.file_name_arg;
  s.header_extension = args.header_extension_arg;
  s.c_extension = args.c_extension_arg;
  s.long_help = args.long_help_given != 0;
  s.no_handle_help = args.no_handle_help_given != 0;
  s.no_handle_version = args.no_handle_version_given != 0;
  s.no_handle_error = args.no_handle_error_given != 0;
  s.conf_parser = args.conf_parser_given != 0;
  s.string_parser = args.string_parser_given != 0;
  // Reads the flag's value rather than its given count, so mere presence of the option does not
  // decide it.
  s.gen_version = args.gen_version_flag != 0;
  s.include_getopt = args.include_getopt_given != 0;
  s.command_line = command_line;
  s.output_dir = given_or_empty(args.output_dir_given, args.output_dir_arg);
  s.header_output_dir = given_or_empty(args.header_output_dir_given, args.header_output_dir_arg);
  s.src_output_dir = given_or_empty(args.src_output_dir_given, args.src_output_dir_arg);
  s.show_required = given_or_empty(args.show_required_given, args.show_required_arg);
  return s;
}
