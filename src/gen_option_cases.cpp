// The branches of the generated option switch: one case per short letter,
// and the chain of long-name tests under case 0.
#include <sstream>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "queries.h"
#include "skels/drop_pending.h"
#include "skels/generic_option.h"
#include "skels/handle_help.h"
#include "skels/handle_version.h"

namespace {

// The branch of a handled help, full-help or detailed-help option: it prints
// the help and ends the program.
void print_help_branch(std::ostream &stream, unsigned int indentation, const std::string &parser,
                       OptionRole role, const varnok_option *opt) {
  handle_help_gen_class help_gen;
  help_gen.set_parser_name(parser);
  help_gen.set_full_help(role == full_help_role);
  help_gen.set_detailed_help(role == detailed_help_role);
  help_gen.set_short_opt(opt->short_opt == 'h');
  help_gen.generate_handle_help(stream, indentation);
  stream << "\n\n";
}

// The branch of a handled version option: it prints the version and ends
// the program.
void print_version_branch(std::ostream &stream, unsigned int indentation, const std::string &parser,
                          const varnok_option *opt) {
  handle_version_gen_class version_gen;
  version_gen.set_parser_name(parser);
  version_gen.set_short_opt(opt->short_opt == 'V');
  version_gen.generate_handle_version(stream, indentation);
  stream << "\n\n";
}

// A bare occurrence of a repeatable option with an optional argument and a
// default stores the value that init and the fill start the option at: the
// union member it goes into and that value.
void set_bare_default(generic_option_gen_class &option_gen, const varnok_option *opt) {
  if (!opt->multiple || !takes_argument(opt) || !opt->arg_is_optional || !has_default(opt)) {
    option_gen.set_bare_default("");
    return;
  }
  option_gen.set_bare_member(std::string(arg_types_names[opt->type]) + "_arg");
  option_gen.set_bare_default(start_value(opt));
}

// An ordinary branch: `option_gen` holds the option's names, comment and
// final instructions; this sets what the option's kind, group and mode
// decide and prints it. `values` names the accepted-values array, or is "0";
// `drops` are the generator's group drops.
void print_ordinary_branch(std::ostream &stream, unsigned int indentation,
                           generic_option_gen_class &option_gen, const varnok_option *opt,
                           const std::string &values, const GroupDrops &drops) {
  option_gen.set_possible_values(values);
  if (has_default(opt))
    option_gen.set_default_value(c_string_literal(opt->default_string));
  else
    option_gen.set_default_value("0");
  if (opt->type < 0 || opt->type >= ARG_TYPE_COUNT) internal_error(__FILE__, __LINE__);
  option_gen.set_arg_type(arg_type_constants[opt->type]);
  option_gen.set_option_has_group(opt->group_value != nullptr);
  const auto drop = opt->group_value ? drops.find(opt->group_value) : drops.end();
  option_gen.set_group_number(drop != drops.end() ? drop->second.number : std::string());
  set_bare_default(option_gen, opt);
  if (opt->group_value) option_gen.set_group_var_name(canonize_name(opt->group_value));
  option_gen.set_option_has_mode(opt->mode_value != nullptr);
  if (opt->mode_value) option_gen.set_group_var_name(canonize_name(opt->mode_value));
  option_gen.set_option_has_type(has_value_member(opt));
  option_gen.set_multiple(opt->multiple);
  option_gen.set_structure(opt->multiple ? std::string(opt->var_arg) + "_list" : "args_info");
  option_gen.generate_generic_option(stream, indentation);
}

}  // namespace

void CmdlineParserCreator::generate_handle_option(std::ostream &stream, unsigned int indentation) {
  handle_options(stream, indentation, true);
}

void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &stream,
                                                           unsigned int indentation) {
  handle_options(stream, indentation, false);
}

void CmdlineParserCreator::generateBreak(std::ostream &stream, unsigned int indentation) {
  stream << "\n" << std::string(indentation, ' ') << "break;";
}

