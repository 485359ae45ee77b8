// The template compiler's own checks: mistakes in a template text are
// reported with their place, and the emitted class declares its fields in
// byte order and its hooks alphabetically.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit.h"
#include "template.h"

namespace {

// Runs small template texts through parse_template and emit_class and checks what comes out: the
// message of a TemplateError or the text of the header. Either step can find a mistake, since a
// name clash or a reserved name shows only once the fields are collected, so error_of calls both
// and returns the message of whichever throws. The other tests search or compare the header as
// plain text.
std::string error_of(const std::string &text) {
  try {
    skelgen::emit_class("t", skelgen::parse_template(text));
  } catch (const skelgen::TemplateError &e) {
    return e.what();
  }
  return "";
}

TEST(SkelgenNotation, Mistakes) {
  struct Row {
    std::string text;
    std::string message;
  };
  // Each message is a fragment to be found in the error, so a row may leave the position out. In
  // the row with the unclosed quote, the quote hides the later "$" signs, so the directive runs to
  // the end of the text.
  const std::vector<Row> rows = {
      {"x\n$else$\n", "line 2, column 1: 'else' without 'if'"},
      {"$end$", "'end' without 'if'"},
      {"$if a$x\n", "'if' without 'end'"},
      {"$if a$x$else$y$else$z$end$", "second 'else'"},
      {"int $unclosed\n", "line 1, column 5: directive not closed"},
      {"a $hook-lines h$\n", "must stand alone on its line"},
      {"$hook-lines h$ ;\n", "must stand alone on its line"},
      {"$v$ $if v$x$end$", "'v' is used as a switch and as a text field"},
      {"$hook h$ $h$", "is used as a text field and as a hook"},
      {"$if a ==$x$end$", "expected a quoted text"},
      {"$if a and$x$end$", "condition ends too early"},
      {"$if a b$x$end$", "unexpected 'b'"},
      {"$if (a$x$end$", "missing ')'"},
      {"$if a == \"x$end$", "directive not closed"},
      {"$two words$", "unknown directive"},
      {"$if$x$end$", "'if' without a condition"},
      {"$else x$", "takes nothing after it"},
      {"$class$", "cannot name a field"},
      {"$# a note\n$", "line 1, column 1: comment not closed"},
  };
  for (const Row &r : rows) {
    std::string got = error_of(r.text);
    EXPECT_NE(got.find(r.message), std::string::npos)
        << "template: " << r.text << "\nerror: " << got;
  }
}

TEST(SkelgenNotation, DeclarationOrder) {
  skelgen::ClassText c = skelgen::emit_class(
      "t", skelgen::parse_template("$b$$_x$$Z$$a_b$$ab$$if Q$$end$\n$hook zeta$\n$hook alpha$\n"));
  // In ASCII, uppercase letters come before "_" and "_" before lowercase ones, hence Z, _x, a_b,
  // ab, whatever their order in the template.
  const std::vector<std::string> in_order = {
      "bool Q;",
      "std::string Z;",
      "std::string _x;",
      "std::string a_b;",
      "std::string ab;",
      "std::string alpha;",
      "std::string b;",
      "std::string zeta;",
      "virtual ~t_gen_class",
      "virtual void generate_alpha (std::ostream &stream, unsigned int indent) = 0;",
      "virtual void generate_zeta (std::ostream &stream, unsigned int indent) = 0;",
      "void set_Q (bool value)",
      "void set_Z (const std::string &value)",
      "void generate_t (std::ostream &stream, unsigned int indent);"};
  size_t at = 0;
  for (const std::string &piece : in_order) {
    // Searching on from the end of the previous piece makes a piece that is declared too early
    // count as missing.
    size_t found = c.header.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << c.header;
    at = found + piece.size();
  }
  EXPECT_NE(c.header.find("t_gen_class () : Q (false)"), std::string::npos) << c.header;
}

// A comment declares nothing, whatever words it holds.
TEST(SkelgenNotation, CommentsDeclareNothing) {
  skelgen::ClassText plain = skelgen::emit_class("t", skelgen::parse_template("$a$\n"));
  // Read as directives, these comments would add a switch d and a hook e to the header.
  skelgen::ClassText noted =
      skelgen::emit_class("t", skelgen::parse_template("$# b c$$a$$# if d$\n$#hook e$\n"));
  EXPECT_EQ(noted.header, plain.header);
}

}  // namespace
