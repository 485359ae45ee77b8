// Temporary weak stand-ins for the numeric test until the option checks land;
// the real definitions replace these at link time. Remove with them.
#include <cstdlib>

#include "globals.h"

__attribute__((weak)) bool check_numeric_validity(const char *val, int opt_type) {
  char *end = nullptr;
  switch (opt_type) {
    case ARG_INT:
    case ARG_SHORT:
    case ARG_LONG:
    case ARG_LONGLONG:
      strtol(val, &end, 0);
      break;
    case ARG_FLOAT:
    case ARG_DOUBLE:
    case ARG_LONGDOUBLE:
      strtod(val, &end);
      break;
    default:
      return true;
  }
  return *end == '\0';
}

__attribute__((weak)) bool check_values(const AcceptedValues *acceptedvalues, int opt_type) {
  for (const std::string &v : *acceptedvalues)
    if (!check_numeric_validity(v.c_str(), opt_type)) return false;
  return true;
}
