// Naming helpers that turn description and command-line names into the
// identifiers and file names of the generated code, and the escaping helpers
// through which every such text passes before it lands in generated C.
#ifndef VARNOK_GENERATOR_UTILS_H
#define VARNOK_GENERATOR_UTILS_H

#include <sstream>
#include <string>
#include <vector>

// A string stream for assembling generated text. A plain string stream that
// cannot grow (memory runs out) only sets its bad bit and drops the text;
// this one lets the exception through, so that no cut text is written.
class text_stream : public std::ostringstream {
 public:
  text_stream() { exceptions(std::ios::badbit); }
};

// Reports an internal consistency failure of the generator at `file`:`line`
// and aborts.
[[noreturn]] void internal_error(const char *file, int line);

// A copy of `name` with '.', '-' and '/' turned into '_' (malloc'd; the
// caller frees it); throws std::bad_alloc when memory runs out.
char *canonize_names(const char *name);

// A copy of `old` with '.', '-', ' ' and '/' turned into '_'.
std::string canonize_name(const std::string &old);

// '-' becomes "MINUS_", '+' becomes "PLUS_", the rest is copied.
std::string canonize_enum(const std::string &old);

// What follows the last '/', else the last backslash, else `s` itself.
std::string strip_path(const std::string &s);

// Every character through toupper.
std::string to_upper(const std::string &old);

// The enum constant of one accepted value: name + "_arg_" + canonize_enum(val).
std::string from_value_to_enum(const std::string &name, const std::string &val);

// The accepted-values array of the option whose variable name is `var_arg`,
// for the parser name `parser`.
std::string values_array_name(const std::string &parser, const std::string &var_arg);

// The body of a C string literal holding `text`: a double quote that is not
// already escaped gets a backslash, a raw line break becomes \n (a raw
// carriage return \r), a backslash that begins no escape sequence the
// compiler accepts is doubled and trigraph openers are split. Escape
// sequences already present and every other byte are kept, so a valid body
// passes unchanged.
std::string c_string_body(const std::string &text);

// `text` as a whole C string literal: c_string_body between double quotes.
std::string c_string_literal(const std::string &text);

// As c_string_body, for the body of a printf format: a percent sign is also
// doubled.
std::string c_format_body(const std::string &text);

// Text that can stand inside a C block comment: "*/" and "/*" are broken up
// by a blank.
std::string c_comment_text(const std::string &text);

// A numeric default as a C expression: the text unchanged, except that a
// negative decimal whose magnitude is 2^31 or 2^63 (the most negative int,
// long or long long) is written "(-N - 1)", since N + 1 alone would be an
// unsigned or too large constant.
std::string c_number_text(const std::string &text);

// A floating default as a C floating constant holding the value that strtod
// gives `text`, which is what the generated parser makes of the same text on
// the command line: the shortest decimal form that reads back to that value,
// with ".0" after a plain digit string (so "010" is 10.0, "0x1p3" 8.0, and
// "1e-400" 0.0). With `long_double`, a value beyond the range of double is
// written as strtold reads it, with the suffix L.
std::string c_floating_text(const std::string &text, bool long_double);

struct varnok_option;

// The C expression of the non-string default of `opt`: an enum constant, a
// floating number with the value the parser's conversion gives the text
// (c_floating_text), or an integer as written (c_number_text). Init, the
// fill of a repeatable option and its bare occurrence all start from it.
std::string default_expression(const varnok_option *opt);

// The value a member starts at from the default of `opt`: for a string a
// copy of it ("varnok_strdup (...)"), else default_expression. Init and the
// bare occurrence of a repeatable option store it.
std::string start_value(const varnok_option *opt);

// `s` holds a trigraph: "??" followed by one of =(/)'<!>-.
bool has_trigraph(const std::string &s);

// The ordinary identifiers that the generated files declare at file scope
// for the parser name `parser` and the record name `record`: functions,
// variables, the argument-kind type and its constants, with every optional
// section in but the functions for the values of repeatable options, which
// are in only with `repeatable_values` (they are written only for such an
// option). Those formed from options and groups (values arrays, group
// reset functions, enum constants) are not in it, nor are the macros, which
// are upper case or end in "_argument" and so never equal an enum constant
// of an accepted value (it holds "_arg_" or ends in "__NULL").
std::vector<std::string> generated_names(const std::string &parser, const std::string &record,
                                         bool repeatable_values);

// True when `s` is a C identifier and not a keyword.
bool is_c_identifier(const std::string &s);

// `s` made into an identifier: every character other than a letter, digit
// or '_' becomes '_', and a leading digit gets a '_' in front.
std::string to_c_identifier(const std::string &s);

#endif
