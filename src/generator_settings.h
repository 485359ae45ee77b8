// What the tool's command line decides for one run: the switches that
// settle the model and the generator's settings, by name, with the tool's
// own defaults. The driver makes them from its parsed options; the tests and
// the fuzz target fill them in by hand.
#ifndef VARNOK_GENERATOR_SETTINGS_H
#define VARNOK_GENERATOR_SETTINGS_H

#include <string>

struct varnok_args_info;

struct GeneratorSettings {
  // Settling the model (settle_model).
  bool default_optional = false;
  bool no_help = false;
  bool no_version = false;
  bool strict_hidden = false;
  // Generation (the generator reads no_help, no_version and strict_hidden
  // as well).
  const char *func_name = "cmdline_parser";
  const char *arg_struct_name = "varnok_args_info";
  const char *unamed_opts = nullptr;  // null: no unnamed arguments
  const char *file_name = "cmdline";
  const char *header_extension = "h";
  const char *c_extension = "c";
  bool long_help = false;
  bool no_handle_help = false;
  bool no_handle_version = false;
  bool no_handle_error = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;
  std::string command_line = "varnok -i x.vnk ";              // shown in the banner
  std::string output_dir, header_output_dir, src_output_dir;  // empty: none
  std::string show_required;                                  // empty: none
};

// The settings of the parsed command line `args`; `command_line` is the
// banner's text. The C strings point into `args`.
GeneratorSettings settings_from_args(const varnok_args_info &args, const std::string &command_line);

#endif
