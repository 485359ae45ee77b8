// Naming and escaping helpers of the generator.
#include "generator_utils.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <set>
#include <sstream>

#include "vnks.h"

char *canonize_names(const char *name) {
  size_t len = std::strlen(name);
  char *res = static_cast<char *>(std::malloc(len + 1));
  if (!res) throw std::bad_alloc();
  for (size_t i = 0; i <= len; ++i) {
    char c = name[i];
    res[i] = (c == '.' || c == '-' || c == '/') ? '_' : c;
  }
  return res;
}

std::string canonize_name(const std::string &old) {
  std::string res = old;
  for (char &c : res)
    if (c == '.' || c == '-' || c == ' ' || c == '/') c = '_';
  return res;
}

std::string canonize_enum(const std::string &old) {
  std::string res;
  for (char c : old) {
    if (c == '-')
      res += "MINUS_";
    else if (c == '+')
      res += "PLUS_";
    else
      res += c;
  }
  return res;
}

std::string strip_path(const std::string &s) {
  std::string::size_type pos = s.rfind('/');
  if (pos == std::string::npos) pos = s.rfind('\\');
  if (pos == std::string::npos) return s;
  return s.substr(pos + 1);
}

std::string to_upper(const std::string &old) {
  std::string res = old;
  for (char &c : res) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return res;
}

std::string from_value_to_enum(const std::string &name, const std::string &val) {
  return name + "_arg_" + canonize_enum(val);
}

std::string values_array_name(const std::string &parser, const std::string &var_arg) {
  return parser + "_" + var_arg + "_values";
}

void internal_error(const char *file, int line) {
  std::fprintf(stderr, "varnok: bug found in %s:%d!!\n", file, line);
  std::abort();
}

namespace {

bool is_trigraph_end(char c) { return c != '\0' && std::strchr("=(/)'<!>-", c) != nullptr; }

// Whether s[i] (the character after a backslash) begins a C escape sequence
// that the compiler accepts: a simple escape, an octal digit, "x" with a hex
// digit, or a universal character name for a character it may stand for.
bool begins_escape(const std::string &s, size_t i) {
  const char c = s[i];
  if (c != '\0' && std::strchr("'\"?\\abfnrtv01234567", c)) return true;
  if (c == 'x') return i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]));
  if (c != 'u' && c != 'U') return false;
  const size_t digits = c == 'u' ? 4 : 8;
  if (s.size() - i - 1 < digits) return false;
  unsigned long v = 0;
  for (size_t k = 1; k <= digits; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[i + k]);
    if (!std::isxdigit(d)) return false;
    v = v * 16 + static_cast<unsigned long>(std::isdigit(d) ? d - '0' : std::tolower(d) - 'a' + 10);
  }
  if (v < 0xa0 && v != 0x24 && v != 0x40 && v != 0x60) return false;
  return v <= 0x10ffff && (v < 0xd800 || v > 0xdfff);
}

std::string literal_body(const std::string &s, bool format) {
  std::string res;
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    char c = s[i];
    char next = i + 1 < n ? s[i + 1] : '\0';
    switch (c) {
      case '\\':
        // An escape sequence already written stays. A backslash with
        // nothing to escape (at the end or before a raw line break) would
        // swallow the closing quote or join lines, and one before any other
        // character would not compile or would be dropped: it is doubled,
        // so that it stands for itself.
        if (i + 1 < n && begins_escape(s, i + 1)) {
          res += c;
          res += next;
          ++i;
        } else {
          res += "\\\\";
        }
        break;
      case '"':
        res += "\\\"";
        break;
      case '\n':
        res += "\\n";
        break;
      case '\r':
        res += "\\r";
        break;
      case '?':
        // "??x" would be read as a trigraph.
        if (next == '?' && i + 2 < n && is_trigraph_end(s[i + 2])) {
          res += "?\\?";
          ++i;
        } else {
          res += c;
        }
        break;
      case '%':
        res += format ? "%%" : "%";
        break;
      default:
        res += c;
    }
  }
  return res;
}

}  // namespace

std::string c_string_body(const std::string &text) { return literal_body(text, false); }

std::string c_format_body(const std::string &text) { return literal_body(text, true); }

std::string c_comment_text(const std::string &text) {
  std::string res;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    res += c;
    if (i + 1 < text.size()) {
      char next = text[i + 1];
      if ((c == '*' && next == '/') || (c == '/' && next == '*')) res += ' ';
      // "??/" before a line break would join the lines; no "??x" stays.
      if (c == '?' && next == '?' && i + 2 < text.size() && is_trigraph_end(text[i + 2]))
        res += ' ';
    }
  }
  return res;
}

std::string c_number_text(const std::string &text) {
  static const char *const limits[][2] = {{"2147483648", "2147483647"},
                                          {"9223372036854775808", "9223372036854775807"}};
  if (text.size() < 2 || text[0] != '-') return text;
  std::string digits = text.substr(1);
  const std::string::size_type first = digits.find_first_not_of('0');
  if (first == std::string::npos || first > 0) return text;  // zero, or octal
  for (const auto &limit : limits)
    if (digits == limit[0]) return std::string("(-") + limit[1] + " - 1)";
  return text;
}

