// The options the tool adds to a description on its own (help, full-help,
// detailed-help, version): one table of their names, letters and texts,
// which the driver reads when it adds them and the generator when it prints
// their branches of the option switch.
#ifndef VARNOK_AUTOMATIC_OPTIONS_H
#define VARNOK_AUTOMATIC_OPTIONS_H

// What the option switch makes of an option: the help, full-help,
// detailed-help and version options get the branches that print (or, when
// those are not handled, return at once); the rest are ordinary.
enum OptionRole { ordinary_role, help_role, full_help_role, detailed_help_role, version_role };

struct AutomaticOption {
  OptionRole role;
  const char *long_name;
  char letter;  // 0: none
  const char *description;
};

// The entry of `role` (not ordinary_role).
const AutomaticOption &automatic_option(OptionRole role);

#endif
