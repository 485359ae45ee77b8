// Option groups and option modes, kept by name.
#ifndef VARNOK_GROUPS_H
#define VARNOK_GROUPS_H

#include <map>
#include <string>

struct Group {
  std::string desc;       // empty when the group has no description
  bool required = false;  // one option of the group must be given

  Group() {}
  Group(const std::string &d, bool r) : desc(d), required(r) {}
};

struct Mode {
  std::string desc;  // empty when the mode has no description

  Mode() {}
  explicit Mode(const std::string &d) : desc(d) {}
};

typedef std::map<std::string, Group> groups_collection_t;
typedef std::map<std::string, Mode> modes_collection_t;

#endif
