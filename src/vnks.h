// The record of one described option and the option list.
#ifndef VARNOK_VNKS_H
#define VARNOK_VNKS_H

#include <list>

#include "acceptedvalues.h"
#include "argsdef.h"

// Every string but `filename` belongs to the record and is allocated with
// malloc (strdup); `acceptedvalues` is allocated with new.
struct varnok_option {
  char short_opt = 0;         // 0: no short option
  char *long_opt = nullptr;   // owned
  char *desc = nullptr;       // owned
  int type = ARG_NO;          // argument type code
  int flagstat = -1;          // flags: 1 on, 0 off, -1 not stated
  int required = 1;           // 1: the option must be given
  bool required_set = false;  // `required` is fixed, do not default it
  char *var_arg = nullptr;    // owned; stem of generated member names
  int default_given = 0;      // 1 when a default value was stated
  char *default_string = nullptr;
  char *group_value = nullptr;
  char *group_desc = nullptr;  // empty string when the group has none
  char *mode_value = nullptr;
  char *mode_desc = nullptr;  // empty string when the mode has none
  bool multiple = false;
  char *multiple_min = nullptr;  // decimal text, "0" for no bound
  char *multiple_max = nullptr;  // decimal text, "0" for no bound
  bool arg_is_optional = false;
  bool hidden = false;
  char *type_str = nullptr;                        // argument name shown in help
  const AcceptedValues *acceptedvalues = nullptr;  // owned
  char *section = nullptr;
  char *section_desc = nullptr;
  char *dependon = nullptr;  // long name of a required companion
  char *text_before = nullptr;
  char *text_after = nullptr;
  char *details = nullptr;
  char *filename = nullptr;  // shared with the driver; null for stdin
  int linenum = 0;
};

// Owns the records it points to.
typedef std::list<varnok_option *> varnok_option_list;

#endif
