// Escaping of description texts that land in generated C literals and comments.
#include <gtest/gtest.h>

#include <string>

#include "generator_utils.h"

namespace {

struct Case {
  std::string in;
  std::string literal;
  std::string format;
};

TEST(GeneratorEscaping, LiteralAndFormatBodies) {
  const Case cases[] = {
      // already valid bodies pass unchanged
      {"plain text", "plain text", "plain text"},
      {"say \\\"hi\\\"", "say \\\"hi\\\"", "say \\\"hi\\\""},
      {"a\\nb\\tc\\\\", "a\\nb\\tc\\\\", "a\\nb\\tc\\\\"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
      // bare quotes and raw line breaks
      {"say \"hi\"", "say \\\"hi\\\"", "say \\\"hi\\\""},
      {"one\ntwo", "one\\ntwo", "one\\ntwo"},
      {"cr\r\n", "cr\\r\\n", "cr\\r\\n"},
      // an escaped backslash does not escape the quote after it
      {"x\\\\\"", "x\\\\\\\"", "x\\\\\\\""},
      // a lone backslash at the end or before a line break
      {"ends\\", "ends\\\\", "ends\\\\"},
      {"a\\\nb", "a\\\\\\nb", "a\\\\\\nb"},
      // a backslash that begins no C escape sequence stands for itself
      {"press \\x or \\q", "press \\\\x or \\\\q", "press \\\\x or \\\\q"},
      {"\\x41\\101\\0\\a\\?", "\\x41\\101\\0\\a\\?", "\\x41\\101\\0\\a\\?"},
      {"\\8\\xg", "\\\\8\\\\xg", "\\\\8\\\\xg"},
      {"\\u00e9\\U0001F600\\u0024", "\\u00e9\\U0001F600\\u0024", "\\u00e9\\U0001F600\\u0024"},
      // too short, or a character that such a name may not stand for
      {"\\u12 \\u0041 \\ud800 \\U00110000", "\\\\u12 \\\\u0041 \\\\ud800 \\\\U00110000",
       "\\\\u12 \\\\u0041 \\\\ud800 \\\\U00110000"},
      {"\\%s", "\\\\%s", "\\\\%%s"},
      // percent signs matter only in formats
      {"100%", "100%", "100%%"},
      {"%s", "%s", "%%s"},
      // trigraph openers
      {"what?\?!", "what?\\?!", "what?\\?!"},
      {"?\?/", "?\\?/", "?\\?/"},
      {"??? ", "??? ", "??? "},
      {"", "", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c_string_body(c.in), c.literal) << c.in;
    EXPECT_EQ(c_format_body(c.in), c.format) << c.in;
  }
}

TEST(GeneratorEscaping, CommentText) {
  const struct {
    const char *in;
    const char *out;
  } cases[] = {
      {"plain (text) * / ok", "plain (text) * / ok"},
      {"end */ here", "end * / here"},
      {"open /* here", "open / * here"},
      {"*/*", "* / *"},
      {"a\nb", "a\nb"},
      {"", ""},
      // no trigraph: "??/" before a line break would join the lines
      {"ask?\?/\nnext", "ask? ?/\nnext"},
      {"?\?=?\?(", "? ?=? ?("},
      {"?\?\?/", "?? ?/"},
      {"?? x ??", "?? x ??"},
  };
  for (const auto &c : cases) EXPECT_EQ(c_comment_text(c.in), c.out) << c.in;
}

}  // namespace
