/* Description reader interface: token codes, semantic values, locations, the
   scanner and parser entry points and the two error printers. */
#ifndef VARNOK_PARSER_H
#define VARNOK_PARSER_H

#include <cstddef>

class AcceptedValues;
struct varnok_option;

/* Token codes returned by yylex; 0 is the end of input, single characters
   ('=', ',', '(', '-', ')') are returned as their own codes. */
enum yytokentype {
  TOK_PACKAGE = 258,
  TOK_VERSION = 259,
  TOK_OPTION = 260,
  TOK_DEFGROUP = 261,
  TOK_GROUPOPTION = 262,
  TOK_DEFMODE = 263,
  TOK_MODEOPTION = 264,
  TOK_YES = 265,
  TOK_NO = 266,
  TOK_ON = 267,
  TOK_OFF = 268,
  TOK_FLAG = 269,
  TOK_PURPOSE = 270,
  TOK_DESCRIPTION = 271,
  TOK_USAGE = 272,
  TOK_DEFAULT = 273,
  TOK_GROUP = 274,
  TOK_GROUPDESC = 275,
  TOK_MODE = 276,
  TOK_MODEDESC = 277,
  TOK_MULTIPLE = 278,
  TOK_ARGOPTIONAL = 279,
  TOK_TYPESTR = 280,
  TOK_SECTION = 281,
  TOK_DETAILS = 282,
  TOK_SECTIONDESC = 283,
  TOK_TEXT = 284,
  TOK_VERSIONTEXT = 285,
  TOK_ARGS = 286,
  TOK_VALUES = 287,
  TOK_HIDDEN = 288,
  TOK_DEPENDON = 289,
  TOK_STRING = 290,
  TOK_CHAR = 291,
  TOK_ARGTYPE = 292,
  TOK_SIZE = 293,
  TOK_INVALID = 1000, /* a character that starts no token */
  TOK_NUL = 1001      /* a NUL byte, inside or outside a string */
};

/* Occurrence bounds of a repeatable option, as decimal texts ("0": none). */
struct multiple_size {
  char *min;
  char *max;
  multiple_size(const char *a = "0", const char *b = "0");
};

union YYSTYPE {
  char *str;   /* TOK_STRING, TOK_SIZE: heap copy owned by the receiver */
  char chr;    /* TOK_CHAR */
  int argtype; /* TOK_ARGTYPE */
  int boolean;
  AcceptedValues *ValueList;
  struct varnok_option *varnok_option;
  struct multiple_size *multiple_size;
};

struct YYLTYPE {
  int first_line;
  int first_column;
  int last_line;
  int last_column;
};

extern YYSTYPE yylval;
extern YYLTYPE yylloc;
/* Text matched by the last scanner rule (empty at the end of input). */
extern char *yytext;
/* Column after the last token of the current line (a tab counts 8). */
extern int tokenpos;
/* Text of the current source line, at most 1023 characters. */
extern char linebuf[1024];

/* Set to 1 by the first statement of each kind of model text. */
extern int varnok_package_given;
extern int varnok_version_given;
extern int varnok_purpose_given;
extern int varnok_description_given;
extern int varnok_usage_given;
extern int varnok_versiontext_given;

int yylex(void);
int yyparse(void);

/* Error about the current place: message, token, then the line and a caret. */
void yyerror(const char *s);
/* Error about a statement that began on `line`: the message, then, when
   `source` is not empty, that line's text and a caret after `column` blanks. */
void yyerror_at(int line, const char *source, int column, const char *s);
/* Error about an option: its file and line, then the message. */
void yyerror(varnok_option *opt, const char *s);

/* Read the description from memory instead of standard input (until the
   next reset). The text is not copied and must outlive the scan. */
void varnok_scan_memory(const char *data, size_t len);
/* Put the scanner and the parser back to their starting state: line 1,
   empty line text, normal state, standard input, no statement seen. The
   option model itself is not touched. */
void varnok_reader_reset(void);
/* The parser's part of varnok_reader_reset. */
void varnok_parser_reset(void);

#endif
