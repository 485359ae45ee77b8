// Scanner: tokens of tricky sequences, and the line, column and line text
// that error reports print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "globals.h"
#include "parser.h"

namespace {

// Turns the token just read into a word. It must run once per token and before the next yylex(),
// because yylval and yytext hold the latest token only.
std::string show(int t) {
  switch (t) {
    case TOK_STRING: {
      // The token's text is heap memory handed to the caller, so it is copied and then freed here.
      std::string s = "STR[" + std::string(yylval.str) + "]";
      std::free(yylval.str);
      return s;
    }
    case TOK_SIZE: {
      std::string s = "SIZE[" + std::string(yylval.str) + "]";
      std::free(yylval.str);
      return s;
    }
    case TOK_CHAR:
      return std::string(1, yylval.chr);
    case TOK_ARGTYPE:
      return "TYPE" + std::to_string(yylval.argtype);
    case TOK_INVALID:
      return "BAD[" + std::string(yytext) + "]";
    case TOK_YES:
      return "YES";
    case TOK_NO:
      return "NO";
    case TOK_ON:
      return "ON";
    case TOK_OFF:
      return "OFF";
    case TOK_FLAG:
      return "FLAG";
    case TOK_OPTION:
      return "OPTION";
    case TOK_GROUPOPTION:
      return "GROUPOPTION";
    case TOK_MODEOPTION:
      return "MODEOPTION";
    case TOK_GROUP:
      return "GROUP";
    case TOK_GROUPDESC:
      return "GROUPDESC";
    case TOK_MODEDESC:
      return "MODEDESC";
    case TOK_SECTIONDESC:
      return "SECTIONDESC";
    case TOK_VERSION:
      return "VERSION";
    case TOK_VERSIONTEXT:
      return "VERSIONTEXT";
    case TOK_MULTIPLE:
      return "MULTIPLE";
    case TOK_ARGOPTIONAL:
      return "ARGOPTIONAL";
    case TOK_DESCRIPTION:
      return "DESCRIPTION";
    case TOK_DETAILS:
      return "DETAILS";
    case TOK_DEFAULT:
      return "DEFAULT";
    case TOK_DEPENDON:
      return "DEPENDON";
    case '=':
    case ',':
    case '(':
    case ')':
    case '-':
      return std::string("'") + static_cast<char>(t) + "'";
    // A token without a name above shows up as its number, so it fails the comparison visibly
    // instead of vanishing.
    default:
      return "#" + std::to_string(t);
  }
}

void start(const std::string &text) {
  static std::string kept;  // the scanner reads it in place
  kept = text;
  varnok_reader_reset();
  varnok_scan_memory(kept.data(), kept.size());
}

std::string scan_all(const std::string &text) {
  start(text);
  std::string out;
  // Token 0 is the end of the input and adds no word. A string that is never closed produces no
  // token, which is why such rows expect an empty result.
  for (int t = yylex(); t != 0; t = yylex()) out += (out.empty() ? "" : " ") + show(t);
  return out;
}

struct TokenCase {
  const char *input;
  const char *tokens;
};

// Keywords need no blank between them: "flagoff" is FLAG OFF, and "verbose", which is no keyword,
// falls into single letters. Inside parentheses digits join into a SIZE and blanks are invalid;
// outside, 7 is a single character. In strings backslash-n becomes a line break, while an escaped
// quote keeps its backslash. A backslash, blanks and a line break vanish together, but the blanks
// that begin the next line stay.
const TokenCase token_cases[] = {
    {"flagoff", "FLAG OFF"},
    {"optionx", "OPTION x"},
    {"optional", "NO"},
    {"required yes no", "YES YES NO"},
    {"longlong longdouble long", "TYPE9 TYPE8 TYPE5"},
    {"stringx", "TYPE2 x"},
    {"enum int short float double", "TYPE10 TYPE3 TYPE4 TYPE6 TYPE7"},
    {"verbose", "v e r b o s e"},
    {"groupoption group groupdesc", "GROUPOPTION GROUP GROUPDESC"},
    {"modeoption modedesc sectiondesc", "MODEOPTION MODEDESC SECTIONDESC"},
    {"versiontext version", "VERSIONTEXT VERSION"},
    {"onoff", "ON OFF"},
    {"details description default dependon", "DETAILS DESCRIPTION DEFAULT DEPENDON"},
    {"Flag", "F l a g"},
    {"- ? 7 Z", "- ? 7 Z"},
    {"=,", "'=' ','"},
    {"@", "BAD[@]"},
    {"multiple(1-3)", "MULTIPLE '(' SIZE[1] '-' SIZE[3] ')'"},
    {"multiple(007-)", "MULTIPLE '(' SIZE[007] '-' ')'"},
    {"(-12)x", "'(' '-' SIZE[12] ')' x"},
    {"multiple(1 - 3)", "MULTIPLE '(' SIZE[1] BAD[ ] '-' BAD[ ] SIZE[3] ')'"},
    {"(1\t)", "'(' SIZE[1] BAD[\t] ')'"},
    {"(a)", "'(' BAD[a] ')'"},
    {"(2#c\n-)", "'(' SIZE[2] '-' ')'"},
    {"\"a\\\"b\"", "STR[a\\\"b]"},
    {"\"x\\ny\"", "STR[x\ny]"},
    {"\"\\\\n\"", "STR[\\\\n]"},
    {"\"a\\\\\"b\"", "STR[a\\\\\"b]"},
    {"\"a\\qb\\\"", ""},
    {"\"ab\\   \n  cd\"", "STR[ab  cd]"},
    {"\"ab\\\n\"", "STR[ab]"},
    {"\"a\\ \t\nb\"", "STR[a\\ \t\nb]"},
    {"\"a\\\r\nb\"", "STR[a\\\r\nb]"},
    {"\"line1\nline2\"", "STR[line1\nline2]"},
    {"\"#no comment\"", "STR[#no comment]"},
    {"\"open", ""},
    {"# comment flag\nflag # x\r\n\ton", "FLAG ON"},
    {"\"\"", "STR[]"},
};

TEST(ReaderScanner, Tokens) {
  for (const TokenCase &c : token_cases) EXPECT_EQ(scan_all(c.input), c.tokens) << c.input;
}

struct PositionCase {
  const char *input;
  int tokens;  // tokens to read before looking
  int line;
  int column;
  const char *line_text;
  const char *text;  // yytext
};

// The column is that of the last character read, and a tab adds eight: two blanks, a tab and
// "option" give 2 + 8 + 6 = 16. In a string, backslash-n and a double backslash count as one
// column, an escaped quote as two. The line text is filled at a line break outside a string, so it
// is empty on the first line and after a break inside a string.
const PositionCase position_cases[] = {
    {"option", 1, 1, 6, "", "option"},
    {"x\n  \toption", 2, 2, 16, "  \toption", "option"},
    {"x\n\t\tab", 2, 2, 17, "\t\tab", "a"},
    {"x\nab @", 4, 2, 3, "ab @", "@"},
    {"x\n\"a\"", 2, 2, 3, "\"a\"", "\""},
    {"x\n\"\\\\n\"", 2, 2, 4, "\"\\\\n\"", "\""},
    {"x\n\"\\n\"", 2, 2, 3, "\"\\n\"", "\""},
    {"x\n\"a\\\"b\"", 2, 2, 6, "\"a\\\"b\"", "\""},
    {"x\n\"a\nbc\" y", 2, 3, 3, "", "\""},
    {"x\n\"a\nbc\" y", 3, 3, 5, "", "y"},
    {"x\n\"a\\  \nbc\"", 2, 3, 3, "", "\""},
    {"x\n\"a\nb\"\nyes", 3, 4, 3, "yes", "yes"},
    {"x # c\n", 2, 2, 0, "", ""},
    {"x\r\ny", 2, 2, 1, "y", "y"},
    {"x\n(1 2)", 4, 2, 2, "(1 2)", " "},
};

TEST(ReaderScanner, Positions) {
  for (const PositionCase &c : position_cases) {
    start(c.input);
    // show() is called for its side effect of freeing string tokens; the word it builds is not
    // needed.
    for (int i = 0; i < c.tokens; ++i) show(yylex());
    EXPECT_EQ(varnok_count_line, c.line) << c.input;
    EXPECT_EQ(tokenpos, c.column) << c.input;
    EXPECT_STREQ(linebuf, c.line_text) << c.input;
    EXPECT_STREQ(yytext, c.text) << c.input;
  }
}

TEST(ReaderScanner, LongLineKeepsItsFirst1023Characters) {
  // "kkk..." is no keyword, so each of the 2000 letters is a token of its own.
  std::string line(2000, 'k');
  start("x\n" + line + "\nyes");
  yylex();
  // The second token is the first k. Reading it crosses the line break, which is when the line
  // text is taken.
  yylex();
  EXPECT_EQ(std::string(linebuf), line.substr(0, 1023));
  // Starts at 1 because one k has been read. The 1023 limit cuts the copied line text but not the
  // tokens, so all the remaining letters still arrive before "yes".
  for (int i = 1; i < 2000; ++i) yylex();
  EXPECT_EQ(yylex(), TOK_YES);
  EXPECT_STREQ(linebuf, "yes");
}

TEST(ReaderScanner, OptionKeywordsMarkTheirLine) {
  start("\n\noption\n modeoption groupoption");
  EXPECT_EQ(yylex(), TOK_OPTION);
  EXPECT_EQ(yylloc.first_line, 3);
  EXPECT_EQ(yylex(), TOK_MODEOPTION);
  EXPECT_EQ(yylloc.first_line, 4);
  EXPECT_EQ(yylex(), TOK_GROUPOPTION);
  EXPECT_EQ(yylloc.first_line, 4);
}

TEST(ReaderScanner, EndOfInputRepeatsAndClearsTheText) {
  start("yes");
  EXPECT_EQ(yylex(), TOK_YES);
  // Asking again after the end is allowed and gives 0 each time.
  EXPECT_EQ(yylex(), 0);
  EXPECT_STREQ(yytext, "");
  EXPECT_EQ(yylex(), 0);
}

TEST(ReaderScanner, ResetForgetsAnOpenStringAndRange) {
  // The first text ends inside a string and the second inside a range. Carried over, the string
  // would swallow "(1", and the range would make the letters of "flag" invalid tokens.
  EXPECT_EQ(scan_all("\"open"), "");
  EXPECT_EQ(scan_all("(1"), "'(' SIZE[1]");
  EXPECT_EQ(scan_all("flag"), "FLAG");
  EXPECT_EQ(varnok_count_line, 1);
}

}  // namespace
