// Record members of the generated header (values, counters, enumerations,
// accepted-values declarations) and the accepted-values arrays of the source.
#include <ostream>
#include <string>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "queries.h"
#include "skels/enum_decl.h"
#include "skels/given_field.h"
#include "skels/group_counter.h"
#include "skels/option_arg.h"

namespace {

// One counter member per entry of a group or mode map.
template <typename Collection>
void generate_counters(const Collection &collection, const std::string &name, std::ostream &stream,
                       unsigned int indent) {
  const std::string indent_str(indent, ' ');
  group_counter_gen_class counter;
  counter.set_name(name);
  for (const auto &entry : collection) {
    stream << indent_str;
    counter.set_group_name(canonize_name(entry.first));
    counter.generate_group_counter(stream, indent);
    stream << "\n";
  }
}

}  // namespace

void _generate_option_arg(std::ostream &stream, unsigned int indent, const varnok_option *opt) {
  option_arg_gen_class option_arg;
  // For a repeatable option the star makes the value member a pointer to an array and turns "char
  // *" into "char **".
  const std::string star = opt->multiple ? "*" : "";
  // With no value member the type stays empty and arg_types is not read.
  option_arg.set_type(has_value_member(opt) ? std::string(arg_types[opt->type]) + star
                                            : std::string());
  option_arg.set_origtype("char *" + star);
  option_arg.set_multiple(opt->multiple);
  option_arg.set_flag_arg(opt->type == ARG_FLAG);
  option_arg.set_desc(c_comment_text(opt->desc ? opt->desc : ""));
  option_arg.set_name(opt->var_arg);
  option_arg.set_has_arg(has_value_member(opt));
  option_arg.set_has_enum(opt->type == ARG_ENUM);
  // The object is new for each call, so the fields set only under a condition start from their
  // initial state for each option.
  if (has_default(opt)) {
    option_arg.set_has_default(true);
    option_arg.set_default_value(c_comment_text(opt->default_string));
  }
  if (opt->type == ARG_FLAG) option_arg.set_default_on(opt->flagstat != 0);
  // For long long, the plain long type goes along with the same star, so the skeleton has both
  // types at hand.
  if (opt->type == ARG_LONGLONG) {
    option_arg.set_long_long_arg(true);
    option_arg.set_longtype(std::string(arg_types[ARG_LONG]) + star);
  }
  option_arg.generate_option_arg(stream, indent);
}

void CmdlineParserCreator::generate_enum_types(std::ostream &stream, unsigned int) {
  // has_arg_enum is set by set_has_arg_types in the constructor, so this line break appears only
  // if some option is an enum.
  if (c_source_gen_class::has_arg_enum) stream << "\n";
  enum_decl_gen_class enum_decl;
  for (const varnok_option *opt : varnok_options) {
    if (opt->type != ARG_ENUM) continue;
    // An enum with no accepted value would have no constant to declare, so it counts as an
    // internal error.
    if (!opt->acceptedvalues || opt->acceptedvalues->empty()) internal_error(__FILE__, __LINE__);
    std::string values;
    bool first = true;
    for (const std::string &v : *opt->acceptedvalues) {
      // The text begins with a comma, so it must follow another constant. Values red and green
      // give two entries, the first with " = 0"; the numbers then match the indexes in the array
      // from generate_option_values.
      values += ", " + from_value_to_enum(opt->var_arg, v);
      if (first) values += " = 0";
      first = false;
    }
    enum_decl.set_var_arg(opt->var_arg);
    enum_decl.set_enum_values(values);
    enum_decl.generate_enum_decl(stream, 0);
  }
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream, unsigned int indent) {
  for (const varnok_option *opt : varnok_options) _generate_option_arg(stream, indent, opt);
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream, unsigned int indent) {
  const std::string indent_str(indent, ' ');
  given_field_gen_class given;
  bool first = true;
  for (const varnok_option *opt : varnok_options) {
    if (opt->type > ARG_ENUM) internal_error(__FILE__, __LINE__);
    // The first field gets no indent: the stream must already stand where it belongs.
    if (!first) stream << indent_str;
    first = false;
    given.set_arg_name(opt->var_arg);
    given.set_long_opt(c_comment_text(opt->long_opt));
    given.set_group(opt->multiple && opt->group_value);
    given.generate_given_field(stream, 0);
  }
  // The line break comes first and none follows the last member, so the caller ends that line.
  if (unamed_options) {
    stream << "\n"
           << indent_str
           << "char **inputs ; /**< @brief unamed options (options without names) */\n"
           << indent_str << "unsigned inputs_num ; /**< @brief unamed options number */";
  }
}

void CmdlineParserCreator::generate_group_counters(std::ostream &stream, unsigned int indent) {
  generate_counters(varnok_groups, "group", stream, indent);
}

void CmdlineParserCreator::generate_mode_counters(std::ostream &stream, unsigned int indent) {
  generate_counters(varnok_modes, "mode", stream, indent);
}

void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream, unsigned int) {
  bool any = false;
  for (const varnok_option *opt : varnok_options) {
    if (!opt->acceptedvalues) continue;
    any = true;
    stream << "extern const char *" << values_array_name(parser_function_name, opt->var_arg)
           << "[];  /**< @brief Possible values for " << c_comment_text(opt->long_opt) << ". */\n";
  }
  if (any) stream << "\n";
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream, unsigned int) {
  bool any = false;
  for (const varnok_option *opt : varnok_options) {
    if (!opt->acceptedvalues) continue;
    any = true;
    stream << "const char *" << values_array_name(parser_function_name, opt->var_arg) << "[] = {";
    bool first = true;
    for (const std::string &v : *opt->acceptedvalues) {
      if (!first) stream << ", ";
      first = false;
      stream << c_string_literal(v);
    }
    stream << ", 0}; /*< Possible values for " << c_comment_text(opt->long_opt) << ". */\n";
  }
  if (any) stream << "\n";
}
