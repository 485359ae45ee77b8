// The usage form of an option and the mode table of the usage text.
#include <cstdio>
#include <cstdlib>

#include "gen_help.h"
#include "globals.h"

namespace {

// Mode name -> options of that mode; filled on first use, kept to the end.
ModeOptMap modeOptMap;

}  // namespace

void generate_option_usage_string(const varnok_option *opt, std::ostream &usage) {
  if (opt->type < ARG_NO || opt->type > ARG_ENUM) {
    std::fprintf(stderr, "varnok: bug found in %s:%d!!\n", __FILE__, __LINE__);
    std::abort();
  }

  usage << " ";
  if (!opt->required) usage << "[";
  if (opt->type == ARG_NO || opt->type == ARG_FLAG) {
    if (opt->short_opt) usage << "-" << opt->short_opt << "|";
    usage << "--" << opt->long_opt;
  } else {
    const char *arg_name = opt->type_str ? opt->type_str : arg_names[opt->type];
    if (opt->short_opt) usage << "-" << opt->short_opt << arg_name << "|";
    usage << "--" << opt->long_opt << "=" << arg_name;
  }
  if (!opt->required) usage << "]";
}

const ModeOptMap &getModeOptMap() {
  if (modeOptMap.empty()) {
    for (const varnok_option *opt : varnok_options)
      if (opt->mode_value) modeOptMap[opt->mode_value].push_back(opt);
  }
  return modeOptMap;
}
