// All text layout of the generator: line wrapping into C string-literal
// bodies, the usage line with its mode table, the description part of help
// lines, and the laid-out texts of the generator (purpose, description,
// version text, usage text, the list of help entries).
#include "gen_layout.h"

#include <cstring>
#include <sstream>

#include "generator.h"
#include "generator_utils.h"
#include "globals.h"
#include "queries.h"

namespace {

// A line may hold up to this many characters.
const unsigned max_line_width = 79;

// Descriptions never start further right than this column.
const unsigned max_desc_column = 32;

bool is_newline(char c) { return c == '\r' || c == '\n'; }

}  // namespace

int not_newlines(const char *buf, int &num_of_newlines) {
  num_of_newlines = 0;
  if (buf)
    while (is_newline(buf[num_of_newlines])) ++num_of_newlines;
  return num_of_newlines;
}

void wrap_cstr(std::string &wrapped, unsigned from_column, unsigned second_indent,
               const std::string &orig) {
  const std::string indent(from_column + second_indent, ' ');
  const std::string::size_type len = orig.size();
  std::string out;
  std::string::size_type pos = 0;
  std::string::size_type column = from_column;

  while (pos < len) {
    int newlines;
    if (not_newlines(orig.c_str() + pos, newlines)) {
      for (int i = 0; i < newlines; ++i) out += "\\n";
      pos += newlines;
      if (pos >= len) break;
      out += indent;
      column = indent.size();
      continue;
    }

    // A word: the blanks in front of it, then everything up to the next
    // blank, line break or the end of the text.
    std::string::size_type end = pos;
    while (end < len && orig[end] == ' ') ++end;
    while (end < len && orig[end] != ' ' && !is_newline(orig[end])) ++end;
    std::string word = orig.substr(pos, end - pos);
    pos = end;

    column += word.size();
    if (column <= max_line_width) {
      out += word;
      continue;
    }
    // The break takes the place of the blanks in front of the word.
    std::string::size_type first = word.find_first_not_of(' ');
    word.erase(0, first == std::string::npos ? word.size() : first);
    out += "\\n";
    out += indent;
    out += word;
    column = indent.size() + word.size();
  }

  wrapped += out;
}

void generate_help_desc_print(std::ostream &stream, unsigned desc_column, const char *descript,
                              const char *defval, const std::string &values,
                              const std::string &show_required_string) {
  std::string text = descript ? descript : "";
  if (defval || !values.empty()) {
    text += "  (";
    if (!values.empty()) {
      text += "possible values=";
      text += values;
      if (defval) text += " ";
    }
    if (defval) {
      text += "default=";
      text += defval;
    }
    text += ")";
  }
  if (!show_required_string.empty()) {
    text += " ";
    text += show_required_string;
  }

  std::string laid_out;
  wrap_cstr(laid_out, desc_column, 2, text);
  stream << laid_out;
}

void generate_option_usage_string(const varnok_option *opt, std::ostream &usage) {
  if (opt->type < ARG_NO || opt->type > ARG_ENUM) internal_error(__FILE__, __LINE__);

  usage << " ";
  if (!opt->required) usage << "[";
  if (takes_argument(opt)) {
    const char *arg_name = option_argument_name(opt);
    if (opt->short_opt) usage << "-" << opt->short_opt << arg_name << "|";
    usage << "--" << opt->long_opt << "=" << arg_name;
  } else {
    if (opt->short_opt) usage << "-" << opt->short_opt << "|";
    usage << "--" << opt->long_opt;
  }
  if (!opt->required) usage << "]";
}

const char *option_argument_name(const varnok_option *opt) {
  if (opt->type_str) return opt->type_str;
  if (opt->type >= 0 && opt->type < ARG_TYPE_COUNT && arg_names[opt->type])
    return arg_names[opt->type];
  return "";
}

namespace {

std::string laid_out(const char *text, unsigned from_column, unsigned second_indent) {
  std::string result;
  if (text) wrap_cstr(result, from_column, second_indent, text);
  return result;
}

// "  -x, --name[=ARG]": the part of a help line before the description.
std::string help_line_head(const varnok_option *opt) {
  std::string head;
  if (opt->short_opt) {
    head += "  -";
    head += opt->short_opt;
    head += ", ";
  } else {
    head += "      ";
  }
  head += "--";
  head += opt->long_opt;
  if (takes_argument(opt)) {
    if (opt->arg_is_optional) head += "[";
    head += "=";
    head += option_argument_name(opt);
    if (opt->arg_is_optional) head += "]";
  }
  return head;
}

// The column of the descriptions: the widest head plus two, over every
// option (hidden ones too, so that all help kinds line up), capped.
unsigned description_column() {
  std::string::size_type column = 0;
  for (const varnok_option *opt : varnok_options) {
    std::string::size_type width = help_line_head(opt).size() + 2;
    if (width > column) column = width;
  }
  return column > max_desc_column ? max_desc_column : static_cast<unsigned>(column);
}

bool differs(const char *current, const char *name) {
  return !current || std::strcmp(current, name) != 0;
}

// "\n Group: name" or "\n Mode: name", with the description below it.
std::string heading(const char *kind, const char *name, const char *desc) {
  std::string entry = "\\n ";
  entry += kind;
  entry += name;
  if (desc && *desc) {
    entry += "\\n  ";
    wrap_cstr(entry, 2, 0, desc);
  }
  return entry;
}

// Appends the usage form of the visible options of `options` that belong to
// no mode (outside_modes) or to the listed mode: required ones first.
template <typename Options>
void append_usage_forms(std::ostream &usage, const Options &options, bool outside_modes) {
  for (bool required : {true, false})
    for (const varnok_option *opt : options) {
      if (opt->hidden || (opt->required != 0) != required) continue;
      if (outside_modes && opt->mode_value) continue;
      generate_option_usage_string(opt, usage);
    }
}

}  // namespace

