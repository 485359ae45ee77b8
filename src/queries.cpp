// Read-only questions about the option model; the has_* questions stop at the
// first answer.
#include "queries.h"

#include <cstring>
#include <utility>

#include "globals.h"

// Answers yes-or-no questions by walking the shared varnok_options list, and varnok_groups too
// when looking for something required, changing neither. any_option takes the test as a callable
// and returns true at the first option that passes, so an empty list gives false. The has_*
// functions supply that test, some building it on has_value_member.
template <typename Pred>
static bool any_option(Pred pred) {
  for (const varnok_option *o : varnok_options)
    if (pred(o)) return true;
  return false;
}

bool takes_argument(const varnok_option *opt) {
  return opt->type != ARG_NO && opt->type != ARG_FLAG;
}

bool has_value_member(const varnok_option *opt) { return opt->type != ARG_NO; }

bool has_default(const varnok_option *opt) { return opt->default_given && opt->default_string; }

bool has_hidden_options() {
  return any_option([](const varnok_option *o) { return o->hidden; });
}

bool has_options_with_details(bool strict_hidden) {
  return any_option([strict_hidden](const varnok_option *o) {
    // With strict_hidden, a hidden option's details are passed over, but a later visible option
    // with details still counts.
    return o->details && !(strict_hidden && o->hidden);
  });
}

bool has_required() {
  if (any_option([](const varnok_option *o) { return o->required != 0; })) return true;
  for (const auto &g : varnok_groups)
    if (g.second.required) return true;
  return false;
}

bool has_dependencies() {
  return any_option([](const varnok_option *o) { return o->dependon != nullptr; });
}

bool has_values() {
  return any_option([](const varnok_option *o) { return o->acceptedvalues != nullptr; });
}

bool has_options_taking_argument() { return any_option(takes_argument); }

bool has_options_with_mode() {
  return any_option([](const varnok_option *o) { return o->mode_value != nullptr; });
}

bool has_multiple_options() {
  return any_option([](const varnok_option *o) { return o->multiple; });
}

bool has_multiple_options_with_value() {
  return any_option([](const varnok_option *o) { return o->multiple && has_value_member(o); });
}

bool has_multiple_options_with_default() {
  // Only a repeatable option with an argument stores its default.
  return any_option([](const varnok_option *o) {
    return o->multiple && o->default_given && has_value_member(o);
  });
}

bool has_multiple_options_string() {
  return any_option([](const varnok_option *o) { return o->multiple && o->type == ARG_STRING; });
}

bool has_multiple_options_all_string() {
  // Without this test, a list with no repeatable option would pass the negated search below and
  // give true.
  if (!has_multiple_options()) return false;
  // Searches for a counterexample: a repeatable ARG_FLAG option makes the answer false, while a
  // repeatable ARG_NO option is ignored.
  return !any_option([](const varnok_option *o) {
    return o->multiple && has_value_member(o) && o->type != ARG_STRING;
  });
}

// Both pointers are tested first because strstr must not be given null.
bool string_contains(const char *s, const char *tofind) {
  return s && tofind && strstr(s, tofind) != nullptr;
}

std::map<std::string, std::vector<const varnok_option *>> groups_dropping_gathered() {
  // One pass over the list: every group's member count and repeatable members.
  std::map<std::string, std::pair<size_t, std::vector<const varnok_option *>>> groups;
  for (const varnok_option *o : varnok_options) {
    if (!o->group_value) continue;
    auto &group = groups[o->group_value];
    ++group.first;
    if (o->multiple) group.second.push_back(o);
  }
  std::map<std::string, std::vector<const varnok_option *>> res;
  for (auto &group : groups)
    if (!group.second.second.empty() && group.second.first > 1)
      res.emplace(group.first, std::move(group.second.second));
  return res;
}
