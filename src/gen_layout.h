// Text layout for generated help and usage texts: line wrapping into C
// string-literal bodies, the usage form of an option and the description
// part of a help line. The generator's laid-out texts (purpose, usage, help
// list) are defined in gen_layout.cpp as well.
#ifndef VARNOK_GEN_LAYOUT_H
#define VARNOK_GEN_LAYOUT_H

#include <ostream>
#include <string>

struct varnok_option;

// Appends `orig` to `wrapped` as the body of a C string literal: line breaks
// become backslash-n, lines break between words before column 80, and every
// continuation line starts with from_column + second_indent blanks.
void wrap_cstr(std::string &wrapped, unsigned from_column, unsigned second_indent,
               const std::string &orig);

// Number of CR and LF characters at the start of `buf` (also stored in
// num_of_newlines).
int not_newlines(const char *buf, int &num_of_newlines);

// The text shown for an option's argument: its typestr, else its type's name.
const char *option_argument_name(const varnok_option *opt);

// Appends the usage form of `opt` (" [-x|--name=ARG]" and the like) to `usage`.
void generate_option_usage_string(const varnok_option *opt, std::ostream &usage);

// Writes one option's description, with its default, accepted values and
// required marker, laid out from desc_column.
void generate_help_desc_print(std::ostream &stream, unsigned desc_column, const char *descript,
                              const char *defval, const std::string &values,
                              const std::string &show_required_string);

#endif
