// Reading a template text (notation in README.md): lexing into tokens,
// dropping the lines that hold only conditions, building the tree and
// resolving each insertion's column.
#include "template.h"

#include <cctype>
#include <utility>

namespace skelgen {
namespace {

// Turns template text into a tree of nodes in three passes that parse_template runs in order.
// Lexer cuts the text into Tok values, handing each condition to CondParser, and notes for every
// logical line the blanks that stand before a leading directive. drop_condition_lines then marks
// the blanks and newlines that must not print, which has to happen while the comments are still
// among the tokens. TreeBuilder nests what is left and gives each insertion its column. A mistake
// in any pass throws a TemplateError with a line and column.
struct Tok {
  enum Kind { Text, Newline, Insert, Hook, HookLines, If, Else, End, Comment };
  Kind kind = Text;
  std::string s;
  Cond cond;
  // Where the token begins in the source, for error messages.
  int line = 0, col = 0;
  int lline = 0;        // logical line (continuations joined)
  int branch_k = -1;    // If, Else: blanks that begin the branch's text before a directive
  unsigned blanks = 0;  // HookLines: the blanks that begin its line
  // Tokens are marked and filtered out later, so positions and pointers into the list stay valid
  // during the pass.
  bool dropped = false;
};

// The casts matter: the character tests are undefined for negative char values, which bytes
// outside ASCII can have.
bool is_ident(const std::string &s) {
  if (s.empty() || !(std::isalpha((unsigned char)s[0]) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum((unsigned char)c) || c == '_')) return false;
  return true;
}

// Condition parser over the text between "$if" and the closing "$".
class CondParser {
 public:
  CondParser(const std::string &text, int line, int col) : t_(text), line_(line), col_(col) {
    lex();
  }

  Cond parse() {
    Cond c = parse_or();
    // Tokens left over mean that two operands stand side by side, as in "a b", or that a ")" has
    // no partner.
    if (pos_ != toks_.size()) fail("unexpected '" + toks_[pos_] + "' in condition");
    return c;
  }

 private:
  // Reports the place of the directive's opening "$", not of the word inside it. It never returns,
  // and the callers count on that before they read on.
  void fail(const std::string &what) { throw TemplateError(line_, col_, what); }

  void lex() {
    size_t i = 0;
    while (i < t_.size()) {
      char c = t_[i];
      if (c == ' ' || c == '\t') {
        ++i;
      } else if (c == '(' || c == ')') {
        toks_.push_back(std::string(1, c));
        ++i;
      } else if ((c == '=' || c == '!') && i + 1 < t_.size() && t_[i + 1] == '=') {
        toks_.push_back(t_.substr(i, 2));
        i += 2;
      } else if (c == '"') {
        // With its quote kept, a quoted "or" is stored differently from the operator, so at("or")
        // does not match it.
        std::string lit = "\"";
        ++i;
        for (;;) {
          if (i >= t_.size()) fail("unterminated text in condition");
          if (t_[i] == '"') break;
          // Only an escaped quote or backslash loses its backslash. In any other pair, such as \n,
          // both characters stay.
          if (t_[i] == '\\' && i + 1 < t_.size() && (t_[i + 1] == '"' || t_[i + 1] == '\\')) ++i;
          lit += t_[i++];
        }
        ++i;
        toks_.push_back(lit);  // kept with its opening quote to tell it from a name
      } else if (std::isalnum((unsigned char)c) || c == '_') {
        size_t j = i;
        while (j < t_.size() && (std::isalnum((unsigned char)t_[j]) || t_[j] == '_')) ++j;
        toks_.push_back(t_.substr(i, j - i));
        i = j;
      } else {
        fail(std::string("unexpected character '") + c + "' in condition");
      }
    }
  }

  bool at(const char *word) const { return pos_ < toks_.size() && toks_[pos_] == word; }

