// Printing classes compiled from the small templates in tests/unit/skels:
// insertion columns, values with newlines, conditions, both hook placements,
// hook texts, comments, and templates that end without a newline.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "skels/t_column.h"
#include "skels/t_comment.h"
#include "skels/t_cond.h"
#include "skels/t_final.h"
#include "skels/t_hooks.h"
#include "skels/t_members.h"
#include "skels/t_plain.h"
#include "skels/t_tail.h"

namespace {

TEST(SkelgenLayout, GenerateString) {
  struct Row {
    std::string value;
    unsigned indent;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"", 0, ""},
      {"", 4, ""},
      {"a\nb", 0, "a\nb"},
      {"a\nb", 3, "a\n   b"},
      {"a\n", 2, "a\n"},            // no blanks after a last newline
      {"a\n\nb", 2, "a\n  \n  b"},  // the empty line receives the blanks
      {"a\rb\nc", 1, "a\rb\n c"},   // a carriage return is an ordinary character
      {"one line", 5, "one line"},
  };
  for (const Row &r : rows) {
    std::ostringstream out;
    t_column_gen_class::generate_string(r.value, out, r.indent);
    EXPECT_EQ(out.str(), r.expected) << "indent " << r.indent;
  }
}

// The template t_comment holds comments alone on a line, indented, after
// text, beside a condition and before an insertion: none of their text is
// printed, a line with nothing else prints nothing, and an insertion after a
// comment keeps the column of the blanks in front of the comment.
TEST(SkelgenLayout, Comments) {
  struct Row {
    unsigned indent;
    bool on;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {0, true, "first\nsecond tail\non\n  p\n  q\nlast"},
      {1, false, "first\n second tail\n   p\n   q\n last"},
  };
  for (const Row &r : rows) {
    t_comment_gen_class t;
    t.set_v("p\nq");
    t.set_on(r.on);
    std::ostringstream out;
    t.generate_t_comment(out, r.indent);
    EXPECT_EQ(out.str(), r.expected) << "indent " << r.indent;
  }
}

// The template t_column holds, one per line: "[" value "]"; two blanks and
// the value; four blanks, "x " and the value; a TAB and the value; two
// blanks, then the value under a switch; a switch whose then-branch begins
// with three blanks and whose else-branch begins with one before the value.
TEST(SkelgenLayout, InsertionColumn) {
  struct Row {
    unsigned indent;
    bool s;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {0, true,
       "[p\nq]\n"
       "  p\n  q\n"
       "    x p\nq\n"
       "\tp\nq\n"
       "  p\n  q\n"
       "   p\n   q\n"},
      {1, false,
       "[p\n q]\n "
       "  p\n   q\n "
       "    x p\n q\n "
       "\tp\n q\n "
       "  \n "
       " p\n  q\n "},
  };
  for (const Row &r : rows) {
    t_column_gen_class t;
    t.set_v("p\nq");
    t.set_s(r.s);
    std::ostringstream out;
    t.generate_t_column(out, r.indent);
    EXPECT_EQ(out.str(), r.expected) << "indent " << r.indent;
  }
}

// A string option's members printed by the record hook after its two blanks.
TEST(SkelgenLayout, MemberLinesFollowTheIndent) {
  t_members_gen_class m;
  m.set_type("char *");
  m.set_origtype("char *");
  m.set_name("input");
  m.set_desc("input file (default std input)");
  const std::string lines =
      "char * input_arg;\t/**< @brief input file (default std input).  */\n"
      "  char * input_orig;\t/**< @brief input file (default std input) original value given "
      "at command line.  */\n"
      "  const char *input_help; /**< @brief input file (default std input) help description.  "
      "*/\n"
      "  ";

  std::ostringstream once;
  once << "  ";
  m.generate_t_members(once, 2);
  EXPECT_EQ(once.str(), "  " + lines);

  std::ostringstream twice;  // the second starts where the first left off
  twice << "  ";
  m.generate_t_members(twice, 2);
  m.generate_t_members(twice, 2);
  EXPECT_EQ(twice.str(), "  " + lines + lines);

  std::ostringstream flat;
  m.generate_t_members(flat, 0);
  EXPECT_EQ(flat.str(),
            "char * input_arg;\t/**< @brief input file (default std input).  */\n"
            "char * input_orig;\t/**< @brief input file (default std input) original value "
            "given at command line.  */\n"
            "const char *input_help; /**< @brief input file (default std input) help "
            "description.  */\n");

  m.set_desc("first\nsecond");
  std::ostringstream wrapped;
  m.generate_t_members(wrapped, 2);
  EXPECT_EQ(wrapped.str(),
            "char * input_arg;\t/**< @brief first\n  second.  */\n"
            "  char * input_orig;\t/**< @brief first\n  second original value given at command "
            "line.  */\n"
            "  const char *input_help; /**< @brief first\n  second help description.  */\n"
            "  ");
}

// The closing text of an entry function, inserted at column 2.
TEST(SkelgenLayout, MultiLineValueAtColumn) {
  t_final_gen_class f;
  f.set_final_exit(
      "if (result == EXIT_FAILURE)\n"
      "  {\n"
      "    cmdline_parser_free (args_info);\n"
      "    exit (EXIT_FAILURE);\n"
      "  }\n"
      "\n"
      "return result;");
  std::ostringstream out;
  f.generate_t_final(out, 0);
  EXPECT_EQ(out.str(),
            "static int f (void)\n"
            "{\n"
            "  if (result == EXIT_FAILURE)\n"
            "    {\n"
            "      cmdline_parser_free (args_info);\n"
            "      exit (EXIT_FAILURE);\n"
            "    }\n"
            "  \n"
            "  return result;\n"
            "}\n");
}