std::string CmdlineParserCreator::generate_purpose() { return laid_out(varnok_purpose, 0, 0); }

std::string CmdlineParserCreator::generate_description() {
  return laid_out(varnok_description, 0, 0);
}

std::string CmdlineParserCreator::generate_versiontext() {
  return laid_out(varnok_versiontext, 0, 0);
}

std::string CmdlineParserCreator::generate_usage_string() {
  if (varnok_usage) return laid_out(varnok_usage, 0, 0);

  // Every line is laid out after "Usage: " or "  or : ", both 7 wide.
  text_stream first;
  if (varnok_package) first << varnok_package;
  if (long_help)
    append_usage_forms(first, varnok_options, true);
  else
    first << " [OPTIONS]...";
  if (unamed_options) first << " [" << unamed_options << "]...";
  std::string usage = laid_out(first.str().c_str(), 7, 2);

  if (long_help && has_options_with_mode()) {
    for (const auto &mode : mode_table) {
      text_stream line;
      if (varnok_package) line << varnok_package;
      append_usage_forms(line, mode.second, false);
      usage += "\\n  or : ";
      usage += laid_out(line.str().c_str(), 7, 2);
    }
  }
  return usage;
}

OptionHelpList *CmdlineParserCreator::generate_help_option_list(
    bool generate_hidden, bool generate_details, std::vector<unsigned> *entry_index) {
  if (strict_hidden)
    generate_hidden = false;
  else if (generate_details)
    generate_hidden = true;

  OptionHelpList *list = new OptionHelpList;
  const unsigned desc_column = description_column();
  const char *current_section_name = nullptr;
  const char *current_group = nullptr;
  const char *current_mode = nullptr;
  bool option_line_produced = false;

  for (const varnok_option *opt : varnok_options) {
    const bool shown = !opt->hidden || generate_hidden;

    if (opt->section && differs(current_section_name, opt->section) &&
        (shown || opt->text_before || opt->text_after)) {
      current_section_name = opt->section;
      std::string title = option_line_produced ? "\\n" : "";
      title += opt->section;
      title += ":";
      list->push_back(laid_out(title.c_str(), 0, 0));
      if (opt->section_desc) list->push_back("  " + laid_out(opt->section_desc, 2, 0));
    }

    if (opt->group_value && differs(current_group, opt->group_value)) {
      current_group = opt->group_value;
      list->push_back(heading("Group: ", opt->group_value, opt->group_desc));
    }

    if (opt->mode_value && differs(current_mode, opt->mode_value)) {
      current_mode = opt->mode_value;
      list->push_back(heading("Mode: ", opt->mode_value, opt->mode_desc));
    }

    if (opt->text_before) list->push_back(laid_out(opt->text_before, 0, 0));

    if (entry_index) entry_index->push_back(static_cast<unsigned>(list->size()));
    if (shown) {
      option_line_produced = true;
      std::string entry = help_line_head(opt);
      if (entry.size() < max_desc_column && entry.size() < desc_column)
        entry.append(desc_column - entry.size(), ' ');
      else
        entry += "\\n" + std::string(max_desc_column, ' ');

      std::string defval;
      const bool has_defval = opt->type == ARG_FLAG || (takes_argument(opt) && opt->default_string);
      if (opt->type == ARG_FLAG)
        defval = opt->flagstat ? "on" : "off";
      else if (has_defval)
        defval = std::string("`") + opt->default_string + "'";

      text_stream desc;
      generate_help_desc_print(desc, desc_column, opt->desc ? opt->desc : "",
                               has_defval ? defval.c_str() : nullptr,
                               opt->acceptedvalues ? opt->acceptedvalues->toString(true) : "",
                               opt->required ? show_required_string : std::string());
      entry += desc.str();
      list->push_back(entry);

      if (opt->details && generate_details) list->push_back("  " + laid_out(opt->details, 2, 0));
    }

    if (opt->text_after) list->push_back(laid_out(opt->text_after, 0, 0));
  }
  return list;
}
