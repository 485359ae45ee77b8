// The code generator: fills the header and source templates from the option
// model and the tool's settings, supplies their nested content through the
// template hooks and writes the two output files.
//
// Descriptions may hold hundreds of thousands of options, so every hook and
// layout routine stays linear: it walks the option list, the group map and
// the mode map a fixed number of times, and looks options up by name or
// letter through the model's index (varnok_has_option) or a table it builds
// once, never by scanning the list for each option.
#ifndef VARNOK_GENERATOR_H
#define VARNOK_GENERATOR_H

#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "automatic_options.h"
#include "output_file.h"
#include "skels/c_source.h"
#include "skels/header.h"

struct varnok_args_info;
struct varnok_option;

// What the tool's command line decides for one run: the switches that
// settle the model and the generator's settings, by name, with the tool's
// own defaults. The driver makes them from its parsed options
// (settings_from_args); the tests and the fuzz target fill them in by hand.
struct GeneratorSettings {
  // Settling the model (settle_model).
  bool default_optional = false;
  bool no_help = false;
  bool no_version = false;
  bool strict_hidden = false;
  // Generation (the generator reads no_help, no_version and strict_hidden
  // as well).
  const char *func_name = "cmdline_parser";
  const char *arg_struct_name = "varnok_args_info";
  const char *unamed_opts = nullptr;  // null: no unnamed arguments
  const char *file_name = "cmdline";
  const char *header_extension = "h";
  const char *c_extension = "c";
  bool long_help = false;
  bool no_handle_help = false;
  bool no_handle_version = false;
  bool no_handle_error = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;
  std::string command_line = "varnok -i x.vnk ";              // shown in the banner
  std::string output_dir, header_output_dir, src_output_dir;  // empty: none
  std::string show_required;                                  // empty: none
};

// The settings of the parsed command line `args`; `command_line` is the
// banner's text. The C strings point into `args`.
GeneratorSettings settings_from_args(const varnok_args_info &args, const std::string &command_line);

// One help entry per string (a laid-out text: line breaks as backslash-n).
typedef std::list<std::string> OptionHelpList;

// Mode name -> the options of that mode, in option-list order. Only modes
// that options name are in it.
typedef std::map<std::string, std::vector<const varnok_option *>> ModeTable;

// The mode table of the current option list, in one pass over it.
ModeTable build_mode_table();

// A group whose reset in the middle of a parse drops what its other
// repeatable members gathered: its number in the parsing function's
// `group_reset` (1, 2, ... in name order) and those members in list order.
struct GroupDrop {
  std::string number;
  std::vector<const varnok_option *> members;
};
typedef std::map<std::string, GroupDrop> GroupDrops;

// The group drops of the current option list (groups_dropping_gathered,
// numbered).
GroupDrops build_group_drops();

class CmdlineParserCreator : public header_gen_class, public c_source_gen_class {
 protected:
  char *parser_function_name;     // canonized --func-name
  const char *filename;           // base name, directories included
  const char *args_info_name;     // record name
  char *header_filename;          // base name + "." + header extension
  char *c_filename;               // base name + "." + C extension
  std::string output_dir;         // empty for none
  std::string header_output_dir;  // empty for none
  std::string src_output_dir;     // empty for none
  std::string comment;            // the joined command line
  const char *unamed_options;     // null: no unnamed arguments
  std::string show_required_string;
  bool long_help;
  bool no_handle_help;
  bool no_help;
  bool no_handle_version;
  bool no_version;
  bool no_handle_error;
  bool strict_hidden;
  bool conf_parser;
  bool string_parser;
  bool gen_varnok_version;
  bool gen_strdup;
  // While the source file is written, the help entries with hidden options
  // and details, which the three help-array hooks share.
  bool share_fullest_help = false;
  std::unique_ptr<OptionHelpList> fullest_help;
  std::vector<unsigned> fullest_help_index;
  // The description's one mode table, built when the generator is made (the
  // model is settled by then and stays as it is); the usage text and the
  // mode checks read it.
  const ModeTable mode_table;
  // The groups whose resets drop gathered values, built with the mode table;
  // the option branches, the drop after the switch and list_def read it.
  const GroupDrops group_drops;

 public:
  // The generator of one run, from its settings (with the model settled by
  // then; the C strings of `s` must outlive the generator).
  explicit CmdlineParserCreator(const GeneratorSettings &s);

  // The same, argument by argument. `no_options_` is ignored: whether the
  // parser stores any option is decided from the settled option list.
  CmdlineParserCreator(const char *function_name, const char *struct_name,
                       const char *unamed_options_, const char *filename_, const char *header_ext,
                       const char *c_ext, bool long_help_, bool no_handle_help_, bool no_help_,
                       bool no_handle_version_, bool no_version_, bool no_handle_error_,
                       bool strict_hidden_, bool conf_parser_, bool string_parser_,
                       bool gen_version, bool gen_getopt, bool no_options_,
                       const std::string &comment_, const std::string &outdir,
                       const std::string &header_outdir, const std::string &src_outdir,
                       const std::string &show_required);

  virtual ~CmdlineParserCreator();

  // One object per run; it owns C strings.
  CmdlineParserCreator(const CmdlineParserCreator &) = delete;
  CmdlineParserCreator &operator=(const CmdlineParserCreator &) = delete;

 protected:
  // The template hooks, by the file that defines them (src/skels/README.md
  // maps the source template's sections to them).

  // gen_members.cpp: record members (header), accepted-value arrays (source).
  void generate_enum_types(std::ostream &stream, unsigned int indent) override;
  void generate_group_counters(std::ostream &stream, unsigned int indent) override;
  void generate_mode_counters(std::ostream &stream, unsigned int indent) override;
  void generate_option_arg(std::ostream &stream, unsigned int indent) override;
  void generate_option_given(std::ostream &stream, unsigned int indent) override;
  void generate_option_values_decl(std::ostream &stream, unsigned int indent) override;
  void generate_option_values(std::ostream &stream, unsigned int indent) override;