  Cond parse_or() {
    Cond first = parse_and();
    // A single operand is returned as it is, so an Or or And node has at least two parts. A chain
    // stays flat: a or b or c is one node with three parts.
    if (!at("or")) return first;
    Cond c;
    c.kind = Cond::Or;
    c.parts.push_back(std::move(first));
    while (at("or")) {
      ++pos_;
      c.parts.push_back(parse_and());
    }
    return c;
  }

  Cond parse_and() {
    Cond first = parse_unary();
    if (!at("and")) return first;
    Cond c;
    c.kind = Cond::And;
    c.parts.push_back(std::move(first));
    while (at("and")) {
      ++pos_;
      c.parts.push_back(parse_unary());
    }
    return c;
  }

  // Reads one operand: a negation, a group in parentheses, a comparison or a switch. As not reads
  // a whole operand after it, not a == "x" negates the comparison.
  Cond parse_unary() {
    if (pos_ >= toks_.size()) fail("condition ends too early");
    if (at("not")) {
      ++pos_;
      Cond c;
      c.kind = Cond::Not;
      c.parts.push_back(parse_unary());
      return c;
    }
    if (at("(")) {
      ++pos_;
      Cond c = parse_or();
      if (!at(")")) fail("missing ')' in condition");
      ++pos_;
      return c;
    }
    const std::string &name = toks_[pos_];
    // The words and, or cannot be names, so a missing operand, as in "a and or b", is reported
    // here.
    if (!is_ident(name) || name == "and" || name == "or")
      fail("expected a field name in condition, found '" + name + "'");
    ++pos_;
    Cond c;
    c.name = name;
    if (at("==") || at("!=")) {
      c.kind = toks_[pos_] == "==" ? Cond::Equal : Cond::NotEqual;
      ++pos_;
      // The opening quote kept by lex() tells a text from a name, so a == b is refused.
      if (pos_ >= toks_.size() || toks_[pos_][0] != '"')
        fail("expected a quoted text after '==' or '!='");
      c.text = toks_[pos_].substr(1);
      ++pos_;
    } else {
      c.kind = Cond::Switch;
    }
    return c;
  }

  std::string t_;
  int line_, col_;
  std::vector<std::string> toks_;
  size_t pos_ = 0;
};

// Gathers plain characters in text_ until a newline or a directive ends the run. "$$" only adds a
// "$" to that run, so "a$$b" is one Text token holding a$b.
class Lexer {
 public:
  explicit Lexer(const std::string &src) : src_(src) {}

  std::vector<Tok> run() {
    start_logical_line();
    while (i_ < src_.size()) {
      char c = src_[i_];
      if (c == '\n') {
        flush();
        Tok t;
        t.kind = Tok::Newline;
        t.line = line_;
        t.col = col_;
        t.lline = lline_;
        toks_.push_back(t);
        advance();
        // The counter and line_k_ grow together, so lline_ is always the index of the current
        // line's entry. A "$" at a line's end touches neither, and the joined lines share one
        // entry.
        ++lline_;
        start_logical_line();
      } else if (c == '$') {
        if (i_ + 1 < src_.size() && src_[i_ + 1] == '$') {
          mark_text_start();
          text_ += '$';
          advance();
          advance();
        } else if (i_ + 1 < src_.size() && src_[i_ + 1] == '\n') {
          advance();  // continuation: the newline is not part of the text
          advance();
        } else {
          // The pending text goes out first to keep the tokens in source order.
          flush();
          directive();
        }
      } else {
        mark_text_start();
        text_ += c;
        advance();
      }
    }
    flush();
    return std::move(toks_);
  }

  // Complete only after run() has read the whole text.
  std::vector<unsigned> line_columns() const { return line_k_; }

 private:
  // The one place where i_ moves, which keeps line and column in step with it. Columns count
  // bytes, and src_[i_] must exist.
  void advance() {
    if (src_[i_] == '\n') {
      ++line_;
      col_ = 1;
    } else {
      ++col_;
    }
    ++i_;
  }

  // A directive begins here: "$" followed by neither "$" nor a newline.
  bool directive_at(size_t p) const {
    return p + 1 < src_.size() && src_[p] == '$' && src_[p + 1] != '$' && src_[p + 1] != '\n';
  }

