// The tests of a written value against an option's numeric type.
#include "value_tests.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "acceptedvalues.h"
#include "argsdef.h"

namespace {

bool is_integer_type(int t) {
  return t == ARG_INT || t == ARG_SHORT || t == ARG_LONG || t == ARG_LONGLONG;
}

bool is_float_type(int t) { return t == ARG_FLOAT || t == ARG_DOUBLE || t == ARG_LONGDOUBLE; }

}  // namespace

bool check_numeric_validity(const char *val, int opt_type) {
  char *end = nullptr;
  // Base 0 also takes hexadecimal and octal, so 0x1F and 010 (eight) pass. The result is dropped:
  // digits too large for the type are still consumed, so range plays no part here.
  if (is_integer_type(opt_type))
    std::strtol(val, &end, 0);
  else if (is_float_type(opt_type))
    std::strtod(val, &end);
  else
    return true;
  // "12ab" fails because the conversion stops at 'a'. An empty text passes, which is why
  // check_numeric_default tests for it separately.
  return *end == '\0';
}

bool check_values(const AcceptedValues *acceptedvalues, int opt_type) {
  for (const std::string &v : *acceptedvalues)
    if (!check_numeric_validity(v.c_str(), opt_type)) return false;
  return true;
}

bool check_numeric_default(const char *val, int opt_type) {
  if (!check_numeric_validity(val, opt_type)) return false;
  if (!is_integer_type(opt_type) && !is_float_type(opt_type)) return true;
  if (*val == '\0') return false;
  // strtoll sets errno only on failure, so a stale ERANGE would reject a good value.
  errno = 0;
  if (is_integer_type(opt_type)) {
    long long v = std::strtoll(val, nullptr, 0);
    if (errno == ERANGE) return false;
    switch (opt_type) {
      case ARG_SHORT:
        // 40000 fits long long but exceeds a 16-bit short's 32767, so it is refused.
        return v >= SHRT_MIN && v <= SHRT_MAX;
      case ARG_INT:
        return v >= INT_MIN && v <= INT_MAX;
      case ARG_LONG:
        return v >= LONG_MIN && v <= LONG_MAX;
      default:
        return true;
    }
  }
  // Infinity and not-a-number have no literal; an overflow reads as
  // infinity. Values too small to represent are accepted.
  switch (opt_type) {
    // Each type needs its own conversion: 1e39 is finite as a double but overflows an IEEE float
    // to infinity.
    case ARG_FLOAT:
      return std::isfinite(std::strtof(val, nullptr));
    case ARG_DOUBLE:
      return std::isfinite(std::strtod(val, nullptr));
    default:
      return std::isfinite(std::strtold(val, nullptr));
  }
}