  // gen_life_cycle.cpp: clearing, releasing and saving the record, group
  // resets, the temporary lists and the long-option table.
  void generate_clear_arg(std::ostream &stream, unsigned int indent) override;
  void generate_given_init(std::ostream &stream, unsigned int indent) override;
  void generate_free(std::ostream &stream, unsigned int indent) override;
  void generate_file_save_loop(std::ostream &stream, unsigned int indent) override;
  void generate_reset_groups(std::ostream &stream, unsigned int indent) override;
  void generate_list_def(std::ostream &stream, unsigned int indent) override;
  void generate_multiple_fill_array(std::ostream &stream, unsigned int indent) override;
  void generate_update_multiple_given(std::ostream &stream, unsigned int indent) override;
  void generate_list_free(std::ostream &stream, unsigned int indent) override;
  void generate_long_option_struct(std::ostream &stream, unsigned int indent) override;

  // gen_help_arrays.cpp: the help arrays and the record's help pointers.
  void generate_help_option_print(std::ostream &stream, unsigned int indent) override;
  void generate_full_help_option_print(std::ostream &stream, unsigned int indent) override;
  void generate_detailed_help_option_print(std::ostream &stream, unsigned int indent) override;
  void generate_init_args_info(std::ostream &stream, unsigned int indent) override;

  // gen_option_cases.cpp: the branches of the option switch, and what a
  // group reset in one of them drops after the switch.
  void generate_handle_option(std::ostream &stream, unsigned int indent) override;
  void generate_handle_no_short_option(std::ostream &stream, unsigned int indent) override;
  void generate_pending_drops(std::ostream &stream, unsigned int indent) override;

  // gen_checks.cpp: required options, dependencies, groups, modes.
  void generate_handle_required(std::ostream &stream, unsigned int indent) override;
  void generate_handle_dependencies(std::ostream &stream, unsigned int indent) override;
  void generate_handle_group(std::ostream &stream, unsigned int indent) override;
  void generate_check_modes(std::ostream &stream, unsigned int indent) override;

  // gen_getopt.cpp: the embedded getopt_long.
  void generate_custom_getopt(std::ostream &stream, unsigned int indent) override;

 public:
  // Writes the header file and then, when that succeeded, the source file.
  // 0 on success, 1 on failure (reported on standard error).
  int generate();

  // Laid-out texts (bodies of C string literals); gen_layout.cpp.
  std::string generate_purpose();
  std::string generate_description();
  std::string generate_versiontext();
  std::string generate_usage_string();

  // The help entries; the caller deletes the list. When `entry_index` is
  // given, it receives for each option of the list, in list order, the
  // index of its entry: where the entry stands, or for an option not shown,
  // where it would stand.
  OptionHelpList *generate_help_option_list(bool generate_hidden = false,
                                            bool generate_details = false,
                                            std::vector<unsigned> *entry_index = nullptr);

  // generate_help_option_list(true, true), built once while the source file
  // is written and afresh on every other call: the entries of the fullest
  // help array, whichever that is.
  OptionHelpList &fullest_help_list();
  // The entry indices of the options in fullest_help_list(), which it
  // fills.
  const std::vector<unsigned> &fullest_help_entry_index();

  // Writes the assignments that fill `target_array` from the entries it
  // shares with `source_array`, and sets help_string_num.
  void generate_help_option_print_from_lists(std::ostream &stream, unsigned int indent,
                                             OptionHelpList *full_option_list,
                                             OptionHelpList *option_list,
                                             const std::string &target_array,
                                             const std::string &source_array);

  // The constructor's last step: turns on the source template's has_arg_*
  // switch of every type in use (the switches start off), then
  // has_arg_numeric when any of the numeric types (int, short, long, float,
  // double, longdouble, longlong) is.
  void set_has_arg_types();

 protected:
  // The constructor's steps, in this order: the header template's names and
  // texts; the source template's names, final exit and parser kinds; the
  // switches the option model decides (has_hidden and has_details included,
  // which option_role reads); the laid-out texts; the fields the option
  // switch decides (no_options, handle_question_mark, do_generate_strdup).
  void set_header_fields(const char *header_ext);
  void set_source_fields(const char *header_ext, bool gen_getopt);
  void set_source_switches();
  void set_laid_out_texts();
  void set_option_switch_fields();

  // Each writes its file into `file` and closes it; the caller commits.
  int generate_header_file(staged_file &file);
  int generate_source(staged_file &file);
  // Sets the usage and getopt strings, then prints the source file into
  // `out`.
  void print_source(std::ostream &out);
  std::string generate_getopt_string();

  // Release code of one option.
  void free_option(const varnok_option *opt, std::ostream &stream, unsigned int indent);
  // The branches of the option switch, for the options with (has_short) or
  // without a short letter.
  void handle_options(std::ostream &stream, unsigned int indent, bool has_short);
  void generateBreak(std::ostream &stream, unsigned int indent);

  // The role of `opt` in the option switch (automatic_options.h), and
  // whether its branch stores through update_arg; option_roles.cpp.
  OptionRole option_role(const varnok_option *opt) const;
  bool calls_update_arg(const varnok_option *opt) const;
};

// The value and text members of one option in the generated record.
void _generate_option_arg(std::ostream &stream, unsigned int indent, const varnok_option *opt);

// A new C string `name` + "." + `ext` (malloc'd; the caller frees it);
// throws std::bad_alloc when memory runs out.
char *create_filename(const char *name, const char *ext);

#endif