TEST(SkelgenLayout, Conditions) {
  struct Row {
    bool on, other;
    std::string name;
    unsigned indent;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {false, false, "", 0, "off other\neither\nouter-else\nmid  tail\n"},
      {true, false, "PACKAGE", 0, "on fallback\nboth\nnot-other\nmid one\ntwo tail\n"},
      // The whole value is compared: PACKAGE in quotes is not PACKAGE.
      {true, true, "\"PACKAGE\"", 0, "on other\nboth\nnested\nmid one\ntwo tail\n"},
      {false, true, "a\"b$", 0, "off other\neither\nouter-else\nmid  tail\nparen\n"},
      {false, false, "x", 0, "off other\neither\nouter-else\nmid  tail\n"},
      {true, false, "x", 0, "on other\nboth\neither\nnot-other\nmid one\ntwo tail\n"},
      // Newlines inside branches are followed by the indent too.
      {true, false, "PACKAGE", 2, "on fallback\n  both\n  not-other\n  mid one\n  two tail\n  "},
  };
  for (const Row &r : rows) {
    t_cond_gen_class c;
    c.set_on(r.on);
    c.set_other(r.other);
    c.set_name(r.name);
    std::ostringstream out;
    c.generate_t_cond(out, r.indent);
    EXPECT_EQ(out.str(), r.expected) << r.on << r.other << " " << r.name;
  }
}

// t_hooks: "begin"; two blanks, the inside-line hook inner, ";" and " flagged"
// under the switch flag; the whole-line hook block at column 4; "end".
class Hooks : public t_hooks_gen_class {
 public:
  unsigned block_lines = 2;
  bool raise_flag = false;
  std::vector<unsigned> inner_indents, block_indents;

  void generate_inner(std::ostream &stream, unsigned int indent) override {
    inner_indents.push_back(indent);
    stream << "x\n" << std::string(indent, ' ') << "y";
    if (raise_flag) set_flag(true);
  }
  void generate_block(std::ostream &stream, unsigned int indent) override {
    block_indents.push_back(indent);
    for (unsigned i = 0; i < block_lines; ++i)
      stream << std::string(indent, ' ') << "L" << i << "\n";
  }
};

TEST(SkelgenLayout, Hooks) {
  {
    Hooks h;
    std::ostringstream out;
    h.generate_t_hooks(out, 0);
    EXPECT_EQ(out.str(), "begin\n  x\n  y;\n    L0\n    L1\nend\n");
    EXPECT_EQ(h.inner_indents, std::vector<unsigned>{2});
    EXPECT_EQ(h.block_indents, std::vector<unsigned>{4});
  }
  {  // A whole-line hook with nothing to print leaves no line.
    Hooks h;
    h.block_lines = 0;
    std::ostringstream out;
    h.generate_t_hooks(out, 0);
    EXPECT_EQ(out.str(), "begin\n  x\n  y;\nend\n");
  }
  {  // A condition after a hook sees what the hook set.
    Hooks h;
    h.raise_flag = true;
    std::ostringstream out;
    h.generate_t_hooks(out, 0);
    EXPECT_EQ(out.str(), "begin\n  x\n  y; flagged\n    L0\n    L1\nend\n");
  }
  {  // Hook texts are printed instead of calling the hooks, at their columns.
    Hooks h;
    h.set_inner("t1\nt2");
    h.set_block("B1\nB2\n");
    std::ostringstream out;
    h.generate_t_hooks(out, 0);
    EXPECT_EQ(out.str(), "begin\n  t1\n  t2;\n    B1\n    B2\nend\n");
    EXPECT_TRUE(h.inner_indents.empty());
    EXPECT_TRUE(h.block_indents.empty());
  }
  {  // The hooks receive the indent plus their column.
    Hooks h;
    std::ostringstream out;
    h.generate_t_hooks(out, 3);
    EXPECT_EQ(h.inner_indents, std::vector<unsigned>{5});
    EXPECT_EQ(h.block_indents, std::vector<unsigned>{7});
    EXPECT_EQ(out.str().substr(0, 19), "begin\n     x\n     y");
  }
}

TEST(SkelgenLayout, EndsWithoutNewlineAndEscapesMarker) {
  t_tail_gen_class t;
  t.set_v("V");
  std::ostringstream out;
  t.generate_t_tail(out, 4);
  out << "<next>";
  EXPECT_EQ(out.str(), "price $ V\n      break;<next>");
}

template <class T, class = void>
struct has_generate_string : std::false_type {};
template <class T>
struct has_generate_string<T, decltype(void(&T::generate_string))> : std::true_type {};

TEST(SkelgenLayout, ClassShape) {
  EXPECT_TRUE(std::is_abstract<t_hooks_gen_class>::value);
  EXPECT_TRUE(std::has_virtual_destructor<t_hooks_gen_class>::value);
  EXPECT_FALSE(std::is_polymorphic<t_column_gen_class>::value);
  EXPECT_TRUE(has_generate_string<t_column_gen_class>::value);
  EXPECT_FALSE(has_generate_string<t_plain_gen_class>::value);

  t_plain_gen_class p;
  std::ostringstream out;
  p.generate_t_plain(out, 2);
  EXPECT_EQ(out.str(), "no fields\n  ");
}

}  // namespace
