// The description scanner: turns the text of a description into tokens and
// keeps the line number, the token column and the current line's text for
// the error reports.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "argsdef.h"
#include "globals.h"
#include "parser.h"

YYSTYPE yylval;
YYLTYPE yylloc = {1, 1, 1, 1};
int tokenpos = 0;
char linebuf[1024] = "";

namespace {

std::string matched;  // backing store of yytext
char empty_text[1] = "";

// Collector of the string being scanned.
std::ostringstream buff;

enum State { NORMAL, RANGE, STRING };
std::vector<State> states;

State state() { return states.empty() ? NORMAL : states.back(); }

// Input: a window of the source, filled on demand from standard input or
// from a block of memory.
std::string inbuf;
size_t inpos = 0;
bool at_eof = false;
const char *mem_data = nullptr;
size_t mem_len = 0;
size_t mem_off = 0;
bool from_memory = false;

[[noreturn]] void fatal(const char *what) {
  std::fprintf(stderr, "varnok: fatal error while reading the description: %s\n", what);
  std::exit(2);
}

// Appends at least one more character to the window; false at end of input.
bool fill() {
  if (at_eof) return false;
  if (inpos > 65536 && inpos * 2 > inbuf.size()) {
    inbuf.erase(0, inpos);
    inpos = 0;
  }
  char chunk[8192];
  size_t got;
  if (from_memory) {
    got = mem_len - mem_off;
    if (got > sizeof chunk) got = sizeof chunk;
    std::memcpy(chunk, mem_data + mem_off, got);
    mem_off += got;
  } else {
    got = std::fread(chunk, 1, sizeof chunk, stdin);
    if (got == 0 && std::ferror(stdin)) fatal(std::strerror(errno));
  }
  if (got == 0) {
    at_eof = true;
    return false;
  }
  inbuf.append(chunk, got);
  return true;
}

// The character k places ahead, or -1 beyond the end of input.
int peek(size_t k = 0) {
  while (inpos + k >= inbuf.size())
    if (!fill()) return -1;
  return static_cast<unsigned char>(inbuf[inpos + k]);
}

// Makes the next n characters the matched text and moves past them.
void match(size_t n) {
  matched.assign(inbuf, inpos, n);
  yytext = &matched[0];
  inpos += n;
}

void no_text() {
  matched.clear();
  yytext = &matched[0];
}

void updateTokenInfo(int count) {
  tokenpos += count < 0 ? static_cast<int>(std::strlen(yytext)) : count;
}

// A NUL byte of the line shows as a blank, so that the rest of the line and
// the caret under the byte stay readable.
void set_linebuf(const char *text, size_t len) {
  if (len > sizeof linebuf - 1) len = sizeof linebuf - 1;
  for (size_t i = 0; i < len; ++i) linebuf[i] = text[i] ? text[i] : ' ';
  linebuf[len] = '\0';
}

// Counts one line (null text: the newline that yytext begins with, the rest
// of yytext being the new line's text), or every newline in `text`.
void update_count_line(const char *text) {
  if (!text) {
    ++varnok_count_line;
    tokenpos = 0;
    set_linebuf(matched.data() + 1, matched.size() - 1);
    return;
  }
  for (const char *p = std::strchr(text, '\n'); p; p = std::strchr(p + 1, '\n')) {
    ++varnok_count_line;
    tokenpos = 0;
    set_linebuf(p + 1, std::strlen(p + 1));
  }
}

// A string stream goes bad only when it cannot grow.
void buffer(const char *text, size_t len) {
  buff.write(text, static_cast<std::streamsize>(len));
  if (buff.bad()) throw std::bad_alloc();
}

char *flush_buffer() {
  std::string s = buff.str();
  buff.str(std::string());
  char *copy = strdup(s.c_str());
  if (!copy) fatal("out of memory");
  return copy;
}

// A newline outside strings: the line is counted and the following line,
// up to its end, becomes the line text. Scanning resumes after the newline.
void newline() {
  size_t n = 1;
  while (n <= sizeof linebuf - 1) {
    int c = peek(n);
    if (c < 0 || c == '\n') break;
    ++n;
  }
  match(n);
  inpos -= n - 1;
  update_count_line(nullptr);
}

struct Keyword {
  const char *text;
  int token;
  int argtype;
};

// Type keywords first, then the others: among matches of equal length the
// earlier entry wins, a longer match always wins.
const Keyword keywords[] = {
    {"string", TOK_ARGTYPE, ARG_STRING},
    {"int", TOK_ARGTYPE, ARG_INT},
    {"short", TOK_ARGTYPE, ARG_SHORT},
    {"long", TOK_ARGTYPE, ARG_LONG},
    {"float", TOK_ARGTYPE, ARG_FLOAT},
    {"double", TOK_ARGTYPE, ARG_DOUBLE},
    {"longdouble", TOK_ARGTYPE, ARG_LONGDOUBLE},
    {"longlong", TOK_ARGTYPE, ARG_LONGLONG},
    {"enum", TOK_ARGTYPE, ARG_ENUM},
    {"package", TOK_PACKAGE, 0},
    {"version", TOK_VERSION, 0},
    {"groupoption", TOK_GROUPOPTION, 0},
    {"modeoption", TOK_MODEOPTION, 0},
    {"option", TOK_OPTION, 0},
    {"defgroup", TOK_DEFGROUP, 0},
    {"defmode", TOK_DEFMODE, 0},
    {"yes", TOK_YES, 0},
    {"required", TOK_YES, 0},
    {"no", TOK_NO, 0},
    {"optional", TOK_NO, 0},
    {"on", TOK_ON, 0},
    {"off", TOK_OFF, 0},
    {"flag", TOK_FLAG, 0},
    {"purpose", TOK_PURPOSE, 0},
    {"description", TOK_DESCRIPTION, 0},
    {"usage", TOK_USAGE, 0},
    {"default", TOK_DEFAULT, 0},
    {"group", TOK_GROUP, 0},
    {"groupdesc", TOK_GROUPDESC, 0},
    {"mode", TOK_MODE, 0},
    {"modedesc", TOK_MODEDESC, 0},
    {"multiple", TOK_MULTIPLE, 0},
    {"argoptional", TOK_ARGOPTIONAL, 0},
    {"typestr", TOK_TYPESTR, 0},
    {"section", TOK_SECTION, 0},
    {"details", TOK_DETAILS, 0},
    {"sectiondesc", TOK_SECTIONDESC, 0},
    {"text", TOK_TEXT, 0},
    {"versiontext", TOK_VERSIONTEXT, 0},
    {"args", TOK_ARGS, 0},
    {"values", TOK_VALUES, 0},
    {"hidden", TOK_HIDDEN, 0},
    {"dependon", TOK_DEPENDON, 0},
};

// The longest keyword at the current position, or null.
const Keyword *keyword_at() {
  const Keyword *best = nullptr;
  size_t best_len = 0;
  const int first = peek();
  for (const Keyword &k : keywords) {
    if (static_cast<unsigned char>(k.text[0]) != first) continue;
    size_t len = std::strlen(k.text);
    if (len <= best_len) continue;
    size_t i = 0;
    while (i < len && peek(i) == static_cast<unsigned char>(k.text[i])) ++i;
    if (i == len) {
      best = &k;
      best_len = len;
    }
  }
  return best;
}

// A NUL byte, wherever it stands, ends the scan with its own token; the
// column stays under it and the token text shows it as an escape.
int nul_byte() {
  inpos += 1;
  matched = "\\0";
  yytext = &matched[0];
  return TOK_NUL;
}

bool is_option_char(int c) {
  return c == '-' || c == '?' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

// "#" up to the end of the line; the newline stays for the next rule.
void skip_comment() {
  size_t n = 1;
  for (int c = peek(n); c >= 0 && c != '\n'; c = peek(n)) ++n;
  match(n);
}

int lex_normal() {
  for (;;) {
    int c = peek();
    if (c < 0) {
      no_text();
      return 0;
    }
    if (c == 0) return nul_byte();
    if (const Keyword *k = keyword_at()) {
      match(std::strlen(k->text));
      updateTokenInfo(-1);
      if (k->token == TOK_ARGTYPE) yylval.argtype = k->argtype;
      if (k->token == TOK_OPTION || k->token == TOK_GROUPOPTION || k->token == TOK_MODEOPTION)
        yylloc.first_line = varnok_count_line;
      return k->token;
    }
    switch (c) {
      case '=':
      case ',':
        match(1);
        updateTokenInfo(-1);
        return c;
      case '(':
        match(1);
        updateTokenInfo(-1);
        states.push_back(RANGE);
        return c;
      case '"':
        match(1);
        updateTokenInfo(1);
        states.push_back(STRING);
        return -1;  // go on in the string state
      case ' ': {
        size_t n = 1;
        while (peek(n) == ' ') ++n;
        match(n);
        updateTokenInfo(static_cast<int>(n));
        continue;
      }
      case '\t': {
        size_t n = 1;
        while (peek(n) == '\t') ++n;
        match(n);
        updateTokenInfo(static_cast<int>(8 * n));
        continue;
      }
      case '#':
        skip_comment();
        continue;
      case '\n':
        newline();
        continue;
      case '\r':
        match(1);
        continue;
      default:
        break;
    }
    match(1);
    if (is_option_char(c)) {
      yylval.chr = static_cast<char>(c);
      updateTokenInfo(-1);
      return TOK_CHAR;
    }
    return TOK_INVALID;  // the column stays under the character
  }
}

int lex_range() {
  for (;;) {
    int c = peek();
    if (c < 0) {
      no_text();
      return 0;
    }
    if (c == 0) return nul_byte();
    if (c >= '0' && c <= '9') {
      size_t n = 1;
      for (int d = peek(n); d >= '0' && d <= '9'; d = peek(n)) ++n;
      match(n);
      updateTokenInfo(-1);
      yylval.str = strdup(yytext);
      if (!yylval.str) fatal("out of memory");
      return TOK_SIZE;
    }
    switch (c) {
      case '-':
        match(1);
        updateTokenInfo(-1);
        return c;
      case ')':
        match(1);
        updateTokenInfo(-1);
        states.pop_back();
        return c;
      case '#':
        skip_comment();
        continue;
      case '\r':
        match(1);
        continue;
      case '\n':
        // Counted as outside ranges, so a range may be followed by a
        // comment and go on on the next line.
        newline();
        continue;
      default:
        match(1);
        return TOK_INVALID;
    }
  }
}

int lex_string() {
  for (;;) {
    int c = peek();
    if (c < 0) {
      buff.str(std::string());
      no_text();
      return 0;
    }
    if (c == 0) {
      buff.str(std::string());
      return nul_byte();
    }
    if (c == '\\') {
      int d = peek(1);
      if (d == '\\' && peek(2) == 'n') {
        match(3);
        buffer(yytext, 3);
        updateTokenInfo(2);
        continue;
      }
      if (d == 'n') {
        match(2);
        buffer("\n", 1);
        updateTokenInfo(1);
        continue;
      }
      if (d == '"') {
        match(2);
        buffer(yytext, 2);
        updateTokenInfo(2);
        continue;
      }
      size_t n = 1;
      while (peek(n) == ' ') ++n;
      if (peek(n) == '\n') {  // line continuation: nothing is kept
        match(n + 1);
        update_count_line(yytext);
        continue;
      }
      match(1);
      buffer(yytext, 1);
      updateTokenInfo(1);
      continue;
    }
    if (c == '\n') {
      match(1);
      buffer(yytext, 1);
      update_count_line(yytext);
      continue;
    }
    if (c == '"') {
      match(1);
      updateTokenInfo(1);
      states.pop_back();
      yylval.str = flush_buffer();
      return TOK_STRING;
    }
    match(1);
    buffer(yytext, 1);
    updateTokenInfo(1);
  }
}

}  // namespace

char *yytext = empty_text;

int yylex(void) {
  try {
    for (;;) {
      int t;
      switch (state()) {
        case RANGE:
          t = lex_range();
          break;
        case STRING:
          t = lex_string();
          break;
        default:
          t = lex_normal();
          break;
      }
      if (t >= 0) return t;
    }
  } catch (const std::bad_alloc &) {
    fatal("out of memory");
  }
}

void varnok_scan_memory(const char *data, size_t len) {
  from_memory = true;
  mem_data = data;
  mem_len = len;
  mem_off = 0;
  inbuf.clear();
  inpos = 0;
  at_eof = false;
}

void varnok_reader_reset(void) {
  states.clear();
  buff.str(std::string());
  buff.clear();
  inbuf.clear();
  inbuf.shrink_to_fit();
  inpos = 0;
  at_eof = false;
  from_memory = false;
  mem_data = nullptr;
  mem_len = mem_off = 0;
  matched.clear();
  yytext = empty_text;
  tokenpos = 0;
  linebuf[0] = '\0';
  varnok_count_line = 1;
  yylloc = YYLTYPE{1, 1, 1, 1};
  varnok_parser_reset();
}
