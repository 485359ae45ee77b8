// The branches of the generated option switch: one case per short letter,
// and the chain of long-name tests under case 0.
#include <cstring>
#include <sstream>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "queries.h"
#include "skels/generic_option.h"
#include "skels/handle_help.h"
#include "skels/handle_version.h"

namespace {

bool named(const varnok_option *opt, const char *name) {
  return opt->long_opt && std::strcmp(opt->long_opt, name) == 0;
}

}  // namespace

CmdlineParserCreator::OptionRole CmdlineParserCreator::option_role(const varnok_option *opt) const {
  // Only the forms the help and version branches can serve count: help with
  // the letter h or none, version with V or none, and the full and detailed
  // help without a letter and only where their print function exists. Any
  // other option of these names is an ordinary option.
  if (!no_help) {
    if (named(opt, "help") && (opt->short_opt == 'h' || !opt->short_opt)) return help_role;
    if (named(opt, "full-help") && !opt->short_opt && c_source_gen_class::has_hidden)
      return full_help_role;
    if (named(opt, "detailed-help") && !opt->short_opt && c_source_gen_class::has_details)
      return detailed_help_role;
  }
  if (!no_version && named(opt, "version") && (opt->short_opt == 'V' || !opt->short_opt))
    return version_role;
  return ordinary_role;
}

bool CmdlineParserCreator::calls_update_arg(const varnok_option *opt) const {
  const OptionRole role = option_role(opt);
  if (role == version_role) return no_handle_version;
  if (role != ordinary_role) return no_handle_help;
  // A repeatable option without argument is only counted.
  return !(opt->multiple && !has_value_member(opt));
}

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
    if (role == help_role || role == full_help_role || role == detailed_help_role) {
      if (!no_handle_help) {
        handle_help_gen_class help_gen;
        help_gen.set_parser_name(parser);
        help_gen.set_full_help(role == full_help_role);
        help_gen.set_detailed_help(role == detailed_help_role);
        help_gen.set_short_opt(opt->short_opt == 'h');
        help_gen.generate_handle_help(stream, indentation);
        stream << "\n\n";
        continue;
      }
      option_gen.set_final_instructions(early_return);
      if (role == full_help_role) {
        option_gen.set_long_option("full-help");
        option_gen.set_option_comment("Print help, including hidden options, and exit");
      } else if (role == detailed_help_role) {
        option_gen.set_long_option("detailed-help");
        option_gen.set_option_comment(
            "Print help, including all details and hidden options, and exit");
      } else {
        option_gen.set_long_option("help");
        option_gen.set_short_option("h");
        option_gen.set_option_comment("Print help and exit");
      }
    } else if (role == version_role) {
      if (!no_handle_version) {
        handle_version_gen_class version_gen;
        version_gen.set_parser_name(parser);
        version_gen.set_short_opt(opt->short_opt == 'V');
        version_gen.generate_handle_version(stream, indentation);
        stream << "\n\n";
        continue;
      }
      option_gen.set_final_instructions(early_return);
      option_gen.set_long_option("version");
      option_gen.set_short_option("V");
      option_gen.set_option_comment("Print version and exit");
    }

    if (opt->acceptedvalues)
      option_gen.set_possible_values(values_array_name(opt));
    else
      option_gen.set_possible_values("0");
    if (has_default(opt))
      option_gen.set_default_value(c_string_literal(opt->default_string));
    else
      option_gen.set_default_value("0");
    if (opt->type < 0 || opt->type >= ARG_TYPE_COUNT) internal_error(__FILE__, __LINE__);
    option_gen.set_arg_type(arg_type_constants[opt->type]);
    option_gen.set_option_has_group(opt->group_value != nullptr);
    if (opt->group_value) option_gen.set_group_var_name(canonize_name(opt->group_value));
    option_gen.set_option_has_mode(opt->mode_value != nullptr);
    if (opt->mode_value) option_gen.set_group_var_name(canonize_name(opt->mode_value));
    option_gen.set_option_has_type(has_value_member(opt));
    option_gen.set_multiple(opt->multiple);
    option_gen.set_structure(opt->multiple ? std::string(opt->var_arg) + "_list" : "args_info");

    option_gen.generate_generic_option(stream, indentation);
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
