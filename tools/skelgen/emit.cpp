// The class that skelgen writes for a template: protected fields in byte
// order, a default constructor, setters, the static generate_string, the
// printing method and, for templates with hooks, the virtual destructor and
// the pure virtual hooks in alphabetical order.
#include "emit.h"

#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace skelgen {
namespace {

// Turns the node tree of a template into the text of a C++ header and definition. Fields walks the
// tree first and gives every inserted, tested or hooked name one kind, throwing when two uses
// disagree. emit_class then writes the declarations from those names, and BodyWriter walks the
// same tree again to write the printing method, whose statements rely on the members just
// declared. cond_expr and literal turn conditions and text into C++ source, while uses_indent and
// uses_indent_str tell in advance what that body will refer to.
enum class FieldKind { String, Switch, HookText };

const char *kind_word(FieldKind k) {
  switch (k) {
    case FieldKind::String:
      return "a text field";
    case FieldKind::Switch:
      return "a switch";
    default:
      return "a hook";
  }
}

// Names that would make the generated class fail to compile as members. The set is built on the
// first call and shared afterwards.
const std::set<std::string> &cxx_keywords() {
  // clang-format off
  static const std::set<std::string> words = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
      "case", "catch", "char", "char16_t", "char32_t", "class", "compl", "const", "constexpr",
      "const_cast", "continue", "decltype", "default", "delete", "do", "double",
      "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
      "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
      "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
      "protected", "public", "register", "reinterpret_cast", "return", "short", "signed",
      "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template",
      "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
      "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};
  // clang-format on
  return words;
}

class Fields {
 public:
  // Records one use of a name. The first use fixes its kind, the same kind again changes nothing,
  // and another kind throws. The column reported is 1 because nodes carry only their line.
  void use(const std::string &name, FieldKind kind, int line) {
    // generate_string is refused as well because the generated class has a static method of that
    // name. A condition such as "$if true$" ends here too, as a switch called true.
    if (cxx_keywords().count(name) || name == "generate_string")
      throw TemplateError(line, 1, "'" + name + "' cannot name a field");
    auto it = kinds_.find(name);
    if (it == kinds_.end()) {
      kinds_[name] = kind;
      // A hook is kept in both containers: kinds_ gives it a text field and a setter, hooks_ a
      // virtual method.
      if (kind == FieldKind::HookText) hooks_.insert(name);
    } else if (it->second != kind) {
      throw TemplateError(
          line, 1,
          "'" + name + "' is used as " + kind_word(kind) + " and as " + kind_word(it->second));
    }
  }

  void collect(const std::vector<Node> &nodes) {
    for (const Node &n : nodes) {
      switch (n.kind) {
        case Node::Insert:
          use(n.text, FieldKind::String, n.line);
          break;
        case Node::Hook:
        case Node::HookLines:
          use(n.text, FieldKind::HookText, n.line);
          break;
        case Node::If:
          // Both branches count, whatever the condition, since the class needs a member for every
          // name the body mentions.
          collect(n.cond, n.line);
          collect(n.then_nodes);
          collect(n.else_nodes);
          break;
        default:
          break;
      }
    }
  }

  // std::map orders std::string keys bytewise, which is the declaration order.
  const std::map<std::string, FieldKind> &all() const { return kinds_; }
  const std::set<std::string> &hooks() const { return hooks_; }

 private:
  // A bare name makes a bool and a comparison makes a string. So "$a$" may share its name with a
  // == "x", but not with "$if a$".
  void collect(const Cond &c, int line) {
    switch (c.kind) {
      case Cond::Switch:
        use(c.name, FieldKind::Switch, line);
        break;
      case Cond::Equal:
      case Cond::NotEqual:
        use(c.name, FieldKind::String, line);
        break;
      default:
        // not, and, or have no name of their own, only parts.
        for (const Cond &p : c.parts) collect(p, line);
    }
  }

