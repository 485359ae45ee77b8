// The mode-option table read by the mode-conflict checks, and the function
// object that spreads a table's pairs over two texts.
#ifndef VARNOK_GEN_CHECKS_H
#define VARNOK_GEN_CHECKS_H

#include <list>
#include <map>
#include <ostream>
#include <string>
#include <utility>

// An option's counter expression in generated code and its long name as a C
// string literal ("--" included).
typedef std::pair<std::string, std::string> OptionValueElem;
typedef std::list<OptionValueElem> ModeOptions;
// Mode name -> the pairs of its options, in option-list order.
typedef std::map<std::string, ModeOptions> ModeOptionMap;

// The table, filled from the option list on the first call that finds it
// empty.
const ModeOptionMap &getModeOptionMap();

// Empties the table, for a model read after it was filled.
void reset_mode_option_map();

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
