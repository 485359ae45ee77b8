// Accepted values of an option.
#include "acceptedvalues.h"

// Keeps the inherited list and the set in step: toString() prints from the list, contains() looks
// in the set, so a bare push_back would be unknown to contains().
void AcceptedValues::insert(const std::string &s) {
  push_back(s);
  values.insert(s);
}

bool AcceptedValues::contains(const std::string &s) const { return values.count(s) != 0; }

std::string AcceptedValues::toString(bool escape) const {
  const char *quote = escape ? "\\\"" : "\"";
  std::string out;
  for (const_iterator it = begin(); it != end(); ++it) {
    if (it != begin()) out += ", ";
    out += quote;
    out += *it;
    out += quote;
  }
  return out;
}
