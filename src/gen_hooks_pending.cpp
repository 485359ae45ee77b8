// Content hooks whose families are not written yet: each prints nothing.
// Each group below names the file its family moves to when it lands.
#include "generator.h"

// Option cases of the parsing function: gen_option_cases.cpp.
void CmdlineParserCreator::generate_handle_option(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &, unsigned int) {}

// Checks after the option loop and in the required check: gen_checks.cpp.
void CmdlineParserCreator::generate_handle_required(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_dependencies(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_group(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_check_modes(std::ostream &, unsigned int) {}
