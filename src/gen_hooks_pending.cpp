// Content hooks whose families are not written yet: each prints nothing.
// A family moves out of this file into its own gen_*.cpp when it lands.
#include "generator.h"

// The embedded getopt.
void CmdlineParserCreator::generate_custom_getopt(std::ostream &, unsigned int) {}

// Option cases.
void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_option(std::ostream &, unsigned int) {}

// Checks.
void CmdlineParserCreator::generate_handle_required(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_dependencies(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_group(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_check_modes(std::ostream &, unsigned int) {}
