// Clearing, initialising, freeing and saving the generated record, the group
// reset functions, and the frame of the option-parsing function: temporary
// lists of repeatable options, their transfer into the record, the long-option
// table.
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "queries.h"
#include "skels/clear_arg.h"
#include "skels/clear_given.h"
#include "skels/file_save.h"
#include "skels/file_save_multiple.h"
#include "skels/free_list.h"
#include "skels/free_multiple.h"
#include "skels/free_string.h"
#include "skels/multiple_fill_array.h"
#include "skels/multiple_opt_list.h"
#include "skels/reset_group.h"
#include "skels/update_given.h"

namespace {

// One counter reset per entry of a group or mode map.
template <typename Collection>
void generate_counter_init(const Collection &collection, const std::string &name,
                           std::ostream &stream, unsigned int indent) {
  const std::string indent_str(indent, ' ');
  // The key goes through canonize_name here just as in generate_counters, which declares the
  // members, so that both agree on the name.
  for (const auto &entry : collection)
    stream << indent_str << "args_info->" << canonize_name(entry.first) << "_" << name
           << "_counter = 0 ;\n";
}

// The lines that set one option's value members to their start: its
// default, else a null pointer or nothing.
void print_clear_arg(clear_arg_gen_class &clear_arg, const varnok_option *opt, std::ostream &stream,
                     unsigned int indent) {
  if (!has_value_member(opt)) return;
  clear_arg.set_name(opt->var_arg);
  clear_arg.set_has_arg(true);
  clear_arg.set_suffix("arg");
  clear_arg.set_has_orig(opt->type != ARG_FLAG);
  if (opt->multiple) {
    clear_arg.set_value("NULL");
  } else if (opt->type == ARG_STRING) {
    clear_arg.set_value(has_default(opt) ? start_value(opt) : std::string("NULL"));
  } else if (opt->type == ARG_FLAG) {
    clear_arg.set_suffix("flag");
    clear_arg.set_value(opt->flagstat ? "1" : "0");
  } else if (opt->type == ARG_ENUM && !has_default(opt)) {
    clear_arg.set_value(std::string(opt->var_arg) + "__NULL");
  } else if (has_default(opt)) {
    clear_arg.set_value(default_expression(opt));
  } else if (opt->arg_is_optional) {
    // Given without a value, the option keeps its member's value: that
    // value must be a set one.
    clear_arg.set_value("0");
  } else {
    clear_arg.set_has_arg(false);
    clear_arg.set_value("NULL");
  }
  clear_arg.generate_clear_arg(stream, indent);
}

}  // namespace

// Every option gets its counter reset, also one without a value member, because
// generate_option_given declares a counter for each option. The group and mode counters follow.
void CmdlineParserCreator::generate_given_init(std::ostream &stream, unsigned int indent) {
  const std::string indent_str(indent, ' ');
  clear_given_gen_class clear_given;
  clear_given.set_arg_struct("args_info");
  for (const varnok_option *opt : varnok_options) {
    stream << indent_str;
    clear_given.set_var_arg(opt->var_arg);
    // The same condition decides the form of the field in generate_option_given; change both
    // together.
    clear_given.set_group(opt->multiple && opt->group_value);
    clear_given.generate_clear_given(stream, 0);
  }
  generate_counter_init(varnok_groups, "group", stream, indent);
  generate_counter_init(varnok_modes, "mode", stream, indent);
}

void CmdlineParserCreator::generate_clear_arg(std::ostream &stream, unsigned int indent) {
  clear_arg_gen_class clear_arg;
  for (const varnok_option *opt : varnok_options) print_clear_arg(clear_arg, opt, stream, indent);
}

void CmdlineParserCreator::free_option(const varnok_option *opt, std::ostream &stream,
                                       unsigned int indent) {
  if (!takes_argument(opt)) return;
  if (opt->multiple) {
    free_multiple_gen_class free_multiple;
    free_multiple.set_has_string_type(opt->type == ARG_STRING);
    free_multiple.set_structure("args_info");
    free_multiple.set_opt_var(opt->var_arg);
    free_multiple.generate_free_multiple(stream, indent);
  } else {
    free_string_gen_class free_string;
    free_string.set_has_string_type(opt->type == ARG_STRING);
    free_string.set_structure("args_info");
    free_string.set_opt_var(opt->var_arg);
    free_string.generate_free_string(stream, indent);
  }
}

void CmdlineParserCreator::generate_free(std::ostream &stream, unsigned int indent) {
  for (const varnok_option *opt : varnok_options) free_option(opt, stream, indent);
}

void CmdlineParserCreator::generate_reset_groups(std::ostream &stream, unsigned int) {
  reset_group_gen_class reset_group;
  reset_group.set_args_info(args_info_name);
  clear_given_gen_class clear_given;
  clear_given.set_arg_struct("args_info");
  clear_arg_gen_class clear_arg;
  // The members of every group, in list order, gathered in one pass.
  std::map<std::string, std::vector<const varnok_option *>> members;
  for (const varnok_option *opt : varnok_options)
    if (opt->group_value) members[opt->group_value].push_back(opt);
  for (const auto &group : varnok_groups) {
    const auto found = members.find(group.first);
    if (found == members.end()) continue;
    text_stream body;
    for (const varnok_option *opt : found->second) {
      // The values go before the counter that tells how many there are;
      // then they start again as init sets them.
      free_option(opt, body, 0);
      print_clear_arg(clear_arg, opt, body, 0);
      clear_given.set_var_arg(opt->var_arg);
      clear_given.set_group(opt->multiple);
      clear_given.generate_clear_given(body, 0);
    }
    reset_group.set_name(canonize_name(group.first));
    reset_group.set_body(body.str());
    reset_group.generate_reset_group(stream, 0);
  }
}

