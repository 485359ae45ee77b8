/* Description parser interface (token codes, YYSTYPE, YYLTYPE, yylex, yyparse, yyerror). */
#ifndef VARNOK_PARSER_H
#define VARNOK_PARSER_H

int yyparse(void);

#endif
