// The settings builder, construction of the generator and writing of the
// output files.
#include "generator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <utility>

#include "cmdline.h"
#include "generator_utils.h"
#include "globals.h"
#include "queries.h"
#include "settings.h"
#include "skels/exit_failure.h"

namespace {

// `dir` + "/" + `name`, or `name` alone when `dir` is empty.
std::string output_path(const std::string &dir, const char *name) {
  // With an empty dir a leading slash would point to the root directory.
  return dir.empty() ? std::string(name) : dir + "/" + name;
}

// Null has a meaning of its own: unamed_options being null switches the unnamed arguments off.
const char *given_or_null(unsigned given, const char *value) { return given ? value : nullptr; }

// A std::string must not be built from a null pointer, so a null value becomes empty as well.
std::string given_or_empty(unsigned given, const char *value) {
  return given && value ? value : "";
}

// The names of the package and version macros of the parser `parser`.
std::string package_macro(const std::string &parser) { return to_upper(parser) + "_PACKAGE"; }
// The header and the source fields both take their macro names from package_macro and
// version_macro, so the names match in both files.
std::string version_macro(const std::string &parser) { return to_upper(parser) + "_VERSION"; }

// The version the banners name, when they name one.
std::string generator_version_text(bool named) {
  return named ? std::string("version ") + VARNOK_VERSION : std::string();
}

}  // namespace

// Text settings held as char pointers, such as func_name and file_name, are not copied but point
// into args, and the generator keeps file_name and arg_struct_name as pointers too. args must
// therefore outlive both.
GeneratorSettings settings_from_args(const varnok_args_info &args,
                                     const std::string &command_line) {
  GeneratorSettings s;
  s.default_optional = args.default_optional_given != 0;
  s.no_help = args.no_help_given != 0;
  s.no_version = args.no_version_given != 0;
  s.strict_hidden = args.strict_hidden_given != 0;
  s.func_name = args.func_name_arg;
  s.arg_struct_name = args.arg_struct_name_arg;
  s.unamed_opts = given_or_null(args.unamed_opts_given, args.unamed_opts_arg);
  s.file_name = args.file_name_arg;
  s.header_extension = args.header_extension_arg;
  s.c_extension = args.c_extension_arg;
  s.long_help = args.long_help_given != 0;
  s.no_handle_help = args.no_handle_help_given != 0;
  s.no_handle_version = args.no_handle_version_given != 0;
  s.no_handle_error = args.no_handle_error_given != 0;
  s.conf_parser = args.conf_parser_given != 0;
  s.string_parser = args.string_parser_given != 0;
  // Here the value of the flag counts, not whether it was given: a flag can start switched on.
  s.gen_version = args.gen_version_flag != 0;
  s.include_getopt = args.include_getopt_given != 0;
  s.command_line = command_line;
  // An empty directory means none was set. generate() falls back from the header and source
  // directories to output_dir, and from there to the bare file name.
  s.output_dir = given_or_empty(args.output_dir_given, args.output_dir_arg);
  s.header_output_dir = given_or_empty(args.header_output_dir_given, args.header_output_dir_arg);
  s.src_output_dir = given_or_empty(args.src_output_dir_given, args.src_output_dir_arg);
  s.show_required = given_or_empty(args.show_required_given, args.show_required_arg);
  return s;
}

// Hands the settings on by position. Many neighbours are bool, so the compiler does not notice two
// that are swapped; keep this list in step with the parameters below.
CmdlineParserCreator::CmdlineParserCreator(const GeneratorSettings &s)
    : CmdlineParserCreator(s.func_name, s.arg_struct_name, s.unamed_opts, s.file_name,
                           s.header_extension, s.c_extension, s.long_help, s.no_handle_help,
                           s.no_help, s.no_handle_version, s.no_version, s.no_handle_error,
                           s.strict_hidden, s.conf_parser, s.string_parser, s.gen_version,
                           s.include_getopt, /* no_options_, ignored */ false, s.command_line,
                           s.output_dir, s.header_output_dir, s.src_output_dir, s.show_required) {}

