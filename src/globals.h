// The option model: its global state and the operations that fill it.
#ifndef VARNOK_GLOBALS_H
#define VARNOK_GLOBALS_H

#include "acceptedvalues.h"
#include "argsdef.h"
#include "groups.h"
#include "vnks.h"

// Result codes of the option check and the model operations (0: success).
#define ERR_NO_MEMORY 1
#define ERR_LONG_REDEFINED 2
#define ERR_SHORT_REDEFINED 3
#define ERR_INTERNAL 4
#define ERR_GROUP_UNDEFINED 5
#define ERR_INVALID_DEFAULT 6
#define ERR_INVALID_SPEC 8
#define ERR_FLAG_STATUS_MISSING 9
#define ERR_GROUP_FOR_NON_GROUP 10
#define ERR_GROUP_MISSING 11
#define ERR_INVALID_NUMERIC 12
#define ERR_ENUM_WITHOUT_VALUES 13
#define ERR_MODE_UNDEFINED 14
#define ERR_MODE_FOR_NON_MODE 15
#define ERR_MODE_MISSING 16
#define ERR_HELP_REDEFINED 17
#define ERR_VERSION_REDEFINED 18
#define ERR_EMPTY_LONG_NAME 19

// The model.
extern varnok_option_list varnok_options;
extern groups_collection_t varnok_groups;
extern modes_collection_t varnok_modes;

// Model texts: owned, null until defined.
extern char *varnok_package;
extern char *varnok_version;
extern char *varnok_purpose;
extern char *varnok_description;
extern char *varnok_usage;
extern char *varnok_versiontext;

// Parse state.
extern char *current_section;          // owned
extern char *current_section_desc;     // owned
extern char *current_text;             // owned; pending free text
extern char *current_args;             // owned; the description's args string
extern varnok_option *current_option;  // last record of an `option` statement
extern char *varnok_input_filename;    // null when reading standard input
extern int varnok_count_line;          // current description line, from 1

// Set from --default-optional; read when required properties are defaulted.
extern bool default_to_optional;
// Set from --no-help and --no-version before a description is read: the
// description may then name its own help or version option.
extern bool own_help_allowed;
extern bool own_version_allowed;

// Model texts: each becomes a copy of `s`; 1 when the copy fails, else 0.
int varnok_define_package(char *s);
int varnok_define_version(char *s);
int varnok_define_purpose(char *s);
int varnok_define_description(char *s);
int varnok_define_usage(char *s);
int varnok_define_versiontext(char *s);

// 0 when entered; 1 when the name exists already (left unchanged).
int varnok_add_group(const char *s, const char *desc, int required);
int varnok_add_mode(const char *s, const char *desc);

void varnok_set_section(const char *s, const char *desc);
// Appends to the pending text; null drops it without releasing it.
void varnok_set_text(const char *desc);
// A new malloc'd text: `a` (null counts as empty) followed by `b`; null when
// memory runs out.
char *varnok_join_texts(const char *a, const char *b);
void varnok_set_args(const char *a);

// Name and letter test: 2 when the long name is taken, 3 when the letter is
// taken (first matching option decides), 0 otherwise. Constant time: the
// model keeps an index of names and letters beside the list. The index
// follows the model's own operations, which are the way to change the list;
// a change made to the list directly is noticed (and the index rebuilt) only
// when it alters the list's size, front or back record. A record's name or
// letter must not change while it is in the list.
int varnok_has_option(const char *long_opt, char short_opt);
int varnok_has_option(varnok_option *opt);

// Appends `n` (the list then owns it), or returns the clash code.
int varnok_add_option(varnok_option *n);
// Puts `n` at the front of the list (the list then owns it), with no test.
void varnok_push_front_option(varnok_option *n);

// Builds a record for an option defined outside the description. The letter
// '-' means none. On failure `n` is null and nothing stays allocated.
int varnok_create_option(varnok_option *&n, const char *long_opt, char short_opt, const char *desc,
                         int type, int flagstat, int required, const char *default_value,
                         const char *group_value, const char *mode_value, const char *type_str,
                         const AcceptedValues *acceptedvalues, int multiple, int argoptional);

// Releases the package text and every option record with what it owns.
void varnok_free();
// Releases one record and every string it owns (not the shared `filename`).
void varnok_release_option(varnok_option *p);
// Releases the whole model and the parse state it keeps, so that another
// description can be read in the same process (tests, fuzzing).
void varnok_reset_model();

// Variable names: long name with '.' and '-' turned into '_'; throws
// std::bad_alloc when memory runs out.
void canonize_var(varnok_option *p);
int canonize_vars();

// Defaults `required` unless it was fixed.
void set_default_required_prop(varnok_option *p);
void set_default_required_properties();

#endif
