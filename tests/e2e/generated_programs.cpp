// Generated parsers built in every compiler mode and run on tables of
// command lines (see program_harness.h).
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

const char *const plain = R"(package "demo"
version "0.9"
purpose "Counts things"
option "count" c "How many" int optional
option "name" - "Who" string
option "quiet" q "Say less" flag off
)";

TEST(GeneratedPrograms, PlainSourceIsATranslationUnit) {
  e2e::Program program = {"plain_opening", plain, {}, "", true};
  e2e::check_program(program, {});
  program.name = "plain_opening_variants";
  program.flags = {"--include-getopt", "--conf-parser", "--string-parser", "--unamed-opts"};
  e2e::check_program(program, {});
}

// A main that prints the texts the opening defines, one per line.
const std::string print_texts =
    "#include <stdio.h>\n"
    "#include \"cmdline.h\"\n"
    "extern const char *varnok_args_info_versiontext;\n"
    "int main(int argc, char **argv)\n"
    "{\n"
    "  (void) argv;\n"
    "  printf(\"%s\\n%s\\n%s\\n%s\\n\", varnok_args_info_purpose, varnok_args_info_usage,\n"
    "         varnok_args_info_versiontext, varnok_args_info_description);\n"
    "  return argc - 1;\n"
    "}\n";

TEST(GeneratedPrograms, OpeningTextsPrintAsLaidOut) {
  e2e::Program program = {"opening_texts", plain, {"--long-help", "--no-help"}, print_texts};
  const std::string texts =
      "Counts things\n"
      "Usage: demo --name=STRING [-V|--version] [-cINT|--count=INT] [-q|--quiet]\n"
      "\n"
      "\n";
  e2e::check_program(program, {
                                  {"no arguments", {}, 0, texts, ""},
                                  {"two arguments", {"a", "b"}, 2, texts, ""},
                              });
}

}  // namespace
