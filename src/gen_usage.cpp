// The usage form of an option and the mode table of the usage text.
#include "gen_help.h"
#include "generator_utils.h"
#include "globals.h"

namespace {

// Mode name -> options of that mode; filled on first use, kept to the end.
ModeOptMap modeOptMap;

}  // namespace

void generate_option_usage_string(const varnok_option *opt, std::ostream &usage) {
  if (opt->type < ARG_NO || opt->type > ARG_ENUM) internal_error(__FILE__, __LINE__);

  usage << " ";
  if (!opt->required) usage << "[";
  if (opt->type == ARG_NO || opt->type == ARG_FLAG) {
    if (opt->short_opt) usage << "-" << opt->short_opt << "|";
    usage << "--" << opt->long_opt;
  } else {
    const char *arg_name = option_argument_name(opt);
    if (opt->short_opt) usage << "-" << opt->short_opt << arg_name << "|";
    usage << "--" << opt->long_opt << "=" << arg_name;
  }
  if (!opt->required) usage << "]";
}

const char *option_argument_name(const varnok_option *opt) {
  if (opt->type_str) return opt->type_str;
  if (opt->type >= 0 && opt->type < ARG_TYPE_COUNT && arg_names[opt->type])
    return arg_names[opt->type];
  return "";
}

const ModeOptMap &getModeOptMap() {
  if (modeOptMap.empty()) {
    for (const varnok_option *opt : varnok_options)
      if (opt->mode_value) modeOptMap[opt->mode_value].push_back(opt);
  }
  return modeOptMap;
}
