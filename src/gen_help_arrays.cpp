// The generated help arrays: the fullest one as an initialiser, the smaller
// ones as init functions that share its entries, and the per-option help
// pointers into the fullest array.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "skels/init_args_info.h"
#include "skels/print_help_string.h"

namespace {

// One quoted entry per line, for an array's initialiser.
void print_entries(std::ostream &stream, unsigned int indent, const OptionHelpList &list) {
  print_help_string_gen_class entry;
  for (const std::string &text : list) {
    entry.set_helpstring(c_string_body(text));
    entry.generate_print_help_string(stream, indent);
  }
}

}  // namespace

void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &stream,
                                                               unsigned int indent) {
  print_entries(stream, indent, fullest_help_list());
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream,
                                                           unsigned int indent) {
  std::unique_ptr<OptionHelpList> list(generate_help_option_list(true, false));
  if (c_source_gen_class::has_details) {
    generate_help_option_print_from_lists(stream, indent, &fullest_help_list(), list.get(),
                                          std::string(args_info_name) + "_full_help",
                                          std::string(args_info_name) + "_detailed_help");
  } else {
    print_entries(stream, indent, *list);
  }
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream, unsigned int indent) {
  std::unique_ptr<OptionHelpList> list(generate_help_option_list(false, false));
  if (c_source_gen_class::has_hidden || c_source_gen_class::has_details) {
    const char *source = c_source_gen_class::has_details ? "_detailed_help" : "_full_help";
    generate_help_option_print_from_lists(stream, indent, &fullest_help_list(), list.get(),
                                          std::string(args_info_name) + "_help",
                                          std::string(args_info_name) + source);
  } else {
    print_entries(stream, indent, *list);
  }
}

void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned int indent, OptionHelpList *full_option_list,
    OptionHelpList *option_list, const std::string &target_array, const std::string &source_array) {
  print_help_string_gen_class entry;
  entry.set_target(target_array);
  entry.set_from(source_array);
  entry.set_shared(true);
  entry.set_last(false);

  OptionHelpList::const_iterator full = full_option_list->begin();
  unsigned i = 0, full_i = 0;
  for (const std::string &text : *option_list) {
    // Each entry takes the first equal entry at or after the fuller cursor.
    // One with no such entry (a heading that opens the smaller list and so
    // lacks the line break it has in the fuller one) gets its own text, and
    // the fuller cursor stays.
    OptionHelpList::const_iterator match = std::find(full, full_option_list->cend(), text);
    entry.set_index(std::to_string(i));
    if (match == full_option_list->cend()) {
      entry.set_own_text(true);
      entry.set_helpstring(c_string_body(text));
    } else {
      full_i += static_cast<unsigned>(std::distance(full, match));
      entry.set_own_text(false);
      entry.set_full_index(std::to_string(full_i));
      full = std::next(match);
      ++full_i;
    }
    entry.generate_print_help_string(stream, indent);
    ++i;
  }

  entry.set_own_text(false);
  entry.set_last(true);
  entry.set_index(std::to_string(i));
  entry.generate_print_help_string(stream, indent);
  c_source_gen_class::set_help_string_num(std::to_string(i + 1));
}

void CmdlineParserCreator::generate_init_args_info(std::ostream &stream, unsigned int indent) {
  const bool details = c_source_gen_class::has_details;
  const bool hidden = c_source_gen_class::has_hidden;
  init_args_info_gen_class init;
  init.set_help_strings(std::string(args_info_name) + (details  ? "_detailed_help"
                                                       : hidden ? "_full_help"
                                                                : "_help"));
  // Each option's help pointer is its entry in the fullest array.
  const std::vector<unsigned> &entry_index = fullest_help_entry_index();
  std::vector<unsigned>::const_iterator index = entry_index.begin();
  for (const varnok_option *opt : varnok_options) {
    init.set_var_arg(opt->var_arg);
    init.set_num(std::to_string(*index++));
    init.set_multiple(opt->multiple);
    if (opt->multiple) {
      init.set_min(opt->multiple_min ? opt->multiple_min : "0");
      init.set_max(opt->multiple_max ? opt->multiple_max : "0");
    }
    init.generate_init_args_info(stream, indent);
  }
}
