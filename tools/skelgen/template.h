// The parsed form of one template text: a tree of fixed text, newlines,
// insertions, hooks and conditions, with every insertion's column resolved.
#ifndef VARNOK_SKELGEN_TEMPLATE_H
#define VARNOK_SKELGEN_TEMPLATE_H

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace skelgen {

// A mistake in a template text, with the line and column where it was found.
struct TemplateError : std::runtime_error {
  TemplateError(int line, int col, const std::string &what)
      : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(col) +
                           ": " + what) {}
};

struct Cond {
  enum Kind { Switch, Equal, NotEqual, Not, And, Or };
  Kind kind = Switch;
  std::string name;         // Switch, Equal, NotEqual: the field
  std::string text;         // Equal, NotEqual: the text compared with
  std::vector<Cond> parts;  // Not: one; And, Or: two or more, left to right
};

struct Node {
  enum Kind {
    Text,       // fixed text without newline
    Newline,    // a newline of the fixed text
    Insert,     // a field's value
    Hook,       // a hook placed inside a line
    HookLines,  // a hook that prints whole lines
    If,         // a condition with its branches
  };
  Kind kind = Text;
  std::string text;     // Text: the characters; Insert, Hook, HookLines: the name
  unsigned column = 0;  // Insert, Hook, HookLines: the insertion column k
  Cond cond;            // If
  std::vector<Node> then_nodes, else_nodes;  // If
  bool has_else = false;                     // If
  int line = 0;                              // where it stands in the template
};

// Parses a template text; throws TemplateError.
std::vector<Node> parse_template(const std::string &text);

}  // namespace skelgen

#endif
