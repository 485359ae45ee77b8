// The permitted values of an option, in the order written.
#ifndef VARNOK_ACCEPTEDVALUES_H
#define VARNOK_ACCEPTEDVALUES_H

#include <list>
#include <set>
#include <string>

// The list keeps the values as written (duplicates included); `values` holds
// the same strings for membership tests.
class AcceptedValues : public std::list<std::string> {
 public:
  typedef std::set<std::string> value_set;

  void insert(const std::string &s);
  bool contains(const std::string &s) const;
  // Each value between double quotes (a backslash before each quote when
  // `escape` is true), joined by ", ".
  std::string toString(bool escape = true) const;

 private:
  value_set values;
};

#endif
