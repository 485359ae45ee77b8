// The option model's global state and the operations that fill and settle it.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <unordered_map>

#include "globals.h"
#include "value_tests.h"

// The mode map is created before the option list and the group map.
modes_collection_t varnok_modes;
// The list holds bare pointers: clearing or destroying it frees no record, so records are released
// through varnok_release_option first.
varnok_option_list varnok_options;
groups_collection_t varnok_groups;

char *varnok_package = nullptr;
char *varnok_version = nullptr;
char *varnok_purpose = nullptr;
char *varnok_description = nullptr;
char *varnok_usage = nullptr;
char *varnok_versiontext = nullptr;

char *current_section = nullptr;
char *current_section_desc = nullptr;
char *current_text = nullptr;
char *current_args = nullptr;
varnok_option *current_option = nullptr;
char *varnok_input_filename = nullptr;
int varnok_count_line = 1;

bool default_to_optional = false;
bool own_help_allowed = false;
bool own_version_allowed = false;

// This table and the three below are parallel: one position stands for the same argument kind in
// each, so a new kind needs an entry at the same place in all four. A null entry means the kind
// has no such text, so a reader has to test for it before printing.
const char *arg_type_constants[ARG_TYPE_COUNT] = {
    "ARG_NO",    "ARG_FLAG",   "ARG_STRING",     "ARG_INT",      "ARG_SHORT", "ARG_LONG",
    "ARG_FLOAT", "ARG_DOUBLE", "ARG_LONGDOUBLE", "ARG_LONGLONG", "ARG_ENUM"};
const char *arg_names[ARG_TYPE_COUNT] = {nullptr,      nullptr,    "STRING", "INT",
                                         "SHORT",      "LONG",     "FLOAT",  "DOUBLE",
                                         "LONGDOUBLE", "LONGLONG", "ENUM"};
const char *arg_types[ARG_TYPE_COUNT] = {nullptr,       "int",           "char *", "int",
                                         "short",       "long",          "float",  "double",
                                         "long double", "long long int", "enum"};
const char *arg_types_names[ARG_TYPE_COUNT] = {nullptr,      "int",      "string", "int",
                                               "short",      "long",     "float",  "double",
                                               "longdouble", "longlong", "int"};

// A copy of `s`, or null when `s` is null or memory runs out.
static char *dup_or_null(const char *s) { return s ? strdup(s) : nullptr; }

// Null `s` leaves `text` null and counts as success; 1 is returned only when there was something
// to copy and the copy failed.
static int define_text(char *&text, const char *s) {
  text = dup_or_null(s);
  return (s && !text) ? 1 : 0;
}

int varnok_define_package(char *s) { return define_text(varnok_package, s); }
int varnok_define_version(char *s) { return define_text(varnok_version, s); }
int varnok_define_purpose(char *s) { return define_text(varnok_purpose, s); }
int varnok_define_description(char *s) { return define_text(varnok_description, s); }
int varnok_define_usage(char *s) { return define_text(varnok_usage, s); }
int varnok_define_versiontext(char *s) { return define_text(varnok_versiontext, s); }

int varnok_add_group(const char *s, const char *desc, int required) {
  // The test must come before the assignment, because operator[] would overwrite the existing
  // group.
  if (varnok_groups.count(s)) return 1;
  varnok_groups[s] = Group(desc ? desc : "", required != 0);
  return 0;
}

int varnok_add_mode(const char *s, const char *desc) {
  if (varnok_modes.count(s)) return 1;
  varnok_modes[s] = Mode(desc ? desc : "");
  return 0;
}

// Both texts are replaced together, so a section given without a description also drops the
// description of the section before it.
void varnok_set_section(const char *s, const char *desc) {
  free(current_section);
  free(current_section_desc);
  current_section = dup_or_null(s);
  current_section_desc = dup_or_null(desc);
}

void varnok_set_text(const char *desc) {
  // Ownership moves here: the caller must have stored the pointer elsewhere before passing null,
  // since this is the last reference the model holds.
  if (!desc) {
    // The pending text now belongs to an option.
    current_text = nullptr;
    return;
  }
  // The old text is a source of the join, so it is freed only after the new one exists.
  char *joined = varnok_join_texts(current_text, desc);
  if (!joined) return;  // keep the text pending so far
  free(current_text);
  current_text = joined;
}

