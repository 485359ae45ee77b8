// A model read from description text and settled as the driver does, and a
// generator on it whose option-case and check hooks return their text.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "driver_steps.h"
#include "gen_checks.h"
#include "generator.h"
#include "globals.h"
#include "parser.h"

namespace hook_probe {

// The tool's switches that the hooks read.
struct Settings {
  bool no_handle_help = false, no_help = false, no_handle_version = false, no_version = false;
  bool strict_hidden = false, include_getopt = false;
  const char *unamed = nullptr;
};

// Reads `text` into an empty model and settles it; false when the reader or
// a settling check refused it.
inline bool read_model(const std::string &text, const Settings &s = Settings()) {
  static std::string kept;
  varnok_reset_model();
  reset_mode_option_map();
  kept = text;
  varnok_reader_reset();
  varnok_scan_memory(kept.data(), kept.size());
  testing::internal::CaptureStderr();
  bool ok = yyparse() == 0;
  if (ok) {
    set_default_required_properties();
    ok = check_dependencies();
  }
  if (ok) {
    close_section();
    add_automatic_options(s.no_help, s.no_version, s.strict_hidden);
    attach_trailing_text();
    canonize_vars();
    ok = check_c_names();
  }
  testing::internal::GetCapturedStderr();
  return ok;
}

class Probe : public CmdlineParserCreator {
 public:
  explicit Probe(const Settings &s = Settings())
      : CmdlineParserCreator("cmdline_parser", "varnok_args_info", s.unamed, "cmdline", "h", "c",
                             false, s.no_handle_help, s.no_help, s.no_handle_version, s.no_version,
                             false, s.strict_hidden, false, false, true, s.include_getopt, false,
                             "varnok ", "", "", "", "") {}

  typedef void (CmdlineParserCreator::*Hook)(std::ostream &, unsigned int);
  std::string print(Hook hook, unsigned indent) {
    std::ostringstream out;
    (this->*hook)(out, indent);
    return out.str();
  }
  std::string option_cases(unsigned indent = 8) {
    return print(&Probe::generate_handle_option, indent);
  }
  std::string long_cases(unsigned indent = 10) {
    return print(&Probe::generate_handle_no_short_option, indent);
  }
  std::string required(unsigned indent = 2) {
    return print(&Probe::generate_handle_required, indent);
  }
  std::string dependencies(unsigned indent = 2) {
    return print(&Probe::generate_handle_dependencies, indent);
  }
  std::string groups(unsigned indent = 2) { return print(&Probe::generate_handle_group, indent); }
  std::string modes(unsigned indent = 2) { return print(&Probe::generate_check_modes, indent); }
  const c_source_gen_class &source() const { return *this; }
  bool question_mark() const { return c_source_gen_class::handle_question_mark; }
  bool no_update_arg() const { return c_source_gen_class::no_options; }
  bool modes_checked() const { return c_source_gen_class::has_modes; }
  bool multiple_default() const { return c_source_gen_class::multiple_options_with_default; }
};

class HookTest : public testing::Test {
 protected:
  void TearDown() override {
    varnok_reset_model();
    reset_mode_option_map();
  }
};

// Lines joined the way a fragment printed at `indent` joins them: every line
// break is followed by the indent blanks.
inline std::string lines(const std::vector<std::string> &ls, unsigned indent) {
  std::string res;
  for (size_t i = 0; i < ls.size(); ++i) {
    if (i) res += "\n" + std::string(indent, ' ');
    res += ls[i];
  }
  return res;
}

// Lines each preceded by `indent` blanks (empty ones too) and followed by a
// line break.
inline std::string block(unsigned indent, std::initializer_list<std::string> ls) {
  std::string res;
  for (const std::string &l : ls) res += std::string(indent, ' ') + l + "\n";
  return res;
}

}  // namespace hook_probe
