// Expected generated text built from its lines.
#ifndef VARNOK_TESTS_TEXT_LINES_H
#define VARNOK_TESTS_TEXT_LINES_H

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// Lines joined the way a fragment printed at `indent` joins them: every line
// break is followed by the indent blanks.
inline std::string lines(const std::vector<std::string> &ls, unsigned indent) {
  std::string res;
  for (size_t i = 0; i < ls.size(); ++i) {
    if (i) res += "\n" + std::string(indent, ' ');
    res += ls[i];
  }
  return res;
}

// Whole lines: each preceded by `indent` blanks (empty ones too) and
// followed by a line break.
inline std::string block(unsigned indent, std::initializer_list<std::string> ls) {
  std::string res;
  for (const std::string &l : ls) res += std::string(indent, ' ') + l + "\n";
  return res;
}

// `ls`, each line followed by a line break and `indent` blanks: the text of
// fragments printed one after the other at that indent.
inline std::string indented_lines(const std::vector<std::string> &ls, unsigned indent = 0) {
  std::string res;
  for (const std::string &l : ls) res += l + "\n" + std::string(indent, ' ');
  return res;
}

// The parts' lines one after the other.
inline std::vector<std::string> cat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> res;
  for (auto &p : parts) res.insert(res.end(), p.begin(), p.end());
  return res;
}

// What `method` of `g` prints at `indent`.
template <class G, class Method>
std::string printed(G &g, Method method, unsigned indent) {
  std::ostringstream out;
  (g.*method)(out, indent);
  return out.str();
}

#endif