// `b` must not be null. For "ab" and "cd" 2 + 2 + 1 = 5 bytes are allocated; the second copy takes
// 3 bytes and so brings the terminator along.
char *varnok_join_texts(const char *a, const char *b) {
  if (!a) a = "";
  size_t a_len = strlen(a);
  size_t b_len = strlen(b);
  char *joined = static_cast<char *>(malloc(a_len + b_len + 1));
  if (!joined) return nullptr;
  memcpy(joined, a, a_len);
  memcpy(joined + a_len, b, b_len + 1);
  return joined;
}

void varnok_set_args(const char *a) {
  free(current_args);
  current_args = dup_or_null(a);
}

namespace {

// Index of the option list, so that the name and letter test takes constant
// time: for every long name and every letter, the position of the first
// option in the list that has it. Positions grow towards the back and shrink
// towards the front, so they keep the list's order without renumbering.
struct OptionIndex {
  // Larger than any position handed out, so a plain `<` treats a missing entry as coming last.
  static constexpr long long none = LLONG_MAX;
  std::unordered_map<std::string, long long> first_long;
  long long first_short[UCHAR_MAX + 1];
  long long next_back = 0;
  // Starts one below the first back position: appended options get 0, 1, 2 and so on, those put in
  // front get -1, -2 and so on, and the two never meet.
  long long next_front = -1;
  // The list as last seen, to notice changes made to it directly.
  size_t size = 0;
  // Both pointers are only compared, never followed, so they may outlive the records they point
  // to.
  const varnok_option *front = nullptr;
  const varnok_option *back = nullptr;

  // Zero is a real position, so the letter table has to be filled with `none` explicitly.
  OptionIndex() { std::fill(std::begin(first_short), std::end(first_short), none); }

  // Keeps the smallest position per name and per letter. If "x" is known at 0 and another "x" is
  // put in front at -1, emplace leaves the old entry alone and the comparison then lowers it to
  // -1.
  void note(const varnok_option *o, long long pos) {
    if (o->long_opt) {
      auto entry = first_long.emplace(o->long_opt, pos);
      if (!entry.second && pos < entry.first->second) entry.first->second = pos;
    }
    if (o->short_opt) {
      // The cast keeps letters above 127 from becoming negative indexes where char is signed.
      long long &first = first_short[static_cast<unsigned char>(o->short_opt)];
      if (pos < first) first = pos;
    }
  }

  // Ends by recording the list as it is now, without indexing it. The caller must therefore have
  // emptied the list already or note every record right afterwards, as sync does.
  void clear() {
    first_long.clear();
    std::fill(std::begin(first_short), std::end(first_short), none);
    next_back = 0;
    next_front = -1;
    seen();
  }

  // Has to follow each change the model makes itself; otherwise the next sync takes that change
  // for a foreign one and rebuilds the whole index.
  void seen() {
    size = varnok_options.size();
    front = size ? varnok_options.front() : nullptr;
    back = size ? varnok_options.back() : nullptr;
  }

  // Brings the index up to date with the list; rebuilt from scratch when
  // the list was changed other than through the model's operations.
  void sync() {
    const size_t n = varnok_options.size();
    // The `!n` test comes first because front() and back() may not be called on an empty list.
    if (n == size && (!n || (varnok_options.front() == front && varnok_options.back() == back)))
      return;
    clear();
    for (const varnok_option *o : varnok_options) note(o, next_back++);
  }

  long long long_position(const char *long_opt) const {
    if (!long_opt) return none;
    auto found = first_long.find(long_opt);
    return found == first_long.end() ? none : found->second;
  }

  long long short_position(char short_opt) const {
    return short_opt ? first_short[static_cast<unsigned char>(short_opt)] : none;
  }
};

OptionIndex option_index;

}  // namespace

