// The steps with which the driver settles the option model after the parse,
// and its two output routines.
#ifndef VARNOK_DRIVER_STEPS_H
#define VARNOK_DRIVER_STEPS_H

#include <string>

struct GeneratorSettings;

// The tool's own parsed command line.
struct varnok_args_info;
extern struct varnok_args_info args_info;

// Before a description is read: with `no_help` (`no_version`) it may name its
// own help (version) option.
void allow_own_automatic_options(bool no_help, bool no_version);

// Writes `s` to standard output with backslash-n turned into a line break and
// backslash-quote into a quote, then ends the line.
void output_formatted_string(const std::string &s);

// An empty line, then the maintainer line, on standard output.
void print_reportbugs();

// Flushes and closes standard output; 0 when everything written reached it,
// else 1 after "varnok: error writing standard output" and the reason on
// standard error.
int close_standard_output();

// Settles the model that was read, in this order: `required` defaults (with
// `default_optional` as the description's default), the dependency check,
// closing the section, the automatic options, the trailing text, the
// variable names and the check of the generated names. False when a check
// fails (its message went to standard error).
bool settle_model(bool default_optional, bool no_help, bool no_version, bool strict_hidden);
// The same, with the four switches taken from `s`, and then the check of the
// enum constants against the other names of the files for `s`'s parser and
// record names.
bool settle_model(const GeneratorSettings &s);

// Releases the model read and the reader's state, and puts the switches of
// reading and settling back to their start: the end of every run of a
// description, in the driver, the tests and the fuzz target alike.
void release_description();

// Releases the current section's name (its description stays).
void close_section();

// Puts help, detailed-help, full-help and version at the front of the option
// list, each only when it is wanted and its name is free.
void add_automatic_options(bool no_help, bool no_version, bool strict_hidden);

// Pending free text goes after the last option of the list.
void attach_trailing_text();

// Replaces the package or version text when the argument is not null.
void override_package_and_version(const char *package, const char *version);

// Every word followed by one blank, then `args` when not null.
std::string join_command_line(int argc, char **argv, const char *args);

#endif
