// The table of the automatic options.
#include "automatic_options.h"

#include "generator_utils.h"

namespace {

const AutomaticOption automatic_options[] = {
    {help_role, "help", 'h', "Print help and exit"},
    {full_help_role, "full-help", 0, "Print help, including hidden options, and exit"},
    {detailed_help_role, "detailed-help", 0,
     "Print help, including all details and hidden options, and exit"},
    {version_role, "version", 'V', "Print version and exit"},
};

}  // namespace

const AutomaticOption &automatic_option(OptionRole role) {
  // The search goes by role rather than by position, so the rows may stand in any order.
  for (const AutomaticOption &a : automatic_options)
    if (a.role == role) return a;
  // Reached by a role without a row, such as ordinary_role; as no return follows, internal_error()
  // must not come back.
  internal_error(__FILE__, __LINE__);
}
