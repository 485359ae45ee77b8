// Model queries over small option lists.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "globals.h"
#include "queries.h"

namespace {

// One option of a query fixture: the fields the queries read.
struct Opt {
  bool hidden = false;
  bool details = false;
  // Any nonzero value is written as required. It has no effect on an ARG_FLAG option, for which
  // build() writes neither word.
  int required = 0;
  bool dependon = false;
  bool values = false;
  int type = ARG_NO;
  bool mode = false;
  bool multiple = false;
  bool with_default = false;
};

// The options as a description, read into the model (nothing settled).
void build(const std::vector<Opt> &opts, bool required_group) {
  reset_generator_test_state();
  // Mode "m" and the group "f" are defined in every case, even when no option uses them. The row
  // "empty: required" therefore also shows that a group not marked required does not make
  // has_required true.
  std::string text = "defmode \"m\"\n";
  if (required_group) text += "defgroup \"g\" required\n";
  text += "defgroup \"f\"\n";
  // Names follow the position in the list: o0, o1 and so on. {Opt(), dependent()} becomes option
  // "o0" - "d" optional, then option "o1" - "d" optional dependon="o0". Since dependon names o0, a
  // dependent option placed first would name itself.
  int n = 0;
  for (const Opt &o : opts) {
    text += o.mode ? "modeoption" : "option";
    text += " \"o" + std::to_string(n++) + "\" - \"d\"";
    if (o.mode) text += " mode=\"m\"";
    switch (o.type) {
      case ARG_FLAG:
        text += " flag off";
        break;
      case ARG_STRING:
        text += " string";
        break;
      case ARG_INT:
        text += " int";
        break;
      // ARG_NO writes no type word at all, so the reader sees an option without a type.
      default:
        break;
    }
    // The flag state "off" was written above in place of this word.
    if (o.type != ARG_FLAG) text += o.required ? " required" : " optional";
    if (o.hidden) text += " hidden";
    if (o.details) text += " details=\"more\"";
    if (o.dependon) text += " dependon=\"o0\"";
    if (o.values) text += " values=\"a\"";
    if (o.multiple) text += " multiple";
    // The default 1 is a number because the cases give a default to int options only; another type
    // added to the table has to accept it too.
    if (o.with_default) text += " default=\"1\"";
    text += "\n";
  }
  // A fatal assertion needs a function that returns void and leaves only that function, so the
  // caller's loop still goes on to its query. The description text is printed to show what was
  // refused.
  ASSERT_TRUE(read_description(text.c_str())) << text;
}

Opt hidden_with_details() {
  Opt o;
  o.hidden = o.details = true;
  return o;
}
Opt visible_with_details() {
  Opt o;
  o.details = true;
  return o;
}
// The defaults let a row name only what matters to it: with_type(ARG_INT, false, true) is a single
// int with a default, with_type(ARG_INT, true) a multiple int without one.
Opt with_type(int t, bool multiple = false, bool with_default = false) {
  Opt o;
  o.type = t;
  o.multiple = multiple;
  o.with_default = with_default;
  return o;
}
Opt required_opt() {
  Opt o;
  o.required = 1;
  return o;
}
Opt dependent() {
  Opt o;
  o.dependon = true;
  return o;
}
Opt valued() {
  Opt o;
  o.values = true;
  return o;
}
Opt moded() {
  Opt o;
  o.mode = true;
  return o;
}

struct QueryCase {
  const char *what;
  std::vector<Opt> opts;
  bool required_group;
  // Holds a query function directly, or a lambda where the query needs an argument, as
  // has_options_with_details does for its strict flag.
  std::function<bool()> query;
  bool expected;
};

TEST(ModelQueries, AnswerOverTheList) {
  // Several rows put two properties on different options to show that one option must have both:
  // in "multiple default" o0 has the default and o1 is multiple, and the answer is false. The "all
  // string" rows look at multiple options only. A string and an untyped one give true although a
  // single int stands beside them, a multiple int gives false, and so does a list with no multiple
  // string.
  const QueryCase cases[] = {
      {"empty: hidden", {}, false, has_hidden_options, false},
      {"empty: details", {}, false, [] { return has_options_with_details(false); }, false},
      {"empty: required", {}, false, has_required, false},
      {"empty, required group", {}, true, has_required, true},
      {"empty: all string", {}, false, has_multiple_options_all_string, false},
      {"hidden", {Opt(), hidden_with_details()}, false, has_hidden_options, true},
      {"hidden details, loose",
       {hidden_with_details()},
       false,
       [] { return has_options_with_details(false); },
       true},
      {"hidden details, strict",
       {hidden_with_details()},
       false,
       [] { return has_options_with_details(true); },
       false},
      {"visible details, strict",
       {hidden_with_details(), visible_with_details()},
       false,
       [] { return has_options_with_details(true); },
       true},
      {"required option", {Opt(), required_opt()}, false, has_required, true},
      {"optional options only", {Opt(), Opt()}, false, has_required, false},
      {"dependency", {Opt(), dependent()}, false, has_dependencies, true},
      {"no dependency", {Opt()}, false, has_dependencies, false},
      {"values", {valued()}, false, has_values, true},
      {"flag takes no argument", {with_type(ARG_FLAG)}, false, has_options_taking_argument, false},
      {"int takes an argument",
       {with_type(ARG_NO), with_type(ARG_INT)},
       false,
       has_options_taking_argument,
       true},
      {"mode", {moded()}, false, has_options_with_mode, true},
      {"multiple", {with_type(ARG_NO, true)}, false, has_multiple_options, true},
      {"multiple without value",
       {with_type(ARG_NO, true), with_type(ARG_INT)},
       false,
       has_multiple_options_with_value,
       false},
      {"multiple with value",
       {with_type(ARG_INT, true)},
       false,
       has_multiple_options_with_value,
       true},
      {"multiple default",
       {with_type(ARG_INT, false, true), with_type(ARG_INT, true)},
       false,
       has_multiple_options_with_default,
       false},
      {"multiple with default",
       {with_type(ARG_INT, true, true)},
       false,
       has_multiple_options_with_default,
       true},
      {"multiple string",
       {with_type(ARG_STRING, false), with_type(ARG_NO, true)},
       false,
       has_multiple_options_string,
       false},
      {"multiple string present",
       {with_type(ARG_INT, true), with_type(ARG_STRING, true)},
       false,
       has_multiple_options_string,
       true},
      {"all string: none multiple",
       {with_type(ARG_STRING)},
       false,
       has_multiple_options_all_string,
       false},
      {"all string: string and none",
       {with_type(ARG_STRING, true), with_type(ARG_NO, true), with_type(ARG_INT)},
       false,
       has_multiple_options_all_string,
       true},
      {"all string: one int",
       {with_type(ARG_STRING, true), with_type(ARG_INT, true)},
       false,
       has_multiple_options_all_string,
       false},
  };
  for (const QueryCase &c : cases) {
    // The queries take no list and read the global model, so each case has to be built before its
    // query runs.
    build(c.opts, c.required_group);
    EXPECT_EQ(c.query(), c.expected) << c.what;
  }
  // Drops the model of the last row, so that a later test in the same process does not start with
  // it.
  reset_generator_test_state();
}

TEST(ModelQueries, StringContains) {
  // A null string contains nothing, not even the empty word, while an empty string does contain
  // it. The match is on characters and not on whole words: "--no-help-text" counts as containing
  // "--no-help".
  const struct {
    const char *s;
    const char *word;
    bool expected;
  } cases[] = {
      {nullptr, "--no-help", false},
      {nullptr, "", false},
      {"", "", true},
      {"-l --no-help-text", "--no-help", true},
      {"-l --no-hel", "--no-help", false},
      {"--no-version", "--no-help", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(string_contains(c.s, c.word), c.expected) << (c.s ? c.s : "(null)");
}

}  // namespace
