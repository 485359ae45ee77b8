// Content hooks whose families are not written yet: each prints nothing.
// Each group below names the file its family moves to when it lands.
#include "generator.h"

// Record members of the header, and the accepted-value arrays: gen_members.cpp.
void CmdlineParserCreator::generate_enum_types(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_group_counters(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_mode_counters(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_option_arg(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_option_given(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_option_values_decl(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_option_values(std::ostream &, unsigned int) {}

// Clearing, initialising, freeing and saving: gen_life_cycle.cpp.
void CmdlineParserCreator::generate_given_init(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_clear_arg(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_free(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_reset_groups(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_file_save_loop(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_list_def(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_long_option_struct(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_update_multiple_given(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_list_free(std::ostream &, unsigned int) {}

// Help arrays and help indices: gen_help_arrays.cpp.
void CmdlineParserCreator::generate_help_option_print(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_full_help_option_print(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_init_args_info(std::ostream &, unsigned int) {}

// Option cases of the parsing function: gen_option_cases.cpp.
void CmdlineParserCreator::generate_handle_option(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &, unsigned int) {}

// Checks after the option loop and in the required check: gen_checks.cpp.
void CmdlineParserCreator::generate_handle_required(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_dependencies(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_handle_group(std::ostream &, unsigned int) {}
void CmdlineParserCreator::generate_check_modes(std::ostream &, unsigned int) {}
