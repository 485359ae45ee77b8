// skelgen: compiles one template text into its C++ class.
//
//   skelgen TEMPLATE NAME OUTDIR
//
// reads the template file TEMPLATE and writes OUTDIR/NAME.h and OUTDIR/NAME.cpp
// holding the class NAME_gen_class, whose method generate_NAME(stream, indent)
// prints the text. Included by the rest of varnok as "skels/NAME.h".
//
// The notation (README.md in this directory has the full description and an
// example). Everything is printed as written except what stands between two
// "$" characters on one line:
//
//   $name$               insert the text field `name`
//   $if COND$ $else$ $end$   keep text under a condition; COND is made of
//                        switches (`flag`), comparisons (`name == "text"`,
//                        `name != "text"`), `not`, `and`, `or` and parentheses
//   $hook name$          call the hook generate_name inside a line
//   $hook-lines name$    call the hook generate_name, which prints whole lines;
//                        it stands alone on its line, after its column's blanks
//   $$                   one "$"
//   $ at a line's end    joins the next line to this one (no newline printed)
//
// A line that holds nothing but blanks and if/else/end prints nothing at all.
// After each newline of the text the method writes the indent's blanks; a line
// that begins with blanks followed by a directive inserts every value of that
// line with the indent plus those blanks.
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "emit.h"
#include "template.h"

namespace {

bool write_if_changed(const std::string &path, const std::string &text) {
  {
    std::ifstream old(path, std::ios::binary);
    if (old) {
      std::ostringstream ss;
      ss << old.rdbuf();
      if (ss.str() == text) return true;  // keep the time stamp: nothing to rebuild
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return bool(out);
}

bool valid_name(const std::string &s) {
  if (s.empty() || !(std::isalpha((unsigned char)s[0]) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum((unsigned char)c) || c == '_')) return false;
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: skelgen TEMPLATE NAME OUTDIR\n";
    return 2;
  }
  const std::string path = argv[1], name = argv[2], outdir = argv[3];
  if (!valid_name(name)) {
    std::cerr << "skelgen: '" << name << "' is not a valid template name\n";
    return 1;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "skelgen: cannot open " << path << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  std::ostringstream ss;
  ss << in.rdbuf();

  skelgen::ClassText out;
  try {
    out = skelgen::emit_class(name, skelgen::parse_template(ss.str()));
  } catch (const skelgen::TemplateError &e) {
    std::cerr << path << ": " << e.what() << "\n";
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(outdir, ec);
  const std::string base = outdir + "/" + name;
  if (!write_if_changed(base + ".h", out.header) ||
      !write_if_changed(base + ".cpp", out.definition)) {
    std::cerr << "skelgen: cannot write " << base << ".h/.cpp\n";
    return 1;
  }
  return 0;
}
