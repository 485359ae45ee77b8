// Naming helpers: identifiers and file names built from description names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "generator_utils.h"

namespace {

struct Case {
  const char *in;
  const char *out;
};

std::string canon_names(const char *s) {
  // The result is heap memory owned by the caller, so it is copied into a string before it is
  // freed. The other helpers are compared directly and need no such wrapper.
  char *r = canonize_names(s);
  std::string res = r;
  std::free(r);
  return res;
}

TEST(NamingHelpers, CanonizeNamesKeepsBlanks) {
  // Dots, dashes and slashes become underscores; a blank stays a blank.
  const Case cases[] = {
      {"my-parser.x", "my_parser_x"}, {"a/b", "a_b"}, {"my group", "my group"}, {"", ""},
      {"plain_name", "plain_name"},
  };
  for (const auto &c : cases) EXPECT_EQ(canon_names(c.in), c.out) << c.in;
}

TEST(NamingHelpers, CanonizeNameAlsoTurnsBlanks) {
  // Here "a.b-c/d e" turns into "a_b_c_d_e", blank included, while a plus sign is left alone.
  const Case cases[] = {
      {"my group", "my_group"},
      {"a.b-c/d e", "a_b_c_d_e"},
      {"x+y", "x+y"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(canonize_name(c.in), c.out) << c.in;
}

TEST(NamingHelpers, CanonizeEnum) {
  // Each sign is replaced wherever it stands, so "+-" gives PLUS_ followed by MINUS_. Dots and
  // blanks are kept.
  const Case cases[] = {
      {"-1", "MINUS_1"}, {"+x", "PLUS_x"},      {"a-b", "aMINUS_b"},
      {"1.5", "1.5"},    {"+-", "PLUS_MINUS_"}, {"a b", "a b"},
  };
  for (const auto &c : cases) EXPECT_EQ(canonize_enum(c.in), c.out) << c.in;
}

TEST(NamingHelpers, StripPath) {
  // The cut is after the last slash if there is one, and a backslash behind it stays: "a/b\c"
  // gives "b\c". Without a slash the backslash separates, so "a\b" gives "b".
  const Case cases[] = {
      {"dir/", ""},
      {"a\\b/c", "c"},
      {"a/b\\c", "b\\c"},
      {"a\\b", "b"},
      {"gen/cmd-line", "cmd-line"},
      {"cmdline", "cmdline"},
  };
  for (const auto &c : cases) EXPECT_EQ(strip_path(c.in), c.out) << c.in;
}

TEST(NamingHelpers, ToUpperChangesLettersOnly) {
  EXPECT_EQ(to_upper("cmd.line-2"), "CMD.LINE-2");
  EXPECT_EQ(to_upper("my_Parser"), "MY_PARSER");
}

TEST(NamingHelpers, FromValueToEnum) {
  // The dash in the value is spelled out as in canonize_enum, giving "dark" + "MINUS_" + "red"
  // behind "color_arg_".
  EXPECT_EQ(from_value_to_enum("color", "dark-red"), "color_arg_darkMINUS_red");
  EXPECT_EQ(from_value_to_enum("x", "v"), "x_arg_v");
}

TEST(NamingHelpers, IdentifierTest) {
  // Keywords of C and C++ are refused as whole words only, so "and" fails but "andy" passes.
  // Letters outside ASCII fail as well.
  const struct {
    const char *name;
    bool ok;
  } cases[] = {
      {"cmdline_parser", true}, {"_p2", true},      {"my parser", false},
      {"2nd", false},           {"", false},        {"a+b", false},
      {"int", false},           {"class", false},   {"p\xc3\xa9", false},
      {"and", false},           {"nullptr", false}, {"wchar_t", false},
      {"constexpr", false},     {"_Bool", false},   {"andy", true},
  };
  for (const auto &c : cases) EXPECT_EQ(is_c_identifier(c.name), c.ok) << c.name;
}

TEST(NamingHelpers, ToCIdentifier) {
  // A blank becomes an underscore, and a leading digit gets one put in front.
  EXPECT_EQ(to_c_identifier("CMD LINE"), "CMD_LINE");
  EXPECT_EQ(to_c_identifier("2CMD"), "_2CMD");
  EXPECT_EQ(to_c_identifier("CMDLINE"), "CMDLINE");
}

}  // namespace
