// Temporary stand-ins until the description reader lands; removed then.
#include "checks.h"
#include "parser.h"

int yyparse(void) { return 0; }
bool check_dependencies() { return true; }