CmdlineParserCreator::CmdlineParserCreator(
    const char *function_name, const char *struct_name, const char *unamed_options_,
    const char *filename_, const char *header_ext, const char *c_ext, bool long_help_,
    bool no_handle_help_, bool no_help_, bool no_handle_version_, bool no_version_,
    bool no_handle_error_, bool strict_hidden_, bool conf_parser_, bool string_parser_,
    bool gen_version, bool gen_getopt, bool /* no_options_, ignored */, const std::string &comment_,
    const std::string &outdir, const std::string &header_outdir, const std::string &src_outdir,
    const std::string &show_required)
    : parser_function_name(nullptr),
      filename(filename_),
      args_info_name(struct_name),
      header_filename(nullptr),
      c_filename(nullptr),
      output_dir(outdir),
      header_output_dir(header_outdir),
      src_output_dir(src_outdir),
      comment(comment_),
      unamed_options(unamed_options_),
      show_required_string(show_required),
      long_help(long_help_),
      no_handle_help(no_handle_help_),
      no_help(no_help_),
      no_handle_version(no_handle_version_),
      no_version(no_version_),
      no_handle_error(no_handle_error_),
      strict_hidden(strict_hidden_),
      conf_parser(conf_parser_),
      string_parser(string_parser_),
      gen_varnok_version(gen_version),
      gen_strdup(false),
      mode_table(build_mode_table()),
      group_drops(build_group_drops()) {
  parser_function_name = canonize_names(function_name);
  c_filename = create_filename(filename, c_ext);
  header_filename = create_filename(filename, header_ext);

  set_header_fields(header_ext);
  set_source_fields(header_ext, gen_getopt);
  set_source_switches();
  set_laid_out_texts();
  set_option_switch_fields();
  set_has_arg_types();
}

void CmdlineParserCreator::set_header_fields(const char *header_ext) {
  const std::string parser(parser_function_name);
  const std::string base_name = strip_path(filename);
  // The file name shows up in the banner comment; the guard must be an
  // identifier whatever the file is called.
  header_gen_class::set_header_file_name(c_comment_text(base_name));
  header_gen_class::set_header_file_ext(c_comment_text(header_ext));
  header_gen_class::set_generator_version(generator_version_text(gen_varnok_version));
  // canonize_names is applied to the upper-case base name, then to_c_identifier turns the result
  // into an identifier. The first result is allocated memory, hence the free after use.
  char *guard = canonize_names(to_upper(base_name).c_str());
  header_gen_class::set_ifndefname(to_c_identifier(guard));
  std::free(guard);
  header_gen_class::set_parser_name(parser);
  header_gen_class::set_package_var_name(package_macro(parser));
  header_gen_class::set_version_var_name(version_macro(parser));
  header_gen_class::set_args_info(args_info_name);
  // A known package name becomes a string literal. Without one the bare word PACKAGE is written, a
  // macro that must be defined where the parser is compiled. The version below works the same way.
  header_gen_class::set_package_var_val(varnok_package ? c_string_literal(varnok_package)
                                                       : std::string("PACKAGE"));
  header_gen_class::set_version_var_val(varnok_version ? c_string_literal(varnok_version)
                                                       : std::string("VERSION"));
  header_gen_class::set_generate_config_parser(conf_parser);
  header_gen_class::set_generate_string_parser(string_parser);
}

void CmdlineParserCreator::set_source_fields(const char *header_ext, bool gen_getopt) {
  const std::string parser(parser_function_name);
  // The plain extension, not run through c_comment_text as for the header banner, because it forms
  // part of the included file name.
  c_source_gen_class::set_header_file_ext(header_ext);
  c_source_gen_class::set_package_var_name(package_macro(parser));
  c_source_gen_class::set_version_var_name(version_macro(parser));
  c_source_gen_class::set_args_info(args_info_name);
  c_source_gen_class::set_generate_string_parser(string_parser);
  c_source_gen_class::set_command_line(c_comment_text(comment));
  c_source_gen_class::set_generator_version(generator_version_text(gen_varnok_version));
  c_source_gen_class::set_parser_name(parser);
  c_source_gen_class::set_source_name(filename);

  exit_failure_gen_class exit_failure;
  exit_failure.set_parser_name(parser);
  exit_failure.set_handle_error(!no_handle_error);
  text_stream final_exit;
  exit_failure.generate_exit_failure(final_exit, 0);
  c_source_gen_class::set_final_exit(final_exit.str());

  c_source_gen_class::set_conf_parser(conf_parser);
  c_source_gen_class::set_cmd_list(conf_parser || string_parser);
  c_source_gen_class::set_include_getopt(gen_getopt);
}

void CmdlineParserCreator::set_source_switches() {
  c_source_gen_class::set_check_possible_values(has_values());
  c_source_gen_class::set_multiple_token_functions(has_multiple_options_with_value());
  c_source_gen_class::set_multiple_options_with_default(has_multiple_options_with_default());
  c_source_gen_class::set_multiple_options(has_multiple_options());
  c_source_gen_class::set_multiple_options_string(has_multiple_options_string());
  c_source_gen_class::set_multiple_options_all_string(has_multiple_options_all_string());
  c_source_gen_class::set_has_typed_options(has_options_taking_argument());
  // check_modes is called only for pairs of modes that options name.
  c_source_gen_class::set_has_modes(mode_table.size() >= 2);
  c_source_gen_class::set_handle_unamed(unamed_options != nullptr);
  c_source_gen_class::set_check_required_options(has_required() || has_dependencies() ||
                                                 has_multiple_options());

  c_source_gen_class::set_no_package(varnok_package == nullptr);
  // strict_hidden leaves has_hidden off even when hidden options exist; option_role then treats an
  // option named like full help as an ordinary one.
  c_source_gen_class::set_has_hidden(!strict_hidden && has_hidden_options());
  c_source_gen_class::set_has_details(has_options_with_details(strict_hidden));
  // Copied from the source fields rather than computed again, so header and source agree on which
  // help functions exist.
  header_gen_class::set_has_hidden(c_source_gen_class::has_hidden);
  header_gen_class::set_has_details(c_source_gen_class::has_details);
}

