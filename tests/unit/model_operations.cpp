// Option model operations: name and letter test, record creation, pending
// text, variable names, required defaults and accepted values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "globals.h"

namespace {

// Puts the global model back into its start state.
void reset_model() {
  varnok_reset_model();
  // The last row of RequiredIsDefaultedUnlessFixed leaves this flag true, so without this line
  // later tests could start with options defaulting to optional.
  default_to_optional = false;
}

// The caller owns the record until varnok_add_option returns 0. The strings come from strdup and
// need free, while the record comes from new and needs delete. A short_opt of 0 means no letter.
varnok_option *make_option(const char *long_opt, char short_opt) {
  varnok_option *o = new varnok_option;
  o->long_opt = strdup(long_opt);
  o->desc = strdup("d");
  o->short_opt = short_opt;
  return o;
}

// A failed ASSERT_EQ only leaves this helper; the calling test goes on.
void add(const char *long_opt, char short_opt) {
  ASSERT_EQ(varnok_add_option(make_option(long_opt, short_opt)), 0);
}

// Resetting before and after each test keeps options, groups, modes and pending text from reaching
// the next one, and releases the records that a test left in the list.
class Model : public ::testing::Test {
 protected:
  void SetUp() override { reset_model(); }
  void TearDown() override { reset_model(); }
};

struct NameCase {
  std::vector<std::pair<const char *, char>> list;
  const char *long_opt;
  char short_opt;
  int expected;
};

// The result is 0 for no match, 2 when the deciding option matches by long name and 3 when it
// matches by letter. In the second row "verbose" matches the letter V before "version" is reached,
// so the answer is 3 although the name exists too.
TEST_F(Model, NameAndLetterTestFirstMatchingOptionDecides) {
  const NameCase cases[] = {
      {{}, "version", 'V', 0},
      {{{"verbose", 'V'}, {"version", 0}}, "version", 'V', 3},
      {{{"version", 0}}, "version", 'V', 2},
      {{{"verbose", 'V'}}, "version", 0, 0},
      {{{"x", 'a'}, {"y", 'b'}}, "z", 'b', 3},
      {{{"x", 'a'}, {"y", 'b'}}, "y", 'c', 2},
      {{{"x", 'a'}}, "X", 'A', 0},
  };
  for (const NameCase &c : cases) {
    reset_model();
    for (const auto &o : c.list) add(o.first, o.second);
    EXPECT_EQ(varnok_has_option(c.long_opt, c.short_opt), c.expected)
        << c.long_opt << " '" << c.short_opt << "'";
  }
}

// The test keeps the list's order when options enter at the front and when
// the list is changed without the model's operations.
TEST_F(Model, NameAndLetterTestFollowsEveryChangeOfTheList) {
  add("x", 'h');
  varnok_push_front_option(make_option("help", 0));
  // The list is now help, x. The name match on help comes first and gives 2, even though x has the
  // letter h.
  EXPECT_EQ(varnok_has_option("help", 'h'), 2);
  EXPECT_EQ(varnok_has_option("other", 'h'), 3);
  varnok_push_front_option(make_option("y", 'h'));
  // y also has the letter h and now stands before help, so the same question turns from 2 to 3.
  EXPECT_EQ(varnok_has_option("help", 'h'), 3);
  add("z", 'z');
  // Asking with letter 0 must not match help, which has no letter and stands before z; otherwise
  // the result would be 3.
  EXPECT_EQ(varnok_has_option("z", 0), 2);

  varnok_option *last = varnok_options.back();
  varnok_options.pop_back();
  // pop_back only takes the pointer out of the list, so the record has to be released by hand.
  varnok_release_option(last);
  EXPECT_EQ(varnok_has_option("z", 'z'), 0);
  varnok_options.push_back(make_option("w", 'w'));
  // A null long name is accepted and leaves the letter alone to decide.
  EXPECT_EQ(varnok_has_option(nullptr, 'w'), 3);
  varnok_option *again = make_option("w", 0);
  EXPECT_EQ(varnok_add_option(again), ERR_LONG_REDEFINED);
  // A refused record still belongs to the caller.
  varnok_release_option(again);
  varnok_free();
  EXPECT_EQ(varnok_has_option("help", 'h'), 0);
}

TEST_F(Model, AddOptionRejectsClashesAndKeepsTheList) {
  add("input", 'i');
  varnok_option *same_name = make_option("input", 'x');
  varnok_option *same_letter = make_option("other", 'i');
  EXPECT_EQ(varnok_add_option(same_name), ERR_LONG_REDEFINED);
  EXPECT_EQ(varnok_add_option(same_letter), ERR_SHORT_REDEFINED);
  EXPECT_EQ(varnok_options.size(), 1u);
  varnok_option *ok = make_option("output", 'o');
  EXPECT_EQ(varnok_add_option(ok), 0);
  EXPECT_EQ(varnok_options.back(), ok);
  // The two refused records were not taken over, so their strings and the records are freed here.
  // The accepted one is left to the list.
  for (varnok_option *o : {same_name, same_letter}) {
    free(o->long_opt);
    free(o->desc);
    delete o;
  }
}

// A second entry under a known name returns 1 and changes nothing: "g" keeps the description
// "first" and stays required. A null description is stored as an empty string.
TEST_F(Model, GroupsAndModesAreEnteredOnce) {
  EXPECT_EQ(varnok_add_group("g", "first", 1), 0);
  EXPECT_EQ(varnok_add_group("g", "second", 0), 1);
  EXPECT_EQ(varnok_groups["g"].desc, "first");
  EXPECT_TRUE(varnok_groups["g"].required);
  EXPECT_EQ(varnok_add_group("h", nullptr, 0), 0);
  EXPECT_EQ(varnok_groups["h"].desc, "");
  EXPECT_EQ(varnok_add_mode("m", nullptr), 0);
  EXPECT_EQ(varnok_add_mode("m", "again"), 1);
  EXPECT_EQ(varnok_modes["m"].desc, "");
}

AcceptedValues *values_of(std::initializer_list<const char *> vs) {
  AcceptedValues *a = new AcceptedValues;
  for (const char *v : vs) a->insert(v);
  return a;
}

// Null pointers mean that the attribute is not given. The values member does not own its array,
// which lives as long as the table row it was written in, so a copied row must not outlive the
// table.
struct CreateCase {
  const char *what;
  const char *long_opt;
  const char *desc;
  int type;
  const char *default_value;
  const char *group;
  const char *mode;
  std::initializer_list<const char *> values;  // empty: no accepted values
  int expected;
};

// Numeric text is judged by type: "1e5" is refused as an int default but accepted as a double, and
// "0x1F" passes as an int. A group and a mode together are refused even though both are known.
TEST_F(Model, CreateOptionResultCodes) {
  const CreateCase cases[] = {
      {"no long name", nullptr, "d", ARG_NO, nullptr, nullptr, nullptr, {}, ERR_INTERNAL},
      {"empty long name", "", "d", ARG_NO, nullptr, nullptr, nullptr, {}, ERR_INTERNAL},
      {"no description", "x", nullptr, ARG_NO, nullptr, nullptr, nullptr, {}, ERR_INTERNAL},
      {"plain", "x", "d", ARG_NO, nullptr, nullptr, nullptr, {}, 0},
      {"group known", "x", "d", ARG_NO, nullptr, "g", nullptr, {}, 0},
      {"group unknown", "x", "d", ARG_NO, nullptr, "nog", nullptr, {}, ERR_GROUP_UNDEFINED},
      {"mode known", "x", "d", ARG_NO, nullptr, nullptr, "m", {}, 0},
      {"mode unknown", "x", "d", ARG_NO, nullptr, nullptr, "nom", {}, ERR_MODE_UNDEFINED},
      {"group and mode", "x", "d", ARG_NO, nullptr, "g", "m", {}, ERR_INTERNAL},
      {"int default hex", "x", "d", ARG_INT, "0x1F", nullptr, nullptr, {}, 0},
      {"int default float", "x", "d", ARG_INT, "1e5", nullptr, nullptr, {}, ERR_INVALID_DEFAULT},
      {"double default", "x", "d", ARG_DOUBLE, "1e5", nullptr, nullptr, {}, 0},
      {"default in values", "x", "d", ARG_STRING, "b", nullptr, nullptr, {"a", "b"}, 0},
      {"default not in values",
       "x",
       "d",
       ARG_STRING,
       "c",
       nullptr,
       nullptr,
       {"a", "b"},
       ERR_INVALID_DEFAULT},
      {"non-numeric values",
       "x",
       "d",
       ARG_INT,
       nullptr,
       nullptr,
       nullptr,
       {"1", "two"},
       ERR_INVALID_NUMERIC},
      {"numeric values", "x", "d", ARG_INT, "2", nullptr, nullptr, {"1", "2"}, 0},
  };
  for (const CreateCase &c : cases) {
    // Every row uses the letter x and most use the name x, so an option left from an earlier row
    // would clash when the next one is added. The reset also drops g and m, which are therefore
    // entered again.
    reset_model();
    varnok_add_group("g", nullptr, 1);
    varnok_add_mode("m", "a mode");
    AcceptedValues *vals = c.values.size() ? values_of(c.values) : nullptr;
    // A non-null start value, not meant to be dereferenced, shows that a failed call sets the
    // pointer to null itself.
    varnok_option *rec = reinterpret_cast<varnok_option *>(1);
    int res = varnok_create_option(rec, c.long_opt, 'x', c.desc, c.type, -1, 1, c.default_value,
                                   c.group, c.mode, nullptr, vals, 0, 0);
    EXPECT_EQ(res, c.expected) << c.what;
    if (res == 0) {
      ASSERT_NE(rec, nullptr) << c.what;
      ASSERT_EQ(varnok_add_option(rec), 0);  // the list releases it
    } else {
      EXPECT_EQ(rec, nullptr) << c.what;
      delete vals;  // a failed creation leaves the values with the caller
    }
  }
}

TEST_F(Model, CreateOptionCopiesGroupModeAndSection) {
  varnok_add_group("g", nullptr, 1);
  varnok_add_mode("m", "mode desc");
  varnok_set_section("Sec", "sec desc");
  varnok_option *in_group = nullptr;
  ASSERT_EQ(varnok_create_option(in_group, "a", '-', "d", ARG_NO, 0, 1, nullptr, "g", nullptr,
                                 nullptr, nullptr, 0, 0),
            0);
  varnok_add_option(in_group);
  // A dash as the letter is stored as 0, meaning no letter.
  EXPECT_EQ(in_group->short_opt, 0);
  // Both creations in this test pass the same 0, 1 after the type, yet the group member ends with
  // required 0 and the mode member with 1. Because required_set is true,
  // set_default_required_properties will not make the group member required again.
  EXPECT_EQ(in_group->required, 0);
  EXPECT_TRUE(in_group->required_set);
  ASSERT_NE(in_group->group_desc, nullptr);
  EXPECT_STREQ(in_group->group_desc, "");
  EXPECT_STREQ(in_group->section, "Sec");
  EXPECT_STREQ(in_group->section_desc, "sec desc");
  EXPECT_NE(in_group->section, current_section);  // a copy

  // Clearing the current section leaves options created from here on without one.
  varnok_set_section(nullptr, nullptr);
  varnok_option *in_mode = nullptr;
  AcceptedValues *vals = values_of({"p", "q"});
  ASSERT_EQ(varnok_create_option(in_mode, "b", 'b', "d", ARG_NO, 0, 1, "q", nullptr, "m", "T", vals,
                                 1, 1),
            0);
  varnok_add_option(in_mode);
  EXPECT_EQ(in_mode->short_opt, 'b');
  EXPECT_EQ(in_mode->required, 1);
  EXPECT_STREQ(in_mode->mode_desc, "mode desc");
  EXPECT_EQ(in_mode->section, nullptr);
  EXPECT_EQ(in_mode->type, ARG_STRING);  // values without a type
  // The record holds the very object passed in, not a copy, so the test must not delete vals after
  // success.
  EXPECT_EQ(in_mode->acceptedvalues, vals);
  EXPECT_EQ(in_mode->default_given, 1);
  EXPECT_STREQ(in_mode->default_string, "q");
  EXPECT_STREQ(in_mode->type_str, "T");
  EXPECT_TRUE(in_mode->multiple);
  EXPECT_TRUE(in_mode->arg_is_optional);
  // The variable name stays null until canonize_vars fills it in.
  EXPECT_EQ(in_mode->var_arg, nullptr);
  EXPECT_EQ(in_mode->text_before, nullptr);
}

TEST_F(Model, PendingTextIsJoinedAndHandedOver) {
  varnok_set_text("a");
  varnok_set_text("b\n");
  varnok_set_text("");
  ASSERT_NE(current_text, nullptr);
  EXPECT_STREQ(current_text, "ab\n");
  // Passing null clears current_text without freeing it, so the pointer has to be saved first and
  // freed by whoever took it.
  char *taken = current_text;
  varnok_set_text(nullptr);
  EXPECT_EQ(current_text, nullptr);
  EXPECT_STREQ(taken, "ab\n");  // not released: it now belongs to someone else
  free(taken);
  varnok_set_text("c");
  EXPECT_STREQ(current_text, "c");
}

TEST_F(Model, SectionAndArgsAreCopiesReplacedEachTime) {
  std::string name = "S1";
  varnok_set_section(name.c_str(), nullptr);
  // Changing the caller's buffer to "S9" shows that the section name was copied. Unlike pending
  // text, a new section or argument string replaces the old one.
  name[1] = '9';
  EXPECT_STREQ(current_section, "S1");
  EXPECT_EQ(current_section_desc, nullptr);
  varnok_set_section("S2", "D2");
  EXPECT_STREQ(current_section, "S2");
  EXPECT_STREQ(current_section_desc, "D2");
  varnok_set_args("--no-help");
  varnok_set_args("-l");
  EXPECT_STREQ(current_args, "-l");
  varnok_set_args(nullptr);
  EXPECT_EQ(current_args, nullptr);
}

// Characters are replaced one for one and runs are not merged, so "--x..y" becomes "__x__y".
// Walking the list beside the table works because options are added at the back.
TEST_F(Model, CanonizeVarReplacesDotsAndDashesOnly) {
  const std::pair<const char *, const char *> cases[] = {
      {"foo.bar-baz", "foo_bar_baz"},
      {"with blank", "with blank"},
      {"--x..y", "__x__y"},
      {"Plain_1", "Plain_1"},
  };
  for (const auto &c : cases) add(c.first, 0);
  EXPECT_EQ(canonize_vars(), 0);
  auto it = varnok_options.begin();
  for (const auto &c : cases) {
    ASSERT_NE((*it)->var_arg, nullptr);
    EXPECT_STREQ((*it)->var_arg, c.second);
    EXPECT_STREQ((*it)->long_opt, c.first);  // the long name stays
    ++it;
  }
}

// When required_set is false, the old value of required is ignored and the result is the opposite
// of default_to_optional: 1 with true becomes 0. When it is true, the value stays.
TEST_F(Model, RequiredIsDefaultedUnlessFixed) {
  struct {
    bool required_set;
    int required;
    bool to_optional;
    int expected;
  } cases[] = {
      {false, 0, false, 1},
      {false, 1, true, 0},
      {true, 0, false, 0},
      {true, 1, true, 1},
  };
  for (const auto &c : cases) {
    reset_model();
    add("x", 0);
    varnok_option *o = varnok_options.front();
    o->required_set = c.required_set;
    o->required = c.required;
    // This must come after reset_model, which sets the flag back to false.
    default_to_optional = c.to_optional;
    set_default_required_properties();
    EXPECT_EQ(o->required, c.expected);
  }
}

// Values keep their insertion order and repeats count, so three inserts give size 3. Passing true
// puts a backslash before each quote, as the body of a C string literal needs. Lookup is exact and
// case-sensitive.
TEST(AcceptedValues, RendersInOrderWithDuplicates) {
  AcceptedValues a;
  EXPECT_EQ(a.toString(false), "");
  a.insert("a");
  a.insert("b");
  a.insert("a");
  EXPECT_EQ(a.toString(false), "\"a\", \"b\", \"a\"");
  EXPECT_EQ(a.toString(true), "\\\"a\\\", \\\"b\\\", \\\"a\\\"");
  EXPECT_EQ(a.size(), 3u);
  EXPECT_TRUE(a.contains("a"));
  EXPECT_FALSE(a.contains("A"));
  EXPECT_FALSE(a.contains(""));
}

}  // namespace
