// Argument type codes of an option and the tables indexed by them.
#ifndef VARNOK_ARGSDEF_H
#define VARNOK_ARGSDEF_H

#define ARG_NO 0
#define ARG_FLAG 1
#define ARG_STRING 2
#define ARG_INT 3
#define ARG_SHORT 4
#define ARG_LONG 5
#define ARG_FLOAT 6
#define ARG_DOUBLE 7
#define ARG_LONGDOUBLE 8
#define ARG_LONGLONG 9
#define ARG_ENUM 10

// Number of type codes; every table below has this many entries.
#define ARG_TYPE_COUNT 11

// The code's own name, as written into generated code.
extern const char *arg_type_constants[ARG_TYPE_COUNT];
// Default argument name in help and usage texts (null for none).
extern const char *arg_names[ARG_TYPE_COUNT];
// Type of the value member in the generated record (null for none).
extern const char *arg_types[ARG_TYPE_COUNT];
// Stem that selects a member of the generated value union (null for none).
extern const char *arg_types_names[ARG_TYPE_COUNT];

#endif
