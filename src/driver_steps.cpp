// Settling steps of the driver and its output routines.
#include "driver_steps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#include "automatic_options.h"
#include "checks.h"
#include "cmdline.h"
#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "parser.h"
#include "queries.h"
#include "settings.h"

// The tool's parsed command line.
varnok_args_info args_info;

void output_formatted_string(const std::string &s) {
  for (std::string::size_type i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      std::cout << '\n';
      ++i;
    } else if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '"') {
      std::cout << '"';
      ++i;
    } else {
      std::cout << s[i];
    }
  }
  std::cout << std::endl;
}

void print_reportbugs() {
  std::cout << std::endl;
  std::cout << VARNOK_MAINTAINER_LINE << std::endl;
}

int close_standard_output() {
  std::cout.flush();
  // A write that failed earlier left its reason in errno: the stream only
  // keeps an error flag, and nothing that succeeds clears errno.
  const int earlier = errno;
  errno = 0;
  int reason = 0;
  bool failed = std::fflush(stdout) != 0;
  if (failed) reason = errno;
  if (!failed && (std::ferror(stdout) || !std::cout)) {
    failed = true;
    reason = earlier;
  }
  errno = 0;
  if (std::fclose(stdout) != 0 && !failed) {
    failed = true;
    reason = errno;
  }
  if (!failed) return 0;
  if (reason)
    std::fprintf(stderr, "varnok: error writing standard output: %s\n", std::strerror(reason));
  else
    std::fprintf(stderr, "varnok: error writing standard output\n");
  return 1;
}

bool settle_model(bool default_optional, bool no_help, bool no_version, bool strict_hidden) {
  default_to_optional = default_optional;
  set_default_required_properties();
  if (!check_dependencies()) return false;
  close_section();
  add_automatic_options(no_help, no_version, strict_hidden);
  attach_trailing_text();
  canonize_vars();
  return check_c_names();
}

bool settle_model(const GeneratorSettings &s) {
  if (!settle_model(s.default_optional, s.no_help, s.no_version, s.strict_hidden)) return false;
  char *parser = canonize_names(s.func_name);
  const std::string parser_name = parser;
  free(parser);
  return check_enum_constants(parser_name, s.arg_struct_name);
}

void allow_own_automatic_options(bool no_help, bool no_version) {
  own_help_allowed = no_help;
  own_version_allowed = no_version;
}

void release_description() {
  varnok_reset_model();
  varnok_reader_reset();
  default_to_optional = false;
  allow_own_automatic_options(false, false);
}

void close_section() {
  free(current_section);
  current_section = nullptr;
}

// Creates the automatic option of `role` and puts it at the front of the
// list; it takes its letter only when `letter_free`.
static void push_automatic(OptionRole role, bool letter_free = false) {
  const AutomaticOption &automatic = automatic_option(role);
  const char letter = automatic.letter && letter_free ? automatic.letter : '-';
  varnok_option *opt = nullptr;
  if (varnok_create_option(opt, automatic.long_name, letter, automatic.description, ARG_NO, 0, 0,
                           nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0) == ERR_NO_MEMORY)
    throw std::bad_alloc();
  if (opt) varnok_push_front_option(opt);
}

// The letter test alone stops at an earlier option that holds the letter, so
// a later option of the same long name is looked for separately: two options
// of one name would give clashing generated members.
static bool name_taken(const char *long_opt) { return varnok_has_option(long_opt, 0) == 2; }

// Whether the automatic option of `role` may be added, as far as its name
// and letter are concerned; `letter_free` tells whether it keeps its letter.
static bool name_free(OptionRole role, bool &letter_free) {
  const AutomaticOption &automatic = automatic_option(role);
  const int taken = varnok_has_option(automatic.long_name, automatic.letter);
  letter_free = taken == 0;
  return taken != 2 && !name_taken(automatic.long_name);
}

void add_automatic_options(bool no_help, bool no_version, bool strict_hidden) {
  bool letter_free = false;
  if (!no_version && name_free(version_role, letter_free))
    push_automatic(version_role, letter_free);

  if (!no_help && !strict_hidden && has_hidden_options() &&
      varnok_has_option(automatic_option(full_help_role).long_name, 0) == 0)
    push_automatic(full_help_role);

  if (!no_help && has_options_with_details(strict_hidden) &&
      varnok_has_option(automatic_option(detailed_help_role).long_name, 0) == 0)
    push_automatic(detailed_help_role);

  if (!no_help && name_free(help_role, letter_free)) push_automatic(help_role, letter_free);
}

void attach_trailing_text() {
  if (!current_text || varnok_options.empty()) return;
  varnok_option *last = varnok_options.back();
  free(last->text_after);
  last->text_after = current_text;
  varnok_set_text(nullptr);
}

static void replace_text(char *&text, const char *value) {
  char *copy = strdup(value);
  if (!copy) throw std::bad_alloc();
  free(text);
  text = copy;
}

void override_package_and_version(const char *package, const char *version) {
  if (package) replace_text(varnok_package, package);
  if (version) replace_text(varnok_version, version);
}

std::string join_command_line(int argc, char **argv, const char *args) {
  std::string joined;
  for (int i = 0; i < argc; ++i) {
    joined += argv[i];
    joined += ' ';
  }
  if (args) joined += args;
  return joined;
}