int varnok_has_option(const char *long_opt, char short_opt) {
  option_index.sync();
  // The first option that matches either way decides; the long name is
  // tested first, so an option that matches both gives 2.
  const long long by_name = option_index.long_position(long_opt);
  const long long by_letter = option_index.short_position(short_opt);
  // Needed before the comparison below, where two missing entries would compare equal and report a
  // name clash.
  if (by_name == OptionIndex::none && by_letter == OptionIndex::none) return 0;
  // With "foo"/'f' at 0 and "bar"/'b' at 1, asking for "bar" with 'f' compares 1 with 0 and gives
  // 3, while "foo" with 'b' compares 0 with 1 and gives 2.
  return by_name <= by_letter ? 2 : 3;
}

int varnok_has_option(varnok_option *opt) {
  return varnok_has_option(opt->long_opt, opt->short_opt);
}

// On a clash the list is untouched and `n` stays with the caller. The test also syncs the index,
// so next_back is right for the new record.
int varnok_add_option(varnok_option *n) {
  int res = varnok_has_option(n);
  if (res != 0) return res;
  varnok_options.push_back(n);
  option_index.note(n, option_index.next_back++);
  option_index.seen();
  return 0;
}

void varnok_push_front_option(varnok_option *n) {
  // Must run before the push: the seen() below would otherwise hide an earlier direct change to
  // the list.
  option_index.sync();
  varnok_options.push_front(n);
  option_index.note(n, option_index.next_front--);
  option_index.seen();
}

// Works on a half-filled record too, since free and delete accept null. A new owned string member
// has to be added to this array, or it leaks.
void varnok_release_option(varnok_option *p) {
  char **owned[] = {&p->long_opt,     &p->desc,         &p->var_arg,     &p->default_string,
                    &p->group_value,  &p->group_desc,   &p->mode_value,  &p->mode_desc,
                    &p->multiple_min, &p->multiple_max, &p->type_str,    &p->section,
                    &p->section_desc, &p->dependon,     &p->text_before, &p->text_after,
                    &p->details};
  for (char **s : owned) free(*s);
  delete p->acceptedvalues;
  delete p;
}

// Fills a freshly allocated record; the record is released by the caller on
// failure.
static int fill_created_option(varnok_option *n, const char *long_opt, char short_opt,
                               const char *desc, int type, int flagstat, int required,
                               const char *default_value, const char *group_value,
                               const char *mode_value, const char *type_str,
                               const AcceptedValues *acceptedvalues, int multiple,
                               int argoptional) {
  // Marks `required` as fixed, so set_default_required_prop leaves the value given here alone.
  n->required_set = true;
  n->long_opt = strdup(long_opt);
  n->desc = strdup(desc);
  if (!n->long_opt || !n->desc) return ERR_NO_MEMORY;

  n->short_opt = short_opt == '-' ? 0 : short_opt;
  n->type = type;
  n->flagstat = flagstat;
  n->required = required;
  n->multiple = multiple != 0;
  n->arg_is_optional = argoptional != 0;
  n->type_str = dup_or_null(type_str);
  if (type_str && !n->type_str) return ERR_NO_MEMORY;

  n->section = dup_or_null(current_section);
  n->section_desc = dup_or_null(current_section_desc);
  if ((current_section && !n->section) || (current_section_desc && !n->section_desc))
    return ERR_NO_MEMORY;

  if (group_value) {
    n->group_value = strdup(group_value);
    if (!n->group_value) return ERR_NO_MEMORY;
    // A group member is never required by itself; whether one must be given is a property of the
    // group.
    n->required = 0;
    auto g = varnok_groups.find(group_value);
    if (g == varnok_groups.end()) return ERR_GROUP_UNDEFINED;
    n->group_desc = strdup(g->second.desc.c_str());
    if (!n->group_desc) return ERR_NO_MEMORY;
  }
  if (mode_value) {
    n->mode_value = strdup(mode_value);
    if (!n->mode_value) return ERR_NO_MEMORY;
    auto m = varnok_modes.find(mode_value);
    if (m == varnok_modes.end()) return ERR_MODE_UNDEFINED;
    n->mode_desc = strdup(m->second.desc.c_str());
    if (!n->mode_desc) return ERR_NO_MEMORY;
  }
  // Tested after both lookups, so an undefined group or mode is reported in preference to this.
  if (group_value && mode_value) return ERR_INTERNAL;

  // The pointer is taken over, not copied; varnok_create_option detaches it again if a later check
  // fails.
  n->acceptedvalues = acceptedvalues;
  // Has to precede the checks below, which judge the default and the accepted values by the final
  // type.
  if (acceptedvalues && n->type == ARG_NO) n->type = ARG_STRING;

  // The default is checked before the value list itself, so when both are bad the result is
  // ERR_INVALID_DEFAULT.
  n->default_given = default_value ? 1 : 0;
  if (default_value) {
    n->default_string = strdup(default_value);
    if (!n->default_string) return ERR_NO_MEMORY;
    if (!check_numeric_validity(default_value, n->type)) return ERR_INVALID_DEFAULT;
    if (acceptedvalues && !acceptedvalues->contains(default_value)) return ERR_INVALID_DEFAULT;
  }
  if (acceptedvalues && !check_values(acceptedvalues, n->type)) return ERR_INVALID_NUMERIC;

  n->var_arg = nullptr;
  return 0;
}