namespace {

// The shortest "%.Ng" form of `value` that `read` gives back exactly; a
// whole number of fewer digits than the type's precision is written out
// (10.0, not 1e+01).
template <typename Real>
std::string shortest_decimal(Real value, const char *format, Real (*read)(const char *, char **)) {
  const int most = std::numeric_limits<Real>::max_digits10;
  char buf[64];
  for (int digits = 1;; ++digits) {
    std::snprintf(buf, sizeof buf, format, digits, value);
    if (read(buf, nullptr) == value || digits >= most) break;
  }
  const char *exponent = std::strchr(buf, 'e');
  const int power = exponent ? std::atoi(exponent + 1) : -1;
  if (power >= 0 && power < most) std::snprintf(buf, sizeof buf, format, power + 1, value);
  std::string res = buf;
  if (res.find_first_of(".e") == std::string::npos) res += ".0";
  return res;
}

}  // namespace

std::string c_floating_text(const std::string &text, bool long_double) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::isfinite(value) || !long_double) return shortest_decimal(value, "%.*g", std::strtod);
  const long double wide = std::strtold(text.c_str(), nullptr);
  return shortest_decimal(wide, "%.*Lg", std::strtold) + "L";
}

std::vector<std::string> generated_names(const std::string &parser, const std::string &record,
                                         bool repeatable_values) {
  // Blank-separated; those of the parser and the record are suffixes ("-"
  // for none), and one name has a prefix before the parser name.
  static const char fixed[] =
      "check_long_opt check_modes check_multiple_option_occurrences check_possible_values "
      "check_short_opt clear_args clear_given cmd_line_list cmd_line_list_tmp config_file_option "
      "custom_getopt_initialize custom_getopt_internal custom_getopt_long custom_optarg "
      "custom_opterr custom_optind custom_optopt exchange free_cmd_list free_multiple_field "
      "free_multiple_string_field free_string_field getopt_internal_r init_args_info "
      "init_full_help_array init_help_array long_options package_name print_help_common "
      "push_config_word read_config_line shuffle_argv update_arg varnok_strdup write_into_file "
      "write_multiple_into_file write_option_line ARG_NO ARG_FLAG ARG_STRING ARG_INT ARG_SHORT "
      "ARG_LONG ARG_FLOAT ARG_DOUBLE ARG_LONGDOUBLE ARG_LONGLONG ARG_ENUM";
  // The functions that gather the values of repeatable options.
  static const char of_repeatable[] =
      "add_node free_list get_multiple_arg_token get_multiple_arg_token_next "
      "update_multiple_arg update_multiple_arg_temp";
  static const char of_parser[] =
      "- 2 _arg_type _config_file _configfile _create_argv _dump _ext _file_save _free _init "
      "_internal _params_create _params_init _print_detailed_help _print_full_help _print_help "
      "_print_version _release _required _required2 _string _string2 _string_ext _write_options";
  static const char of_record[] =
      "_description _detailed_help _full_help _help _purpose _usage _versiontext";
  std::vector<std::string> names;
  std::string word;
  const auto add_words = [&](const char *words, const std::string &stem) {
    std::istringstream in(words);
    while (in >> word) names.push_back(stem + (word == "-" ? "" : word));
  };
  add_words(fixed, "");
  if (repeatable_values) add_words(of_repeatable, "");
  add_words(of_parser, parser);
  add_words(of_record, record);
  names.push_back("_" + parser + "_configfile");
  return names;
}

bool is_c_identifier(const std::string &s) {
  // C keywords, and those of C++ since the header is meant for both.
  static const std::set<std::string> keywords = {
      "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else",
      "enum", "extern", "float", "for", "goto", "if", "inline", "int", "long", "register",
      "restrict", "return", "short", "signed", "sizeof", "static", "struct", "switch", "typedef",
      "union", "unsigned", "void", "volatile", "while", "_Bool", "_Complex", "_Imaginary", "bool",
      "catch", "class", "const_cast", "delete", "dynamic_cast", "explicit", "false", "friend",
      "mutable", "namespace", "new", "operator", "private", "protected", "public",
      "reinterpret_cast", "static_cast", "template", "this", "throw", "true", "try", "typeid",
      "typename", "using", "virtual",
      // the rest of C++'s keywords and alternative operator names, and the
      // later C keywords
      "alignas", "alignof", "and", "and_eq", "asm", "bitand", "bitor", "char8_t", "char16_t",
      "char32_t", "co_await", "co_return", "co_yield", "compl", "concept", "consteval", "constexpr",
      "constinit", "decltype", "export", "noexcept", "not", "not_eq", "nullptr", "or", "or_eq",
      "requires", "static_assert", "thread_local", "wchar_t", "xor", "xor_eq", "_Alignas",
      "_Alignof", "_Atomic", "_Generic", "_Noreturn", "_Static_assert", "_Thread_local"};
  if (s.empty()) return false;
  if (!(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return keywords.count(s) == 0;
}

std::string to_c_identifier(const std::string &s) {
  std::string res;
  if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) res += '_';
  for (char c : s) res += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
  return res;
}

std::string c_string_literal(const std::string &text) { return "\"" + c_string_body(text) + "\""; }

std::string default_expression(const varnok_option *opt) {
  if (opt->type == ARG_ENUM) return from_value_to_enum(opt->var_arg, opt->default_string);
  if (opt->type == ARG_FLOAT || opt->type == ARG_DOUBLE || opt->type == ARG_LONGDOUBLE)
    return c_floating_text(opt->default_string, opt->type == ARG_LONGDOUBLE);
  return c_number_text(opt->default_string);
}

std::string start_value(const varnok_option *opt) {
  if (opt->type == ARG_STRING)
    return "varnok_strdup (" + c_string_literal(opt->default_string) + ")";
  return default_expression(opt);
}

bool has_trigraph(const std::string &s) {
  for (size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i] == '?' && s[i + 1] == '?' && is_trigraph_end(s[i + 2])) return true;
  return false;
}