void CmdlineParserCreator::generate_list_def(std::ostream &stream, unsigned int indent) {
  const std::string indent_str(indent, ' ');
  multiple_opt_list_gen_class list;
  for (const varnok_option *opt : varnok_options) {
    if (!opt->multiple || !has_value_member(opt)) continue;
    stream << indent_str;
    list.set_arg_name(opt->var_arg);
    list.generate_multiple_opt_list(stream, indent);
    stream << "\n";
  }
  // What a group reset in the switch leaves for the step's end to drop.
  if (!group_drops.empty())
    stream << indent_str << "int group_reset = 0;\t/* the number of a group reset in this step */\n"
           << indent_str
           << "unsigned int *group_reset_keep = 0;\t/* the count of the option that reset it */\n";
}

void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &stream, unsigned int indent) {
  const std::string indent_str(indent, ' ');
  multiple_fill_array_gen_class fill;
  for (const varnok_option *opt : varnok_options) {
    if (!opt->multiple || !has_value_member(opt)) continue;
    stream << indent_str;
    fill.set_option_var_name(opt->var_arg);
    fill.set_arg_type(arg_type_constants[opt->type]);
    fill.set_type(arg_types_names[opt->type]);
    fill.set_has_default(has_default(opt));
    if (!has_default(opt))
      fill.set_default_value("0");
    else if (opt->type == ARG_STRING)
      fill.set_default_value(c_string_literal(opt->default_string));
    else
      fill.set_default_value(default_expression(opt));
    fill.generate_multiple_fill_array(stream, indent);
    stream << "\n";
  }
}

void CmdlineParserCreator::generate_update_multiple_given(std::ostream &stream,
                                                          unsigned int indent) {
  // Without this return a lone line break would be printed.
  if (!has_multiple_options()) return;
  text_stream lines;
  lines << "\n" << std::string(indent, ' ');
  update_given_gen_class update;
  for (const varnok_option *opt : varnok_options) {
    // Unlike the list functions, this one also takes repeatable options without a value, since
    // they too are counted.
    if (!opt->multiple) continue;
    update.set_option_var_name(opt->var_arg);
    update.generate_update_given(lines, indent);
  }
  // Whole lines: the blanks the last fragment leaves after its line break
  // would otherwise begin the template's next line.
  std::string text = lines.str();
  // Relies on each fragment ending with a line break and indent blanks: with indent 2 the last two
  // characters go. The text starts with a line break and as many blanks, so the subtraction cannot
  // wrap below zero.
  text.erase(text.size() - indent);
  stream << text;
}

// handle_options prints this code as well, before the early return of a help or version option
// that is not handled.
void CmdlineParserCreator::generate_list_free(std::ostream &stream, unsigned int indent) {
  free_list_gen_class free_list;
  for (const varnok_option *opt : varnok_options) {
    if (!opt->multiple || !has_value_member(opt)) continue;
    free_list.set_list_name(opt->var_arg);
    free_list.set_string_list(opt->type == ARG_STRING);
    free_list.generate_free_list(stream, indent);
  }
}

void CmdlineParserCreator::generate_long_option_struct(std::ostream &stream, unsigned int indent) {
  const std::string indent_str(indent, ' ');
  for (const varnok_option *opt : varnok_options) {
    // The codes are those of getopt_long: 0 for no argument, 1 for a required one, 2 for an
    // optional one. They must agree with the colons from generate_getopt_string: none, ":" and
    // "::".
    const int code = !takes_argument(opt) ? 0 : opt->arg_is_optional ? 2 : 1;
    stream << indent_str << "{ \"" << c_string_body(opt->long_opt) << "\",\t" << code << ", NULL, ";
    // The letter is what getopt_long returns for the long name. With 0 instead, the option lands
    // in case 0, where the long names are compared.
    if (opt->short_opt)
      stream << "'" << opt->short_opt << "'";
    else
      stream << "0";
    stream << " },\n";
  }
}

void CmdlineParserCreator::generate_file_save_loop(std::ostream &stream, unsigned int indent) {
  file_save_multiple_gen_class save_multiple;
  file_save_gen_class save;
  for (const varnok_option *opt : varnok_options) {
    // Help and version ask for something; a saved file holds settings.
    if (option_role(opt) != ordinary_role) continue;
    const std::string values = opt->acceptedvalues
                                   ? values_array_name(parser_function_name, opt->var_arg)
                                   : std::string("0");
    const std::string name = c_string_body(opt->long_opt);
    if (opt->multiple) {
      save_multiple.set_has_arg(has_value_member(opt));
      save_multiple.set_opt_var(opt->var_arg);
      save_multiple.set_opt_name(name);
      save_multiple.set_values(values);
      save_multiple.generate_file_save_multiple(stream, indent);
    } else {
      save.set_opt_name(name);
      // A flag is saved by its state: where it differs from its start, so
      // that the one turn a read gives it brings it back.
      save.set_given(std::string(opt->var_arg) + (opt->type == ARG_FLAG ? "_flag" : "_given"));
      save.set_start_on(opt->type == ARG_FLAG && opt->flagstat);
      save.set_values(values);
      save.set_arg(takes_argument(opt) ? std::string(opt->var_arg) + "_orig" : std::string());
      save.generate_file_save(stream, indent);
    }
  }
}
