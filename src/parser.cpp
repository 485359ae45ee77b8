// The description parser: recursive descent over the scanner's tokens,
// entering each statement into the option model as soon as it is complete.
// One token of lookahead is read only where a statement could go on, so that
// an error message names the token the reader has actually reached.
#include "parser.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "checks.h"
#include "generator_utils.h"
#include "globals.h"

int varnok_package_given = 0;
int varnok_version_given = 0;
int varnok_purpose_given = 0;
int varnok_description_given = 0;
int varnok_usage_given = 0;
int varnok_versiontext_given = 0;

namespace {

struct free_deleter {
  void operator()(char *p) const { std::free(p); }
};
typedef std::unique_ptr<char, free_deleter> owned_str;

// Releases a record that never reached the option list.
struct record_deleter {
  void operator()(varnok_option *p) const { varnok_release_option(p); }
};
typedef std::unique_ptr<varnok_option, record_deleter> owned_record;

// Thrown once the error has been reported; carries yyparse's result.
struct parse_stop {
  int result;
};

int tok = 0;        // the token last read
owned_str tok_str;  // its text, for string and size tokens

[[noreturn]] void fail(const char *message) {
  yyerror(message);
  throw parse_stop{1};
}

void next() {
  tok = yylex();
  if (tok == TOK_NUL) fail("invalid NUL byte");
  if (tok == TOK_STRING || tok == TOK_SIZE)
    tok_str.reset(yylval.str);
  else
    tok_str.reset();
}

[[noreturn]] void syntax_error() { fail("syntax error"); }

void expect(int t) {
  if (tok != t) syntax_error();
}

// The current token's string, which must be a string token.
owned_str take_string() {
  expect(TOK_STRING);
  return std::move(tok_str);
}

// "=" followed by a string: reads both, returns the string.
owned_str assigned_string() {
  next();
  expect('=');
  next();
  return take_string();
}

char *dup(const char *s) {
  char *d = strdup(s);
  if (!d) throw std::bad_alloc();
  return d;
}

void replace(char *&field, owned_str value) {
  std::free(field);
  field = value.release();
}

// A run of digits without its leading zeros ("0" when only zeros).
char *bound_text(owned_str digits) {
  const char *p = digits.get();
  while (p[0] == '0' && p[1] != '\0') ++p;
  return dup(p);
}

// Where a statement's name stands: the keyword's line and, while the name
// ended on that line, the line's text and the column after the name.
struct name_place {
  int line;
  std::string source;
  int column;
};

name_place place_of_name(int keyword_line) {
  if (varnok_count_line != keyword_line) return {keyword_line, "", 0};
  return {keyword_line, linebuf, tokenpos};
}

// Counter name -> the group or mode name it was formed from, for the groups
// and modes defined so far.
std::map<std::string, std::string> group_counters;
std::map<std::string, std::string> mode_counters;

// The counter member is named after the canonised name: it must be a C name,
// and one no other group (mode) has. A name defined twice is left to the
// model, which reports it as redefined.
void check_counter_name(std::map<std::string, std::string> &defined, const char *kind,
                        const char *name, const name_place &at) {
  std::string canon = canonize_name(name);
  std::string message;
  if (!is_identifier_stem(canon)) {
    message = std::string(kind) + " name cannot become a C identifier '" + name + "'";
  } else {
    auto seen = defined.emplace(canon, name);
    if (seen.second || seen.first->second == name) return;
    message = std::string(kind) + " '" + name + "' has the same C name as " + kind + " '" +
              seen.first->second + "'";
  }
  yyerror_at(at.line, at.source.c_str(), at.column, message.c_str());
  throw parse_stop{1};
}

// package STRING | version STRING | purpose STRING | description STRING
//   | usage STRING | versiontext STRING: each at most once.
void text_statement(int &given, int (*define)(char *), const char *redefined) {
  next();
  owned_str s = take_string();
  if (given) fail(redefined);
  given = 1;
  if (define(s.get())) fail("not enough memory");
  next();
}

// text STRING: after an option it goes to that option's text after, else it
// is pending.
void free_text_statement() {
  next();
  owned_str s = take_string();
  if (current_option) {
    char *joined = varnok_join_texts(current_option->text_after, s.get());
    if (!joined) throw std::bad_alloc();
    std::free(current_option->text_after);
    current_option->text_after = joined;
  } else {
    varnok_set_text(s.get());
  }
  next();
}

// section STRING [sectiondesc "=" STRING]
void section_statement() {
  next();
  owned_str name = take_string();
  next();
  if (tok == TOK_SECTIONDESC) {
    owned_str desc = assigned_string();
    varnok_set_section(name.get(), desc.get());
    next();
  } else {
    varnok_set_section(name.get(), nullptr);
  }
}

// defgroup STRING [groupdesc "=" STRING] [yes | required | no | optional]
void defgroup_statement() {
  const int keyword_line = varnok_count_line;
  next();
  owned_str name = take_string();
  const name_place at = place_of_name(keyword_line);
  next();
  owned_str desc;
  if (tok == TOK_GROUPDESC) {
    desc = assigned_string();
    next();
  }
  int required = 0;
  bool last = false;  // the statement ended with its own last token
  if (tok == TOK_YES || tok == TOK_NO) {
    required = tok == TOK_YES;
    last = true;
  }
  check_counter_name(group_counters, "group", name.get(), at);
  if (varnok_add_group(name.get(), desc.get(), required)) fail("group redefined");
  if (last) next();
}

// defmode STRING [modedesc "=" STRING]
void defmode_statement() {
  const int keyword_line = varnok_count_line;
  next();
  owned_str name = take_string();
  const name_place at = place_of_name(keyword_line);
  next();
  owned_str desc;
  bool last = false;
  if (tok == TOK_MODEDESC) {
    desc = assigned_string();
    last = true;
  }
  check_counter_name(mode_counters, "mode", name.get(), at);
  if (varnok_add_mode(name.get(), desc.get())) fail("mode redefined");
  if (last) next();
}

// multiple [ "(" N ")" | "(" N "-" ")" | "(" "-" N ")" | "(" N "-" M ")" ]
void multiple_part(varnok_option *rec) {
  next();
  owned_str min(dup("0")), max(dup("0"));
  if (tok == '(') {
    next();
    if (tok == TOK_SIZE) {
      min.reset(bound_text(std::move(tok_str)));
      next();
      if (tok == ')') {
        max.reset(dup(min.get()));
      } else {
        expect('-');
        next();
        if (tok == TOK_SIZE) {
          max.reset(bound_text(std::move(tok_str)));
          next();
        }
        expect(')');
      }
    } else {
      expect('-');
      next();
      expect(TOK_SIZE);
      max.reset(bound_text(std::move(tok_str)));
      next();
      expect(')');
    }
    next();
  }
  rec->multiple = true;
  replace(rec->multiple_min, std::move(min));
  replace(rec->multiple_max, std::move(max));
}

// Reads the parts after an option's description; stops at the first token
// that is no part, which stays as the current token.
//   part: yes | required | no | optional | TYPE | flag | on | off | hidden
//       | argoptional | typestr "=" STRING | details "=" STRING
//       | default "=" STRING | group "=" STRING | mode "=" STRING
//       | dependon "=" STRING | values "=" STRING {"," STRING} | multiple ...
void option_parts(varnok_option *rec) {
  for (;;) {
    switch (tok) {
      case TOK_YES:
      case TOK_NO:
        rec->required = tok == TOK_YES;
        rec->required_set = true;
        next();
        break;
      case TOK_ARGTYPE:
        rec->type = yylval.argtype;
        next();
        break;
      case TOK_FLAG:
        rec->type = ARG_FLAG;
        next();
        break;
      case TOK_TYPESTR:
        replace(rec->type_str, assigned_string());
        next();
        break;
      case TOK_DETAILS:
        replace(rec->details, assigned_string());
        next();
        break;
      case TOK_DEFAULT:
        replace(rec->default_string, assigned_string());
        next();
        break;
      case TOK_GROUP:
        replace(rec->group_value, assigned_string());
        next();
        break;
      case TOK_MODE:
        replace(rec->mode_value, assigned_string());
        next();
        break;
      case TOK_DEPENDON:
        replace(rec->dependon, assigned_string());
        next();
        break;
      case TOK_VALUES: {
        std::unique_ptr<AcceptedValues> values(new AcceptedValues);
        values->insert(assigned_string().get());
        next();
        while (tok == ',') {
          next();
          values->insert(take_string().get());
          next();
        }
        delete rec->acceptedvalues;
        rec->acceptedvalues = values.release();
        break;
      }
      case TOK_ARGOPTIONAL:
        rec->arg_is_optional = true;
        next();
        break;
      case TOK_HIDDEN:
        rec->hidden = true;
        next();
        break;
      case TOK_ON:
      case TOK_OFF:
        rec->flagstat = tok == TOK_ON;
        next();
        break;
      case TOK_MULTIPLE:
        multiple_part(rec);
        break;
      default:
        return;
    }
  }
}

// (option | groupoption | modeoption) STRING CHAR STRING {part}: long name,
// letter ('-' for none), description and the parts (option_parts).
void option_statement() {
  const int kind = tok;
  const int line = yylloc.first_line;
  next();
  owned_str long_name = take_string();
  next();
  expect(TOK_CHAR);
  const char letter = yylval.chr;
  next();
  owned_str desc = take_string();
  owned_record rec(new varnok_option);
  next();
  option_parts(rec.get());

  rec->filename = varnok_input_filename;
  rec->linenum = line;
  rec->long_opt = long_name.release();
  rec->short_opt = letter == '-' ? 0 : letter;
  rec->desc = desc.release();

  int r = varnok_check_option(rec.get(), kind == TOK_GROUPOPTION, kind == TOK_MODEOPTION);
  check_result(r, rec.get());
  if (r) throw parse_stop{1};
  r = varnok_add_option(rec.get());
  check_result(r, rec.get());
  if (r) throw parse_stop{1};
  varnok_option *added = rec.release();
  if (kind == TOK_OPTION) current_option = added;
}

// statement: one of the statements above, or args STRING (options of the
// tool's own command line, read after the description).
void statement() {
  switch (tok) {
    case TOK_PACKAGE:
      text_statement(varnok_package_given, varnok_define_package, "package redefined");
      break;
    case TOK_VERSION:
      text_statement(varnok_version_given, varnok_define_version, "version redefined");
      break;
    case TOK_PURPOSE:
      text_statement(varnok_purpose_given, varnok_define_purpose, "purpose redefined");
      break;
    case TOK_DESCRIPTION:
      text_statement(varnok_description_given, varnok_define_description, "description redefined");
      break;
    case TOK_USAGE:
      text_statement(varnok_usage_given, varnok_define_usage, "usage redefined");
      break;
    case TOK_VERSIONTEXT:
      text_statement(varnok_versiontext_given, varnok_define_versiontext, "versiontext redefined");
      break;
    case TOK_ARGS: {
      next();
      owned_str s = take_string();
      varnok_set_args(s.get());
      next();
      break;
    }
    case TOK_SECTION:
      section_statement();
      break;
    case TOK_TEXT:
      free_text_statement();
      break;
    case TOK_DEFGROUP:
      defgroup_statement();
      break;
    case TOK_DEFMODE:
      defmode_statement();
      break;
    case TOK_OPTION:
    case TOK_GROUPOPTION:
    case TOK_MODEOPTION:
      option_statement();
      break;
    default:
      syntax_error();
  }
}

}  // namespace

void varnok_parser_reset() {
  group_counters.clear();
  mode_counters.clear();
  tok = 0;
  tok_str.reset();
  current_option = nullptr;
  varnok_package_given = varnok_version_given = varnok_purpose_given = 0;
  varnok_description_given = varnok_usage_given = varnok_versiontext_given = 0;
}

multiple_size::multiple_size(const char *a, const char *b) : min(dup(a)), max(dup(b)) {}

int yyparse(void) {
  int result = 0;
  try {
    next();
    while (tok != 0) statement();
  } catch (const parse_stop &stop) {
    result = stop.result;
  } catch (const std::bad_alloc &) {
    yyerror("memory exhausted");
    result = 2;
  }
  tok_str.reset();
  return result;
}
