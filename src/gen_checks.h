// What the mode-conflict checks print for an option of a mode, and the
// function object that spreads such pairs over two texts.
#ifndef VARNOK_GEN_CHECKS_H
#define VARNOK_GEN_CHECKS_H

#include <ostream>
#include <string>
#include <utility>

// An option's counter expression in generated code and its long name as a C
// string literal ("--" included).
typedef std::pair<std::string, std::string> OptionValueElem;

struct varnok_option;

// The pair of an option of a mode (see getModeOptMap in gen_layout.h).
OptionValueElem mode_option_elem(const varnok_option *opt);

// Writes a pair's first string and `sep` to one stream, its second string
// and `sep` to the other.
struct pair_print_f {
  std::ostream &os1;
  std::ostream &os2;
  std::string sep;

  pair_print_f(std::ostream &out1, std::ostream &out2, const std::string &s)
      : os1(out1), os2(out2), sep(s) {}

  void operator()(const OptionValueElem &x) const {
    os1 << x.first << sep;
    os2 << x.second << sep;
  }
};

#endif
