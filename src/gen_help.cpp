// Line wrapping of laid-out texts and the description part of help lines.
#include "gen_help.h"

namespace {

// A line may hold up to this many characters.
const unsigned max_line_width = 79;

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
