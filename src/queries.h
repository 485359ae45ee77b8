// Read-only questions about the option model. The questions about one
// option come first; each has_* question asks whether any option of the
// list (or, where said, any group) answers yes.
#ifndef VARNOK_QUERIES_H
#define VARNOK_QUERIES_H

#include <map>
#include <string>
#include <vector>

struct varnok_option;

// The option takes a value on the command line: its type is neither none
// nor flag.
bool takes_argument(const varnok_option *opt);

// The generated record holds a value member for the option (FOO_arg): its
// type is not none. A flag has one (its state), without taking an argument.
bool has_value_member(const varnok_option *opt);

// The option has a default value.
bool has_default(const varnok_option *opt);

// Some option is hidden.
bool has_hidden_options();
// Some option has details; with `strict_hidden`, the details of hidden
// options do not count.
bool has_options_with_details(bool strict_hidden);
// Some option, or some group, is required.
bool has_required();
// Some option depends on another.
bool has_dependencies();
// Some option has a list of accepted values.
bool has_values();
// Some option takes an argument (takes_argument).
bool has_options_taking_argument();
// Some option belongs to a mode.
bool has_options_with_mode();
// Some option is repeatable.
bool has_multiple_options();
// Some repeatable option has a value member (has_value_member).
bool has_multiple_options_with_value();
// Some repeatable option with a value member has a default.
bool has_multiple_options_with_default();
// Some repeatable option is of type string.
bool has_multiple_options_string();
// There are repeatable options, and those with a value member are all of
// type string.
bool has_multiple_options_all_string();
// The groups whose reset in the middle of a parse drops what other members
// gathered in it: those with a repeatable member and at least one more
// member. Each comes with its repeatable members in list order; the map
// keeps the groups in name order.
std::map<std::string, std::vector<const varnok_option *>> groups_dropping_gathered();
// `s` is not null and holds `tofind`.
bool string_contains(const char *s, const char *tofind);

#endif