void CmdlineParserCreator::handle_options(std::ostream &stream, unsigned int indentation,
                                          bool has_short) {
  const std::string parser(parser_function_name);
  const std::string indent_str(indentation, ' ');
  generic_option_gen_class option_gen;
  option_gen.set_has_short_option(has_short);
  bool first = true;       // no ordinary branch of the chain printed yet
  bool printed = false;    // some branch printed
  bool line_start = true;  // the output stands at the start of a line

  // What ends a help or version option printed as an ordinary option: the
  // local record and the temporary lists are released before returning.
  text_stream release;
  release << parser << "_free (&local_args_info);\n";
  text_stream lists;
  generate_list_free(lists, 0);
  if (!lists.str().empty()) release << lists.str() << "\n";
  release << "return 0;";
  const std::string early_return = release.str();

  for (const varnok_option *opt : varnok_options) {
    if (has_short != (opt->short_opt != 0)) continue;

    // A long-name test ends at the indent, ready for the next "else if";
    // every other branch ends at the start of a line.
    if (line_start) stream << indent_str;
    printed = true;
    line_start = true;

    option_gen.set_option_comment(c_comment_text(opt->desc ? opt->desc : ""));
    option_gen.set_long_option(c_string_body(opt->long_opt));
    option_gen.set_short_option(opt->short_opt ? std::string(1, opt->short_opt) : "-");
    option_gen.set_option_var_name(opt->var_arg);
    option_gen.set_final_instructions("");

    const OptionRole role = option_role(opt);
    if (role == version_role ? !no_handle_version : role != ordinary_role && !no_handle_help) {
      if (role == version_role)
        print_version_branch(stream, indentation, parser, opt);
      else
        print_help_branch(stream, indentation, parser, role, opt);
      continue;
    }
    if (role != ordinary_role) {
      // Not handled: an ordinary branch under the automatic option's own
      // name and text, which returns at once.
      option_gen.set_final_instructions(early_return);
      const AutomaticOption &automatic = automatic_option(role);
      option_gen.set_long_option(automatic.long_name);
      if (automatic.letter) option_gen.set_short_option(std::string(1, automatic.letter));
      option_gen.set_option_comment(automatic.description);
    }

    print_ordinary_branch(stream, indentation, option_gen, opt,
                          opt->acceptedvalues
                              ? values_array_name(parser_function_name, opt->var_arg)
                              : std::string("0"),
                          group_drops);
    if (has_short) {
      stream << "\n";
    } else {
      line_start = false;
      if (first) {
        first = false;
        option_gen.set_gen_else("else ");
      }
    }
  }

  // The chain ends with its break whenever it printed anything: after a help
  // branch alone the test may fail and must not fall into the next case.
  if (!has_short && printed) {
    if (line_start)
      stream << indent_str << "break;";
    else
      generateBreak(stream, indentation);
    stream << "\n";
  }
}

void CmdlineParserCreator::generate_pending_drops(std::ostream &stream, unsigned int indentation) {
  if (group_drops.empty()) return;
  const std::string indent_str(indentation, ' ');
  stream << "\n"
         << indent_str << "/* A group reset drops what its other repeatable options gathered\n"
         << indent_str << "   in this parse.  */\n"
         << indent_str << "switch (group_reset)\n"
         << indent_str << "  {\n";
  drop_pending_gen_class drop;
  for (const auto &group : group_drops) {
    stream << indent_str << "  case " << group.second.number << ":\t/* "
           << c_comment_text(group.first) << " */\n"
           << indent_str << "    ";
    // Each fragment ends with the blanks that begin the next line.
    for (const varnok_option *member : group.second.members) {
      drop.set_option_var_name(member->var_arg);
      drop.set_has_list(has_value_member(member));
      drop.set_string_list(member->type == ARG_STRING);
      drop.generate_drop_pending(stream, indentation + 4);
    }
    stream << "break;\n";
  }
  stream << indent_str << "  }\n"
         << indent_str << "group_reset = 0;\n"
         << indent_str << "group_reset_keep = 0;\n";
}
