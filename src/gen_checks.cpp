// The checks a generated parser makes after reading its options: required
// options and occurrence bounds, groups, dependencies and mode conflicts.
#include "gen_checks.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <unordered_map>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "skels/check_modes.h"
#include "skels/dependant_option.h"
#include "skels/group_option.h"
#include "skels/required_option.h"

namespace {

// Mode name -> counter expressions and quoted names of its options; filled on
// first use.
ModeOptionMap modeOptionMap;

// The option as messages name it: '--long', then ('-c') when it has a letter.
std::string option_descr(const varnok_option *opt) {
  std::string res = std::string("'--") + opt->long_opt + "'";
  if (opt->short_opt) res += std::string(" ('-") + opt->short_opt + "')";
  return res;
}

// Long name -> counter stem of the first option of that name, gathered in
// one pass over the option list.
typedef std::unordered_map<std::string, const char *> stem_table;

stem_table dependency_stems() {
  stem_table stems;
  for (const varnok_option *o : varnok_options)
    if (o->long_opt && o->var_arg) stems.emplace(o->long_opt, o->var_arg);
  return stems;
}

// The counter stem of the option named `long_name`.
std::string dependency_stem(const stem_table &stems, const char *long_name) {
  const auto found = stems.find(long_name);
  return found != stems.end() ? std::string(found->second) : canonize_name(long_name);
}

}  // namespace

const ModeOptionMap &getModeOptionMap() {
  if (modeOptionMap.empty()) {
    for (const varnok_option *opt : varnok_options) {
      if (!opt->mode_value) continue;
      // The cast keeps the unsigned counter from narrowing inside the int
      // array the check builds (an error in C++).
      modeOptionMap[opt->mode_value].push_back(
          OptionValueElem(std::string("(int) args_info->") + opt->var_arg + "_given",
                          c_string_literal(std::string("--") + opt->long_opt)));
    }
  }
  return modeOptionMap;
}

void reset_mode_option_map() { modeOptionMap.clear(); }

void CmdlineParserCreator::generate_handle_required(std::ostream &stream,
                                                    unsigned int indentation) {
  required_option_gen_class required;
  required.set_package_var_name("prog_name");
  for (const varnok_option *opt : varnok_options) {
    if (!opt->required && !opt->multiple) continue;
    required.set_mode_condition(opt->mode_value ? "args_info->" + canonize_name(opt->mode_value) +
                                                      "_mode_counter && "
                                                : std::string());
    required.set_option_var_name(opt->var_arg);
    if (opt->required) {
      // The description stands inside a format string here...
      required.set_checkrange(false);
      required.set_option_descr(c_format_body(option_descr(opt)));
      required.generate_required_option(stream, indentation);
    }
    if (opt->multiple) {
      // ... and inside a plain string literal here.
      required.set_checkrange(true);
      required.set_option_descr(c_string_body(option_descr(opt)));
      required.generate_required_option(stream, indentation);
    }
  }

  group_option_gen_class group;
  group.set_package_var_name("prog_name");
  group.set_Comparison_rule("== 0");
  group.set_number_required("One");
  for (const auto &g : varnok_groups) {
    if (!g.second.required) continue;
    group.set_group_name(c_format_body(g.first));
    group.set_group_var_name(canonize_name(g.first));
    group.generate_group_option(stream, indentation);
    stream << "\n" << std::string(indentation, ' ');
  }
}

void CmdlineParserCreator::generate_handle_group(std::ostream &stream, unsigned int indentation) {
  group_option_gen_class group;
  group.set_package_var_name("argv[0]");
  group.set_Comparison_rule("> 1");
  for (const auto &g : varnok_groups) {
    stream << std::string(indentation, ' ');
    group.set_group_name(c_format_body(g.first));
    group.set_group_var_name(canonize_name(g.first));
    group.set_number_required(g.second.required ? "One" : "At most one");
    group.generate_group_option(stream, indentation);
    stream << "\n";
  }
}

void CmdlineParserCreator::generate_handle_dependencies(std::ostream &stream,
                                                        unsigned int indentation) {
  dependant_option_gen_class dependant;
  dependant.set_package_var_name("prog_name");
  const stem_table stems = dependency_stems();
  for (const varnok_option *opt : varnok_options) {
    if (!opt->dependon) continue;
    stream << std::string(indentation, ' ');
    dependant.set_option_descr(c_format_body(option_descr(opt)));
    dependant.set_option_var_name(opt->var_arg);
    dependant.set_dep_option(dependency_stem(stems, opt->dependon));
    dependant.set_dep_option_descr(c_format_body(opt->dependon));
    dependant.generate_dependant_option(stream, indentation);
    stream << "\n";
  }
}

void CmdlineParserCreator::generate_check_modes(std::ostream &stream, unsigned int indentation) {
  // Only modes that options name take part; with fewer than two there is no
  // pair to check (and no check_modes function to call).
  if (!c_source_gen_class::has_modes) return;
  const ModeOptionMap &table = getModeOptionMap();

  check_modes_gen_class check;
  text_stream body;
  for (auto first = table.begin(); first != table.end(); ++first) {
    auto second = first;
    for (++second; second != table.end(); ++second) {
      text_stream given1, options1, given2, options2;
      std::for_each(first->second.begin(), first->second.end(),
                    pair_print_f(given1, options1, ", "));
      std::for_each(second->second.begin(), second->second.end(),
                    pair_print_f(given2, options2, ", "));
      check.set_mode1_name(canonize_name(first->first));
      check.set_mode1_given_fields(given1.str());
      check.set_mode1_options(options1.str());
      check.set_mode2_name(canonize_name(second->first));
      check.set_mode2_given_fields(given2.str());
      check.set_mode2_options(options2.str());
      check.generate_check_modes(body, indentation);
    }
  }
  // Whole lines: an empty line, then the blocks; the blanks that the last
  // block leaves after its final line break are dropped.
  std::string text = body.str();
  text.erase(text.size() - indentation);
  stream << "\n" << std::string(indentation, ' ') << text;
}