  // Blanks from p that are directly followed by a directive, or -1.
  int blanks_before_directive(size_t p) const {
    size_t q = p;
    while (q < src_.size() && src_[q] == ' ') ++q;
    // "$$" is plain text, so a line that begins with two blanks and "$$" gives -1, while two
    // blanks and "$x$" give 2.
    return directive_at(q) ? int(q - p) : -1;
  }

  void start_logical_line() {
    int b = blanks_before_directive(i_);
    line_k_.push_back(b > 0 ? unsigned(b) : 0);
  }

  // Remembers where a run of text begins; later characters of the run leave the place alone.
  void mark_text_start() {
    if (!text_.empty()) return;
    text_line_ = line_;
    text_col_ = col_;
  }

  void flush() {
    if (text_.empty()) return;
    Tok t;
    t.kind = Tok::Text;
    t.s = std::move(text_);
    t.line = text_line_;
    t.col = text_col_;
    t.lline = lline_;
    toks_.push_back(std::move(t));
    // A moved-from string has no guaranteed content, and the next run is recognized by text_ being
    // empty.
    text_.clear();
  }

  // Reads one directive from its opening to its closing "$" and adds its token. Errors point to
  // the opening "$", whose place is saved before moving on.
  void directive() {
    int line = line_, col = col_;
    advance();  // the opening "$"
    if (i_ < src_.size() && src_[i_] == '#') {
      comment(line, col);
      return;
    }
    std::string body;
    bool quoted = false;
    for (;;) {
      if (i_ >= src_.size() || src_[i_] == '\n')
        throw TemplateError(line, col, "directive not closed by '$' on its line");
      char c = src_[i_];
      // A "$" between quotes belongs to the compared text and does not close the directive.
      if (c == '$' && !quoted) break;
      if (c == '"') quoted = !quoted;
      // An escaped character is copied together with its backslash, so \" does not end the quotes.
      // CondParser removes the backslash later.
      if (c == '\\' && quoted && i_ + 1 < src_.size() && src_[i_ + 1] != '\n') {
        body += c;
        advance();
        c = src_[i_];
      }
      body += c;
      advance();
    }
    advance();  // the closing "$"

    size_t b = body.find_first_not_of(' ');
    size_t e = body.find_last_not_of(' ');
    body = b == std::string::npos ? "" : body.substr(b, e - b + 1);
    // The first word selects the directive and the rest is its argument, without the blanks
    // between: "hook   h" gives hook and h.
    size_t sp = body.find(' ');
    std::string word = body.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : body.substr(body.find_first_not_of(' ', sp));

    Tok t;
    t.line = line;
    t.col = col;
    t.lline = lline_;
    if (word == "if") {
      if (rest.empty()) throw TemplateError(line, col, "'if' without a condition");
      t.kind = Tok::If;
      t.cond = CondParser(rest, line, col).parse();
    } else if (word == "else" || word == "end") {
      if (!rest.empty()) throw TemplateError(line, col, "'" + word + "' takes nothing after it");
      t.kind = word == "else" ? Tok::Else : Tok::End;
    } else if (word == "hook" || word == "hook-lines") {
      if (!is_ident(rest)) throw TemplateError(line, col, "'" + word + "' needs a hook name");
      t.kind = word == "hook" ? Tok::Hook : Tok::HookLines;
      t.s = rest;
    } else if (is_ident(body)) {
      t.kind = Tok::Insert;
      t.s = body;
    } else {
      throw TemplateError(line, col, "unknown directive '$" + body + "$'");
    }
    if (t.kind == Tok::If || t.kind == Tok::Else) {
      // i_ is now just past the closing "$", at the branch's first character. In "$if a$  $x$" the
      // branch gets 2.
      int k = blanks_before_directive(i_);
      t.branch_k = k > 0 ? k : -1;
    }
    toks_.push_back(std::move(t));
  }