// The new record is not entered in the list and its name is not tested for a clash;
// varnok_add_option does both. On success the record owns `acceptedvalues`.
int varnok_create_option(varnok_option *&n, const char *long_opt, char short_opt, const char *desc,
                         int type, int flagstat, int required, const char *default_value,
                         const char *group_value, const char *mode_value, const char *type_str,
                         const AcceptedValues *acceptedvalues, int multiple, int argoptional) {
  n = nullptr;
  if (!long_opt || !*long_opt || !desc) return ERR_INTERNAL;
  varnok_option *rec = new (std::nothrow) varnok_option;
  if (!rec) return ERR_NO_MEMORY;
  int res =
      fill_created_option(rec, long_opt, short_opt, desc, type, flagstat, required, default_value,
                          group_value, mode_value, type_str, acceptedvalues, multiple, argoptional);
  if (res != 0) {
    // A failed creation leaves the accepted values with the caller.
    rec->acceptedvalues = nullptr;
    varnok_release_option(rec);
    return res;
  }
  n = rec;
  return 0;
}

void varnok_free() {
  free(varnok_package);
  varnok_package = nullptr;
  // Each record goes with everything it owns; nothing reads the model later.
  for (varnok_option *p : varnok_options) varnok_release_option(p);
  varnok_options.clear();
  // Comes after the list is emptied, so that the index records an empty list and keeps no pointers
  // to released records.
  option_index.clear();
  current_option = nullptr;
}

// The input file name, the line counter and the three settings flags keep their values.
void varnok_reset_model() {
  varnok_free();
  varnok_groups.clear();
  varnok_modes.clear();
  for (char **s :
       {&varnok_version, &varnok_purpose, &varnok_description, &varnok_usage, &varnok_versiontext,
        &current_section, &current_section_desc, &current_text, &current_args}) {
    // Setting each pointer to null after the free makes a repeated reset harmless.
    free(*s);
    *s = nullptr;
  }
}

// "max-size.kb" becomes "max_size_kb". The long name must not be null; it is left unchanged.
void canonize_var(varnok_option *p) {
  char *v = strdup(p->long_opt);
  if (!v) throw std::bad_alloc();
  for (char *c = v; *c; ++c)
    if (*c == '.' || *c == '-') *c = '_';
  // The former name is released only once the copy exists, so a throw leaves the record as it was,
  // and the function can be called again.
  free(p->var_arg);
  p->var_arg = v;
}

// The result is always 0; running out of memory leaves as std::bad_alloc, with the options before
// that point already named.
int canonize_vars() {
  for (varnok_option *p : varnok_options) canonize_var(p);
  return 0;
}

void set_default_required_prop(varnok_option *p) {
  if (!p->required_set) p->required = default_to_optional ? 0 : 1;
}

// default_to_optional must have its final value by now, as it is read here for each option.
void set_default_required_properties() {
  for (varnok_option *p : varnok_options) set_default_required_prop(p);
}
