// The tests of a written value against an option's numeric type, shared by
// the option check and the model operations that create options.
#ifndef VARNOK_VALUE_TESTS_H
#define VARNOK_VALUE_TESTS_H

class AcceptedValues;

// `val` has the form of a value of type `opt_type`.
bool check_numeric_validity(const char *val, int opt_type);
// Every accepted value passes check_numeric_validity.
bool check_values(const AcceptedValues *acceptedvalues, int opt_type);
// A default value that the generated code can hold unchanged: the form test,
// and for numeric types not empty, finite and in the range of the C type.
bool check_numeric_default(const char *val, int opt_type);

#endif
