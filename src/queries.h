// Read-only questions about the option model.
#pragma once

struct varnok_option;

// The option takes a value: its type is neither none nor flag.
bool takes_argument(const varnok_option *opt);

// The option has a default value.
bool has_default(const varnok_option *opt);

bool has_hidden_options();
// With `strict_hidden`, the details of hidden options do not count.
bool has_options_with_details(bool strict_hidden);
bool has_required();
bool has_dependencies();
bool has_values();
bool has_options_with_type();
bool has_options_with_mode();
bool has_multiple_options();
bool has_multiple_options_with_type();
bool has_multiple_options_with_default();
bool has_multiple_options_string();
bool has_multiple_options_all_string();
// `s` is not null and holds `tofind`.
bool string_contains(const char *s, const char *tofind);