void CmdlineParserCreator::set_laid_out_texts() {
  // Laid-out texts; c_string_body keeps them valid literal bodies even when
  // the description holds a bare double quote or a stray backslash.
  c_source_gen_class::set_purpose(c_string_body(generate_purpose()));
  c_source_gen_class::set_description(c_string_body(generate_description()));
  c_source_gen_class::set_versiontext(c_string_body(generate_versiontext()));
}

void CmdlineParserCreator::set_option_switch_fields() {
  // update_arg is left out when no branch of the option switch calls it; a
  // description without options is one such case. handle_question_mark is
  // set here once: the parsing function's text reads it before and after the
  // option cases.
  bool update_arg_called = false;
  bool question_mark_free = true;
  // The save's writers are left out where it writes no option, and
  // write_into_file where it writes none that is not repeatable: help and
  // version are not saved.
  bool saves_options = false;
  bool single_saves = false;
  for (const varnok_option *opt : varnok_options) {
    if (calls_update_arg(opt)) update_arg_called = true;
    if (opt->short_opt == '?') question_mark_free = false;
    if (option_role(opt) != ordinary_role) continue;
    saves_options = true;
    if (!opt->multiple) single_saves = true;
  }
  c_source_gen_class::set_no_options(!update_arg_called);
  c_source_gen_class::set_handle_question_mark(question_mark_free);
  c_source_gen_class::set_saves_options(saves_options);
  c_source_gen_class::set_single_saves(single_saves);

  // Without options of its own the parser duplicates strings only for the
  // unnamed arguments and the two extra parsers.
  gen_strdup =
      unamed_options != nullptr || conf_parser || string_parser || !c_source_gen_class::no_options;
  c_source_gen_class::set_do_generate_strdup(gen_strdup);
}

// canonize_names and create_filename hand out malloc memory, so std::free is the match. filename
// and args_info_name only point to the caller's text and are left alone.
CmdlineParserCreator::~CmdlineParserCreator() {
  std::free(parser_function_name);
  std::free(header_filename);
  std::free(c_filename);
}

// Groups the options by mode name and keeps list order within a mode; options without a mode are
// left out. The number of entries decides has_modes in set_source_switches.
ModeTable build_mode_table() {
  ModeTable table;
  for (const varnok_option *opt : varnok_options)
    if (opt->mode_value) table[opt->mode_value].push_back(opt);
  return table;
}

GroupDrops build_group_drops() {
  GroupDrops drops;
  for (auto &group : groups_dropping_gathered()) {
    GroupDrop &drop = drops[group.first];
    drop.number = std::to_string(drops.size());
    drop.members = std::move(group.second);
  }
  return drops;
}

void CmdlineParserCreator::set_has_arg_types() {
  // Only the constructor calls this, when every switch is still off.
  for (const varnok_option *opt : varnok_options) {
    switch (opt->type) {
      case ARG_NO:
        break;
      case ARG_FLAG:
        c_source_gen_class::set_has_arg_flag(true);
        break;
      case ARG_STRING:
        c_source_gen_class::set_has_arg_string(true);
        break;
      case ARG_INT:
        c_source_gen_class::set_has_arg_int(true);
        break;
      case ARG_SHORT:
        c_source_gen_class::set_has_arg_short(true);
        break;
      case ARG_LONG:
        c_source_gen_class::set_has_arg_long(true);
        break;
      case ARG_FLOAT:
        c_source_gen_class::set_has_arg_float(true);
        break;
      case ARG_DOUBLE:
        c_source_gen_class::set_has_arg_double(true);
        break;
      case ARG_LONGDOUBLE:
        c_source_gen_class::set_has_arg_longdouble(true);
        break;
      case ARG_LONGLONG:
        c_source_gen_class::set_has_arg_longlong(true);
        break;
      case ARG_ENUM:
        c_source_gen_class::set_has_arg_enum(true);
        break;
      default:
        internal_error(__FILE__, __LINE__);
    }
  }
  // Needs the loop to be finished. Flag, string and enum do not count as numeric.
  c_source_gen_class::set_has_arg_numeric(
      c_source_gen_class::has_arg_int || c_source_gen_class::has_arg_short ||
      c_source_gen_class::has_arg_long || c_source_gen_class::has_arg_float ||
      c_source_gen_class::has_arg_double || c_source_gen_class::has_arg_longdouble ||
      c_source_gen_class::has_arg_longlong);
}