  // "$# ...$": everything up to the next "$" is a note for the reader of
  // the template; nothing of it is printed.
  void comment(int line, int col) {
    // Quotes mean nothing in a comment: the first "$" ends it.
    while (i_ < src_.size() && src_[i_] != '$') {
      if (src_[i_] == '\n') break;
      advance();
    }
    if (i_ >= src_.size() || src_[i_] != '$')
      throw TemplateError(line, col, "comment not closed by '$' on its line");
    advance();  // the closing "$"
    Tok t;
    t.kind = Tok::Comment;
    t.line = line;
    t.col = col;
    t.lline = lline_;
    toks_.push_back(std::move(t));
  }

  const std::string &src_;
  size_t i_ = 0;
  int line_ = 1, col_ = 1;
  int lline_ = 0;
  std::vector<unsigned> line_k_;
  std::vector<Tok> toks_;
  std::string text_;
  int text_line_ = 1, text_col_ = 1;
};

bool all_blanks(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

// A line that holds only blanks, if/else/end and comments prints nothing:
// its blanks and newline are dropped. A whole-line hook must stand alone on its line;
// its blanks and newline are dropped too (the hook writes its own lines).
void drop_condition_lines(std::vector<Tok> &toks) {
  size_t start = 0;
  // Takes one logical line at a time, as only Newline tokens separate lines. The last line may
  // lack one, and then stop equals end.
  while (start < toks.size()) {
    size_t end = start;  // one past the line's last token (its Newline included)
    while (end < toks.size() && toks[end].kind != Tok::Newline) ++end;
    size_t stop = end < toks.size() ? end + 1 : end;

    // Both flags are needed: a line that is empty or holds only blanks has no condition on it, and
    // its newline must print.
    bool only_conditions = true, any_condition = false;
    Tok *hook = nullptr;
    unsigned blanks = 0;
    for (size_t j = start; j < end; ++j) {
      Tok &t = toks[j];
      switch (t.kind) {
        case Tok::Text:
          if (!all_blanks(t.s)) only_conditions = false;
          break;
        case Tok::If:
        case Tok::Else:
        case Tok::End:
        case Tok::Comment:
          any_condition = true;
          break;
        case Tok::HookLines:
          hook = &t;
          break;
        // An insertion or an inline hook prints something, so its line stays.
        default:
          only_conditions = false;
      }
    }
    if (hook) {
      bool alone = true;
      for (size_t j = start; j < end; ++j) {
        Tok &t = toks[j];
        if (&t == hook) continue;
        // The only company allowed is a run of blanks directly before the hook. Blanks after it, a
        // comment, a condition or a second hook-lines make the line invalid.
        if (t.kind == Tok::Text && all_blanks(t.s) && j + 1 < end && &toks[j + 1] == hook)
          blanks = unsigned(t.s.size());
        else
          alone = false;
      }
      if (!alone)
        throw TemplateError(hook->line, hook->col,
                            "'hook-lines " + hook->s + "' must stand alone on its line");
      hook->blanks = blanks;
      for (size_t j = start; j < stop; ++j)
        if (&toks[j] != hook) toks[j].dropped = true;
    } else if (only_conditions && any_condition) {
      // The if, else and end tokens stay, since the tree is built from them.
      for (size_t j = start; j < stop; ++j)
        if (toks[j].kind == Tok::Text || toks[j].kind == Tok::Newline) toks[j].dropped = true;
    }
    start = stop;
  }
}

// Builds the tree by recursion: sequence() reads nodes up to an else or end and leaves that token
// for its caller to judge.
class TreeBuilder {
 public:
  TreeBuilder(std::vector<Tok> toks, std::vector<unsigned> line_k)
      : toks_(std::move(toks)), line_k_(std::move(line_k)) {}

  std::vector<Node> build() {
    std::vector<Node> nodes = sequence();
    // At the top level no if is open, so a token that stopped sequence() has no partner.
    if (pos_ < toks_.size()) {
      const Tok &t = toks_[pos_];
      throw TemplateError(
          t.line, t.col,
          std::string("'") + (t.kind == Tok::Else ? "else" : "end") + "' without 'if'");
    }
    return nodes;
  }

 private:
  // Nodes up to the next else/end that closes the current branch.
  std::vector<Node> sequence() {
    std::vector<Node> out;
    while (pos_ < toks_.size()) {
      // The token list does not change while the tree is built, so this reference is still good
      // after the nested calls below.
      const Tok &t = toks_[pos_];
      if (t.kind == Tok::Else || t.kind == Tok::End) break;
      ++pos_;
      Node n;
      n.line = t.line;
      switch (t.kind) {
        case Tok::Text:
          n.kind = Node::Text;
          n.text = t.s;
          break;
        case Tok::Newline:
          n.kind = Node::Newline;
          break;
        case Tok::Insert:
        case Tok::Hook:
          n.kind = t.kind == Tok::Insert ? Node::Insert : Node::Hook;
          n.text = t.s;
          n.column = column_for(t.lline);
          break;
        case Tok::HookLines:
          n.kind = Node::HookLines;
          n.text = t.s;
          // The blanks were dropped as text, so their number is carried along for the hook to
          // write them itself.
          n.column = t.blanks;
          break;
        case Tok::If: {
          n.kind = Node::If;
          n.cond = t.cond;
          // The entry lasts just as long as its branch is read, so column_for sees only the
          // branches that are open around an insertion.
          branches_.emplace_back(t.lline, t.branch_k);
          n.then_nodes = sequence();
          branches_.pop_back();
          // Reported at the if, as the end of the text would not show which one is open.
          if (pos_ >= toks_.size()) throw TemplateError(t.line, t.col, "'if' without 'end'");
          if (toks_[pos_].kind == Tok::Else) {
            const Tok &e = toks_[pos_++];
            n.has_else = true;
            branches_.emplace_back(e.lline, e.branch_k);
            n.else_nodes = sequence();
            branches_.pop_back();
            if (pos_ >= toks_.size()) throw TemplateError(t.line, t.col, "'if' without 'end'");
            if (toks_[pos_].kind == Tok::Else)
              throw TemplateError(toks_[pos_].line, toks_[pos_].col, "second 'else' of one 'if'");
          }
          ++pos_;  // the end
          break;
        }
        default:
          break;
      }
      // Removing a comment can leave two texts side by side. Joined, "a$# n$b" gives the same node
      // as "ab".
      if (!out.empty() && n.kind == Node::Text && out.back().kind == Node::Text)
        out.back().text += n.text;
      else
        out.push_back(std::move(n));
    }
    return out;
  }

  // The insertion column on a logical line: the blanks that begin the text of
  // the innermost branch opened on this line before a directive, else the
  // blanks that begin the line itself before a directive, else 0.
  unsigned column_for(int lline) const {
    // In "    $if a$$x$$else$  $y$$end$" the first branch has no blanks, so x falls back to the
    // line's 4, while y gets 2. Branches opened on earlier lines are passed over.
    for (auto it = branches_.rbegin(); it != branches_.rend(); ++it)
      if (it->first == lline && it->second > 0) return unsigned(it->second);
    return line_k_[size_t(lline)];
  }

  std::vector<Tok> toks_;
  std::vector<unsigned> line_k_;
  std::vector<std::pair<int, int>> branches_;
  size_t pos_ = 0;
};

}  // namespace

std::vector<Node> parse_template(const std::string &text) {
  Lexer lexer(text);
  std::vector<Tok> toks = lexer.run();
  drop_condition_lines(toks);
  // Comments go only now, because a line holding nothing else had to be recognized by them. Lexer
  // is still needed for its column table.
  std::vector<Tok> kept;
  for (Tok &t : toks)
    if (!t.dropped && t.kind != Tok::Comment) kept.push_back(std::move(t));
  return TreeBuilder(std::move(kept), lexer.line_columns()).build();
}

}  // namespace skelgen
