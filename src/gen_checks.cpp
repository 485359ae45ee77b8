// The checks a generated parser makes after reading its options: required
// options and occurrence bounds, groups, dependencies and mode conflicts.
#include <cstddef>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "skels/check_modes.h"
#include "skels/dependant_option.h"
#include "skels/group_option.h"
#include "skels/required_option.h"

namespace {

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

// What the check of one mode takes: its name as an identifier stem, its
// options' counters (cast, so that the unsigned counter does not narrow
// inside the int array the check builds, an error in C++) and their long
// names as C string literals, each followed by ", ".
struct ModeLists {
  std::string name, given, options;
};

std::vector<ModeLists> mode_lists(const ModeTable &table) {
  std::vector<ModeLists> lists;
  lists.reserve(table.size());
  for (const auto &mode : table) {
    ModeLists entry;
    entry.name = canonize_name(mode.first);
    for (const varnok_option *opt : mode.second) {
      entry.given += std::string("(int) args_info->") + opt->var_arg + "_given, ";
      entry.options += c_string_literal(std::string("--") + opt->long_opt) + ", ";
    }
    lists.push_back(std::move(entry));
  }
  return lists;
}

}  // namespace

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
  const std::vector<ModeLists> lists = mode_lists(mode_table);

  // Whole lines: an empty line, then one block per pair of modes, each
  // printed straight into the output (a description with many modes holds
  // no copy of them); the blanks that the last block leaves after its final
  // line break are dropped.
  stream << "\n" << std::string(indentation, ' ');
  check_modes_gen_class check;
  for (std::size_t first = 0; first + 1 < lists.size(); ++first) {
    for (std::size_t second = first + 1; second < lists.size(); ++second) {
      check.set_mode1_name(lists[first].name);
      check.set_mode1_given_fields(lists[first].given);
      check.set_mode1_options(lists[first].options);
      check.set_mode2_name(lists[second].name);
      check.set_mode2_given_fields(lists[second].given);
      check.set_mode2_options(lists[second].options);
      if (first + 2 < lists.size()) {
        check.generate_check_modes(stream, indentation);
        continue;
      }
      text_stream last;
      check.generate_check_modes(last, indentation);
      std::string text = last.str();
      text.erase(text.size() - indentation);
      stream << text;
    }
  }
}
