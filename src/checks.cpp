// Option checks, the dependency and C-name checks, and the printers of every
// diagnostic about the description.
#include "checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "automatic_options.h"
#include "generator_utils.h"
#include "globals.h"
#include "parser.h"
#include "queries.h"
#include "value_tests.h"

namespace {

// Null passes through as null, so an option outside a section keeps no section. Otherwise the
// result is a separate malloc'd copy that the option holds independently of the source string.
char *dup_or_throw(const char *s) {
  if (!s) return nullptr;
  char *d = strdup(s);
  if (!d) throw std::bad_alloc();
  return d;
}

// A decimal bound that a 32-bit unsigned counter can hold.
bool bound_fits(const char *s) {
  // A null bound means none was given, and there is nothing to overflow.
  if (!s) return true;
  size_t len = std::strlen(s);
  // Digit strings of equal length compare as text in the same order as their numbers: 4294967295
  // passes and 4294967296 fails. Shorter ones, up to 999999999, fit without a comparison.
  return len < 10 || (len == 10 && std::strcmp(s, "4294967295") <= 0);
}

const char *source_name() { return varnok_input_filename ? varnok_input_filename : "varnok"; }

}  // namespace

bool is_identifier_stem(const std::string &s) {
  if (s.empty()) return false;
  // Explicit ASCII ranges keep the answer independent of the locale and refuse bytes above 127. A
  // digit counts only after the first position: a1 passes, 1a does not.
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

// Stops at the first failure and returns its code, which check_result turns into a message. Fields
// filled in before that point stay set, and the pending text is taken over only once the name
// tests have passed.
int varnok_check_option(varnok_option *n, bool groupoption, bool modeoption) {
  if (!n->long_opt || !n->desc) return ERR_INTERNAL;
  if (!*n->long_opt) return ERR_EMPTY_LONG_NAME;

  // Either the flag set by allow_own_automatic_options or the switch appearing in current_args
  // lets a description define its own help option; version works the same way.
  bool help_allowed = own_help_allowed || string_contains(current_args, "--no-help");
  bool version_allowed = own_version_allowed || string_contains(current_args, "--no-version");
  if (!help_allowed && std::strcmp(n->long_opt, automatic_option(help_role).long_name) == 0)
    return ERR_HELP_REDEFINED;
  if (!version_allowed && std::strcmp(n->long_opt, automatic_option(version_role).long_name) == 0)
    return ERR_VERSION_REDEFINED;

  // The section is copied because it stays pending for the options that follow, until
  // close_section frees it.
  n->section = dup_or_throw(current_section);
  n->section_desc = dup_or_throw(current_section_desc);
  // Unlike the section, the text is handed over by pointer. The pending text is cleared right
  // after, so that the next option does not receive the same one.
  n->text_before = current_text;
  varnok_set_text(nullptr);

  if (n->group_value) {
    if (!groupoption) return ERR_GROUP_FOR_NON_GROUP;
    // A group member is never required on its own. Marking required_set here also means that a
    // flag in a group is refused by the flag test below.
    n->required = 0;
    n->required_set = true;
    auto g = varnok_groups.find(n->group_value);
    if (g == varnok_groups.end()) return ERR_GROUP_UNDEFINED;
    n->group_desc = dup_or_throw(g->second.desc.c_str());
  } else if (groupoption) {
    return ERR_GROUP_MISSING;
  }

  // Same pattern as for groups, except that a mode leaves the option's required setting as it was.
  if (n->mode_value) {
    if (!modeoption) return ERR_MODE_FOR_NON_MODE;
    auto m = varnok_modes.find(n->mode_value);
    if (m == varnok_modes.end()) return ERR_MODE_UNDEFINED;
    n->mode_desc = dup_or_throw(m->second.desc.c_str());
  } else if (modeoption) {
    return ERR_MODE_MISSING;
  }

  // Each block above refuses a value without its matching argument, so this is reached only if the
  // caller passed both groupoption and modeoption as true.
  if (n->group_value && n->mode_value) return ERR_INTERNAL;

  if (n->type == ARG_FLAG) {
    // A negative flagstat means that no on or off state was given; zero and above are real states.
    if (n->flagstat < 0) return ERR_FLAG_STATUS_MISSING;
    if (n->default_string || n->multiple || n->arg_is_optional || n->type_str ||
        n->acceptedvalues || n->required_set)
      return ERR_INVALID_SPEC;
    // Must come after the test above, which refuses required_set; set any earlier, every flag
    // would be rejected.
    n->required = 0;
    n->required_set = true;
  } else if (n->flagstat >= 0) {
    return ERR_INVALID_SPEC;
  }

  if (n->type == ARG_ENUM && !n->acceptedvalues) return ERR_ENUM_WITHOUT_VALUES;
  // Values without a type make a string option. This has to precede the default and value checks,
  // which depend on the type.
  if (n->acceptedvalues && n->type == ARG_NO) n->type = ARG_STRING;

  n->default_given = n->default_string ? 1 : 0;
  if (n->default_string) {
    if (!check_numeric_default(n->default_string, n->type)) return ERR_INVALID_DEFAULT;
    // The default must pass both tests: valid for the type, and present among the accepted values
    // as written.
    if (n->acceptedvalues && !n->acceptedvalues->contains(n->default_string))
      return ERR_INVALID_DEFAULT;
  }

  if (n->acceptedvalues && !check_values(n->acceptedvalues, n->type)) return ERR_INVALID_NUMERIC;

  // The bounds are compared with 32-bit counters in the generated code.
  if (n->multiple && (!bound_fits(n->multiple_min) || !bound_fits(n->multiple_max)))
    return ERR_INVALID_SPEC;

  // The variable name is formed later by canonize_vars; until then it is null.
  n->var_arg = nullptr;
  return 0;
}

// Goes on after a failure so that one run reports every bad dependency. settle_model calls it
// before the automatic options are added, so depending on one of those counts as undefined unless
// the description declares it.
bool check_dependencies() {
  bool result = true;
  for (varnok_option *opt : varnok_options) {
    if (!opt->dependon) continue;
    // Tested before the lookup, which would find the option itself and accept it.
    if (opt->long_opt && std::strcmp(opt->dependon, opt->long_opt) == 0) {
      yyerror(opt, "option depends on itself");
      result = false;
      continue;
    }
    // The result 2 stands for a match on the long name; the letter is passed as 0 because
    // dependencies are written with long names.
    if (varnok_has_option(opt->dependon, 0) != 2) {
      yyerror(opt, "option depends on undefined option");
      result = false;
    }
  }
  return result;
}

bool check_c_names() {
  bool result = true;
  std::map<std::string, const char *> first_with;  // variable name -> long name
  for (varnok_option *opt : varnok_options) {
    // A missing name becomes the empty string, which is_identifier_stem refuses, so it is reported
    // rather than dereferenced.
    std::string var = opt->var_arg ? opt->var_arg : "";
    std::string long_name = opt->long_opt ? opt->long_opt : "";
    if (!is_identifier_stem(var)) {
      yyerror(opt, ("option name cannot become a C identifier '" + long_name + "'").c_str());
      result = false;
    } else {
      // emplace leaves an existing entry alone, so with three options sharing a name the second
      // and third are both reported against the first.
      auto seen = first_with.emplace(var, opt->long_opt);
      if (!seen.second) {
        yyerror(
            opt,
            ("option name clashes with option '" + std::string(seen.first->second) + "'").c_str());
        result = false;
      }
    }
    if (opt->type != ARG_ENUM || !opt->acceptedvalues) continue;
    // Fresh for each option: two options may share a value here, and clashes between their full
    // constants are left to check_enum_constants.
    std::set<std::string> constants;
    for (const std::string &value : *opt->acceptedvalues) {
      const std::string suffix = canonize_enum(value);
      // The leading underscore stands for the text that precedes the suffix in the full constant,
      // so a suffix of 1 is tested as _1 and passes.
      if (!is_identifier_stem("_" + suffix)) {
        yyerror(opt, ("enum value cannot become a C identifier '" + value + "'").c_str());
        result = false;
      } else if (!constants.insert(suffix).second) {
        yyerror(opt, ("enum value given twice '" + value + "'").c_str());
        result = false;
      }
    }
  }
  return result;
}

namespace {

// The enum constants of `opt`, each with what it stands for.
std::vector<std::pair<std::string, std::string>> enum_constants(const varnok_option *opt) {
  std::vector<std::pair<std::string, std::string>> res;
  // Every enum has this constant besides those of its values, so it takes part in the clash test
  // too.
  res.emplace_back(std::string(opt->var_arg) + "__NULL", "no value");
  for (const std::string &value : *opt->acceptedvalues)
    res.emplace_back(from_value_to_enum(opt->var_arg, value), "value '" + value + "'");
  return res;
}

}  // namespace

// Works in two passes: the first gathers the other identifiers of all options, so the second can
// find a clash whichever option comes first. It builds strings from var_arg and long_opt directly,
// so both must be non-null.
bool check_enum_constants(const std::string &parser, const std::string &record) {
  // Identifier -> what has it, for the identifiers other than enum constants.
  std::map<std::string, std::string> taken;
  std::map<std::string, std::string> lists;  // the parsing function's temporary lists
  for (const std::string &name : generated_names(parser, record, has_multiple_options_with_value()))
    taken.emplace(name, "a name of the generated code");
  for (const varnok_option *opt : varnok_options) {
    const std::string long_name = opt->long_opt;
    if (opt->acceptedvalues)
      taken.emplace(values_array_name(parser, opt->var_arg),
                    "the values array of option '" + long_name + "'");
    // Kept apart from the other names because these are local to the parsing function: a local
    // hides a constant of the same name, which matters only where that function uses the constant.
    if (opt->multiple && has_value_member(opt))
      lists.emplace(std::string(opt->var_arg) + "_list",
                    "the temporary list of option '" + long_name + "'");
    // Every group with a member gets a reset function.
    if (opt->group_value)
      taken.emplace("reset_group_" + canonize_name(opt->group_value),
                    "the reset function of group '" + std::string(opt->group_value) + "'");
  }

  bool result = true;
  // Enum constant -> its option and what it stands for, for those seen so far.
  std::map<std::string, std::pair<const varnok_option *, std::string>> constants;
  for (varnok_option *opt : varnok_options) {
    if (opt->type != ARG_ENUM || !opt->acceptedvalues) continue;
    const std::string used_in_parsing = opt->multiple && opt->default_string
                                            ? from_value_to_enum(opt->var_arg, opt->default_string)
                                            : std::string();
    for (const auto &constant : enum_constants(opt)) {
      std::string clash;
      const auto name = taken.find(constant.first);
      const auto list = lists.find(constant.first);
      const auto other = constants.find(constant.first);
      // At most one clash is reported per constant, with fixed names first, then the lists, then
      // other options. A constant repeated within one option is not reported here; check_c_names
      // handles values given twice.
      if (name != taken.end())
        clash = name->second;
      else if (constant.first == used_in_parsing && list != lists.end())
        clash = list->second;
      else if (other != constants.end() && other->second.first != opt)
        clash = "the constant for " + other->second.second + " of option '" +
                other->second.first->long_opt + "'";
      if (!clash.empty()) {
        yyerror(opt, ("enum constant '" + constant.first + "' for " + constant.second +
                      " clashes with " + clash)
                         .c_str());
        result = false;
      }
      // Recorded even after a clash; the first holder stays, so later clashes name that option.
      constants.emplace(constant.first, std::make_pair(opt, constant.second));
    }
  }
  return result;
}

// A code without a case, 0 included, prints nothing. For the others opt must not be null, since
// its file and line go into the message.
void check_result(int o, varnok_option *opt) {
  std::string message;
  switch (o) {
    case ERR_NO_MEMORY:
      message = "not enough memory";
      break;
    case ERR_LONG_REDEFINED:
      message = std::string("long option redefined '") + (opt->long_opt ? opt->long_opt : "") + "'";
      break;
    case ERR_SHORT_REDEFINED:
      message = std::string("short option redefined '") + opt->short_opt + "'";
      break;
    case ERR_INTERNAL:
      message = "bug found!!";
      break;
    case ERR_GROUP_UNDEFINED:
      message = "group undefined";
      break;
    case ERR_INVALID_DEFAULT:
      message = "invalid default value";
      break;
    case ERR_INVALID_SPEC:
      message = "invalid specification for this kind of option";
      break;
    case ERR_FLAG_STATUS_MISSING:
      message = "you must specify the default flag status";
      break;
    case ERR_GROUP_FOR_NON_GROUP:
      message = "group specification for a non group option";
      break;
    case ERR_GROUP_MISSING:
      message = "missing group specification";
      break;
    case ERR_INVALID_NUMERIC:
      message = "invalid numeric value";
      break;
    case ERR_ENUM_WITHOUT_VALUES:
      message = "enum type can only be specified for options with values";
      break;
    case ERR_MODE_UNDEFINED:
      message = "mode undefined";
      break;
    case ERR_MODE_FOR_NON_MODE:
      message = "mode specification for an option not belonging to a mode";
      break;
    case ERR_MODE_MISSING:
      message = "missing mode specification";
      break;
    case ERR_HELP_REDEFINED:
      message = "if you want to redefine --help, please use option --no-help";
      break;
    case ERR_VERSION_REDEFINED:
      message = "if you want to redefine --version, please use option --no-version";
      break;
    case ERR_EMPTY_LONG_NAME:
      message = "empty long option name";
      break;
    default:
      return;
  }
  yyerror(opt, message.c_str());
}

// Reports at the scanner's current position, so it suits errors found while reading.
void yyerror(const char *s) {
  const char *src = source_name();
  // At the end of input there is no token to name, and no blank before it.
  const char *token = yytext ? yytext : "";
  std::fprintf(stderr, "%s:%d: %s%s%s\n", src, varnok_count_line, s, token[0] ? " " : "", token);
  if (linebuf[0]) {
    std::fprintf(stderr, "%s:%d: %s\n", src, varnok_count_line, linebuf);
    // The width right-aligns the caret: with tokenpos 4 it is padded to five characters and lands
    // under the fifth character of the line printed above, which has the same prefix.
    std::fprintf(stderr, "%s:%d: %*s\n", src, varnok_count_line, tokenpos + 1, "^");
  }
}

// The caller supplies the place, so the scanner may have moved on. An empty source omits the line
// and caret, but null is not accepted.
void yyerror_at(int line, const char *source, int column, const char *s) {
  const char *src = source_name();
  std::fprintf(stderr, "%s:%d: %s\n", src, line, s);
  if (source[0]) {
    std::fprintf(stderr, "%s:%d: %s\n", src, line, source);
    std::fprintf(stderr, "%s:%d: %*s\n", src, line, column + 1, "^");
  }
}

// Uses the position stored in the option, because checks such as check_dependencies walk the
// finished list, when the scanner's position says nothing about the option.
void yyerror(varnok_option *opt, const char *s) {
  std::fprintf(stderr, "%s:%d: %s\n", opt->filename ? opt->filename : "varnok", opt->linenum, s);
}
