// What part each option plays in the generated parser: the help and version
// options that the parser serves itself, and the ordinary ones. The option
// switch, the save and the template switches all read it.
#include <cstring>

#include "automatic_options.h"
#include "generator.h"
#include "queries.h"
#include "vnks.h"

namespace {

// The option has the name of the automatic option of `role`, and its letter
// or none.
bool in_automatic_form(const varnok_option *opt, OptionRole role) {
  const AutomaticOption &automatic = automatic_option(role);
  return opt->long_opt && std::strcmp(opt->long_opt, automatic.long_name) == 0 &&
         (!opt->short_opt || opt->short_opt == automatic.letter);
}

}  // namespace

OptionRole CmdlineParserCreator::option_role(const varnok_option *opt) const {
  // Only the forms the help and version branches can serve count: help with
  // the letter h or none, version with V or none, and the full and detailed
  // help without a letter and only where their print function exists. Any
  // other option of these names is an ordinary option.
  if (!no_help) {
    if (in_automatic_form(opt, help_role)) return help_role;
    if (in_automatic_form(opt, full_help_role) && c_source_gen_class::has_hidden)
      return full_help_role;
    if (in_automatic_form(opt, detailed_help_role) && c_source_gen_class::has_details)
      return detailed_help_role;
  }
  if (!no_version && in_automatic_form(opt, version_role)) return version_role;
  return ordinary_role;
}

bool CmdlineParserCreator::calls_update_arg(const varnok_option *opt) const {
  const OptionRole role = option_role(opt);
  if (role == version_role) return no_handle_version;
  if (role != ordinary_role) return no_handle_help;
  // A repeatable option without argument is only counted.
  return !(opt->multiple && !has_value_member(opt));
}
