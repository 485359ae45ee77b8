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

// [A-Za-z_][A-Za-z0-9_]*: fit to begin a generated name (keywords are fine,
// a suffix always follows).
bool is_identifier_stem(const std::string &s);

// Prints the message of a non-zero result code about `opt`.
void check_result(int o, varnok_option *opt);

#endif