  std::map<std::string, FieldKind> kinds_;
  std::set<std::string> hooks_;
};

// A C++ string literal holding exactly the bytes of s.
std::string literal(const std::string &s) {
  static const char digits[] = "01234567";
  std::string out = "\"";
  // The bytes are read as unsigned so that those from 0x80 up compare as large values and not as
  // negative ones.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '?') {
      out += "\\?";  // never part of a trigraph
    } else if (c < 0x20 || c >= 0x7f) {
      // Three octal digits are always written, the most that such an escape can take, so a digit
      // that follows in the text is not absorbed. Byte 0xC3 becomes \303, and byte 1 followed by
      // "7" becomes \0017.
      out += '\\';
      out += digits[(c >> 6) & 7];
      out += digits[(c >> 3) & 7];
      out += digits[c & 7];
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string with_column(unsigned k) { return k == 0 ? "indent" : "indent + " + std::to_string(k); }

// Builds the C++ test by recursion. Parentheses around every group and every negated part keep the
// template's grouping: a or b and not c gives (this->a || (this->b && !(this->c))).
std::string cond_expr(const Cond &c) {
  switch (c.kind) {
    case Cond::Switch:
      return "this->" + c.name;
    case Cond::Equal:
      return "this->" + c.name + " == " + literal(c.text);
    case Cond::NotEqual:
      return "this->" + c.name + " != " + literal(c.text);
    case Cond::Not:
      return "!(" + cond_expr(c.parts[0]) + ")";
    default: {
      std::string op = c.kind == Cond::And ? " && " : " || ";
      std::string out;
      // The first part opens the parenthesis and the later ones are preceded by the operator.
      for (const Cond &p : c.parts) out += (out.empty() ? "(" : op) + cond_expr(p);
      return out + ")";
    }
  }
}

// True when BodyWriter will write indent_str for these nodes, at any depth. The two must agree: a
// node kind that starts to use indent_str in write() has to be added here, or the generated method
// names an undeclared variable.
bool uses_indent_str(const std::vector<Node> &nodes) {
  for (const Node &n : nodes) {
    if (n.kind == Node::Newline || n.kind == Node::HookLines) return true;
    if (n.kind == Node::If && (uses_indent_str(n.then_nodes) || uses_indent_str(n.else_nodes)))
      return true;
  }
  return false;
}

// Text alone needs no indent, and an if needs it only through its branches; every other node kind
// does.
bool uses_indent(const std::vector<Node> &nodes) {
  for (const Node &n : nodes) {
    if (n.kind != Node::Text && n.kind != Node::If) return true;
    if (n.kind == Node::If && (uses_indent(n.then_nodes) || uses_indent(n.else_nodes))) return true;
  }
  return false;
}

class BodyWriter {
 public:
  explicit BodyWriter(std::ostringstream &out) : out_(out) {}

  // Writes the statements for one node list, two blanks per depth, and calls itself one level
  // deeper for each branch.
  void write(const std::vector<Node> &nodes, int depth) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      const Node &n = nodes[i];
      std::string pad(size_t(depth) * 2, ' ');
      switch (n.kind) {
        case Node::Text:
          // Text that ends its line is written together with its newline in one statement: "abc"
          // gives stream << "abc\n" << indent_str. The newline's node is then skipped, or the line
          // would be broken twice.
          if (i + 1 < nodes.size() && nodes[i + 1].kind == Node::Newline) {
            out_ << pad << "stream << " << literal(n.text + "\n") << " << indent_str;\n";
            ++i;
          } else {
            out_ << pad << "stream << " << literal(n.text) << ";\n";
          }
          break;
        case Node::Newline:
          out_ << pad << "stream << '\\n' << indent_str;\n";
          break;
        case Node::Insert:
          out_ << pad << "generate_string(this->" << n.text << ", stream, " << with_column(n.column)
               << ");\n";
          break;
        // A text that was set replaces the virtual call. An empty one counts as not set, so the
        // hook runs.
        case Node::Hook:
          out_ << pad << "if (!this->" << n.text << ".empty())\n"
               << pad << "  generate_string(this->" << n.text << ", stream, "
               << with_column(n.column) << ");\n"
               << pad << "else\n"
               << pad << "  generate_" << n.text << "(stream, " << with_column(n.column) << ");\n";
          break;
        // The hook line's own newline is no longer in the tree, so the closing write of indent_str
        // puts the blanks before whatever follows.
        case Node::HookLines:
          // A hook text set in place of the hook is written as the hook's lines
          // would be: after the blanks of its column.
          out_ << pad << "if (!this->" << n.text << ".empty()) {\n"
               << pad << "  stream << std::string(" << with_column(n.column) << ", ' ');\n"
               << pad << "  generate_string(this->" << n.text << ", stream, "
               << with_column(n.column) << ");\n"
               << pad << "} else {\n"
               << pad << "  generate_" << n.text << "(stream, " << with_column(n.column) << ");\n"
               << pad << "}\n"
               << pad << "stream << indent_str;\n";
          break;
        case Node::If:
          out_ << pad << "if (" << cond_expr(n.cond) << ") {\n";
          write(n.then_nodes, depth + 1);
          // An else branch left without nodes is not written at all.
          if (n.has_else && !n.else_nodes.empty()) {
            out_ << pad << "} else {\n";
            write(n.else_nodes, depth + 1);
          }
          out_ << pad << "}\n";
          break;
      }
    }
  }

