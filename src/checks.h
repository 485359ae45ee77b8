// Option checks and error reports.
#ifndef VARNOK_CHECKS_H
#define VARNOK_CHECKS_H

#include <string>

struct varnok_option;

// Completes `n` from the pending parse state and tests it; 0 or a result
// code. `groupoption` / `modeoption` tell which statement defined it.
int varnok_check_option(varnok_option *n, bool groupoption, bool modeoption);

// Reports every option that depends on itself or on an undefined option.
bool check_dependencies();

// Reports every option whose generated names cannot be C: a variable name
// that is no identifier or that another option has already, an enum value
// that gives no identifier or gives one constant twice. Runs after the
// variable names are formed.
bool check_c_names();

// Reports every enum constant of an accepted value that another identifier
// of the generated files has too: an enum constant of another option, a
// name of the generated code for the parser name `parser` and the record
// name `record` (generated_names), a values array, a group's reset function,
// or, for the default of a repeatable option, which the parsing function
// names, one of that function's temporary lists. Runs after check_c_names.
bool check_enum_constants(const std::string &parser, const std::string &record);

// [A-Za-z_][A-Za-z0-9_]*: fit to begin a generated name (keywords are fine,
// a suffix always follows).
bool is_identifier_stem(const std::string &s);

// Prints the message of a non-zero result code about `opt`.
void check_result(int o, varnok_option *opt);

#endif