int CmdlineParserCreator::generate() {
  // Names that end up as C identifiers are checked before any file exists.
  if (!is_c_identifier(parser_function_name)) {
    std::fprintf(stderr, "varnok: invalid parser name: %s\n", parser_function_name);
    return 1;
  }
  if (!is_c_identifier(args_info_name)) {
    std::fprintf(stderr, "varnok: invalid struct name: %s\n", args_info_name);
    return 1;
  }
  // The header is included by its name, so each file name must be able to
  // stand between the double quotes of an include line, where a trigraph
  // would be read as another character.
  for (const char *name : {header_filename, c_filename}) {
    if (!*filename || std::strpbrk(name, "\"\\\n\r") || has_trigraph(name)) {
      std::fprintf(stderr, "varnok: invalid file name: %s\n", name);
      return 1;
    }
  }
  const std::string header_path =
      output_path(header_output_dir.empty() ? output_dir : header_output_dir, header_filename);
  const std::string source_path =
      output_path(src_output_dir.empty() ? output_dir : src_output_dir, c_filename);
  // The source file would replace the header.
  if (header_path == source_path) {
    std::fprintf(stderr, "varnok: the header and the source file have one path: %s\n",
                 header_path.c_str());
    return 1;
  }
  if (same_file(header_path, source_path)) {
    std::fprintf(stderr, "varnok: the header %s and the source file %s are one file\n",
                 header_path.c_str(), source_path.c_str());
    return 1;
  }
  // Both files are written completely before either replaces an older one,
  // so a failure leaves the previous pair as it was.
  staged_file header(header_path);
  staged_file source(source_path);
  int head = generate_header_file(header);
  if (head) return head;
  int src = generate_source(source);
  if (src) return src;
  return header.commit() && source.commit() ? 0 : 1;
}

int CmdlineParserCreator::generate_header_file(staged_file &file) {
  // Tested before the file is opened, so an empty list leaves nothing behind.
  if (varnok_options.empty()) {
    std::fprintf(stderr, "varnok: none option given\n");
    return 1;
  }
  if (!file.open()) return 1;
  generate_header(file.stream(), 0);
  // The result of close counts, since buffered output can still fail at that point.
  return file.close() ? 0 : 1;
}

int CmdlineParserCreator::generate_source(staged_file &file) {
  if (!file.open()) return 1;
  // While this is on, fullest_help_list builds the list once and reuses it for the whole source.
  share_fullest_help = true;
  print_source(file.stream());
  share_fullest_help = false;
  fullest_help.reset();
  fullest_help_index.clear();
  return file.close() ? 0 : 1;
}

void CmdlineParserCreator::print_source(std::ostream &out) {
  c_source_gen_class::set_usage_string(c_string_body(generate_usage_string()));
  c_source_gen_class::set_getopt_string(generate_getopt_string());
  generate_c_source(out, 0);
}

// Reuses the list only while share_fullest_help is on. Otherwise each call builds a new one and
// destroys the old, so a reference from an earlier call no longer holds.
OptionHelpList &CmdlineParserCreator::fullest_help_list() {
  if (!share_fullest_help || !fullest_help) {
    fullest_help_index.clear();
    fullest_help.reset(generate_help_option_list(true, true, &fullest_help_index));
  }
  return *fullest_help;
}

const std::vector<unsigned> &CmdlineParserCreator::fullest_help_entry_index() {
  // Called for its side effect of filling the index. With sharing off it also replaces the list,
  // so a list reference taken before goes stale.
  fullest_help_list();
  return fullest_help_index;
}

// Options a without argument, b with a required and c with an optional one give "ab:c::". An
// option without a letter is left out and is reached through its long name.
std::string CmdlineParserCreator::generate_getopt_string() {
  std::string res;
  for (const varnok_option *opt : varnok_options) {
    if (!opt->short_opt) continue;
    res += opt->short_opt;
    // An optional argument takes "::"; an option without argument takes no
    // colon at all, matching its long-option entry.
    if (takes_argument(opt)) {
      res += ':';
      if (opt->arg_is_optional) res += ':';
    }
  }
  return res;
}

char *create_filename(const char *name, const char *ext) {
  // The extra 2 are the dot and the closing zero: cmdline and h need 7 + 1 + 2 = 10 bytes. The
  // caller frees the result with std::free.
  size_t len = std::strlen(name) + std::strlen(ext) + 2;
  char *res = static_cast<char *>(std::malloc(len));
  if (!res) throw std::bad_alloc();
  std::snprintf(res, len, "%s.%s", name, ext);
  return res;
}