 private:
  std::ostringstream &out_;
};

// Body of the generated generate_string. Blanks follow each newline of s except one that ends it:
// "a\nb\n" at indent 2 prints "a\n  b\n", because after the second newline start equals the size,
// 4. What comes after s is left to the caller.
const char *generate_string_body =
    "{\n"
    "  if (indent == 0 || s.find('\\n') == std::string::npos) {\n"
    "    stream << s;\n"
    "    return;\n"
    "  }\n"
    "  const std::string ind(indent, ' ');\n"
    "  std::string::size_type start = 0, pos;\n"
    "  while ((pos = s.find('\\n', start)) != std::string::npos) {\n"
    "    stream << s.substr(start, pos - start + 1);\n"
    "    start = pos + 1;\n"
    "    if (start < s.size())\n"
    "      stream << ind;\n"
    "  }\n"
    "  if (start < s.size())\n"
    "    stream << s.substr(start);\n"
    "}\n";

}  // namespace

ClassText emit_class(const std::string &name, const std::vector<Node> &nodes) {
  Fields fields;
  // Must come before any output: it throws on bad names, and the flags below depend on it.
  fields.collect(nodes);
  const std::string cls = name + "_gen_class";
  std::string guard = "VARNOK_SKELS_";
  for (char c : name) guard += char(std::toupper((unsigned char)c));
  guard += "_H";
  const bool has_fields = !fields.all().empty();
  const bool has_hooks = !fields.hooks().empty();

  std::ostringstream h;
  h << "// Generated by skelgen from the template " << name
    << ": edit the template, not this file.\n"
    << "#ifndef " << guard << "\n#define " << guard << "\n\n"
    << "#include <ostream>\n#include <string>\n\n"
    << "class " << cls << "\n{\n";
  if (has_fields) {
    h << "protected:\n";
    for (const auto &f : fields.all())
      h << "  " << (f.second == FieldKind::Switch ? "bool " : "std::string ") << f.first << ";\n";
    h << "\n";
  }
  h << "public:\n";
  std::string init;
  // Only switches need a starting value, as a std::string starts empty. Following the order of the
  // declarations keeps the initializers in the order in which C++ runs them.
  for (const auto &f : fields.all())
    if (f.second == FieldKind::Switch) init += (init.empty() ? " : " : ", ") + f.first + " (false)";
  h << "  " << cls << " ()" << init << "\n  {\n  }\n";
  // The hooks are pure virtual, so a derived class has to define each of them even if a text is
  // set in its place.
  if (has_hooks) {
    h << "\n  virtual ~" << cls << " () {}\n\n";
    for (const std::string &hook : fields.hooks())
      h << "  virtual void generate_" << hook
        << " (std::ostream &stream, unsigned int indent) = 0;\n";
  }
  // Every call of generate_string in the body prints a field, so a class without fields can do
  // without it.
  if (has_fields) {
    h << "\n  static void generate_string (const std::string &s, std::ostream &stream,"
         " unsigned int indent);\n\n";
    for (const auto &f : fields.all())
      h << "  void set_" << f.first << " ("
        << (f.second == FieldKind::Switch ? "bool " : "const std::string &") << "value)\n  {\n"
        << "    this->" << f.first << " = value;\n  }\n\n";
  } else {
    h << "\n";
  }
  h << "  void generate_" << name << " (std::ostream &stream, unsigned int indent);\n"
    << "};\n\n#endif\n";

  std::ostringstream d;
  d << "// Generated by skelgen from the template " << name
    << ": edit the template, not this file.\n"
    << "#include \"skels/" << name << ".h\"\n\n";
  if (has_fields)
    d << "void\n"
      << cls
      << "::generate_string (const std::string &s, std::ostream &stream, unsigned int indent)\n"
      << generate_string_body << "\n";
  // When the body uses no indentation, the parameter's name is commented out so that compilers do
  // not report it as unused.
  d << "void\n"
    << cls << "::generate_" << name << " (std::ostream &stream, unsigned int "
    << (uses_indent(nodes) || uses_indent_str(nodes) ? "indent" : "/* indent */") << ")\n{\n";
  if (uses_indent_str(nodes)) d << "  const std::string indent_str (indent, ' ');\n\n";
  BodyWriter(d).write(nodes, 1);
  d << "}\n";

  return ClassText{h.str(), d.str()};
}

}  // namespace skelgen
