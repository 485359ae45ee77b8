// The laid-out texts as the generated source file defines them: compiled
// with the system C compiler and printed, they must read as laid out, with
// the description's escapes kept and a quote from the command line escaped.
#include <string>
#include <vector>

#include "e2e/e2e_util.h"

namespace {

const char *const description = R"(
version "1"
purpose "Tab\there, quote \"q\""
versiontext "Version text\nsecond line"
description "This description is long enough that the layout has to break it once before the end."
defmode "m"
option "opt-first" o "optional first" optional
option "req" r "required" int
modeoption "mb" - "in m" mode="m"
)";

// The definition lines of the four texts, taken from the generated source.
std::string text_definitions(const std::string &source) {
  std::string lines;
  for (const char *name : {"_purpose = ", "_usage = ", "_versiontext = ", "_description = "}) {
    std::string::size_type at = source.find(std::string("const char *varnok_args_info") + name);
    if (at == std::string::npos) return "";
    lines += source.substr(at, source.find('\n', at) - at) + "\n";
  }
  return lines;
}

TEST(GeneratedTexts, CompileAndPrintAsLaidOut) {
  const std::string dir = e2e::fresh_dir("preview_generated_texts");
  e2e::Result gen = e2e::varnok(
      {"--long-help", "--no-help", "--no-version", "--set-package", "my\"pkg"}, description, dir);
  ASSERT_EQ(gen.status, 0) << gen.err;
  const std::string defs = text_definitions(e2e::read_file(dir + "/cmdline.c"));
  ASSERT_NE(defs, "");

  e2e::write_file(dir + "/texts.c", "#include <stdio.h>\n" + defs +
                                        "int main(void) {\n"
                                        "  printf(\"%s|%s|%s|%s\", varnok_args_info_purpose,\n"
                                        "         varnok_args_info_usage, "
                                        "varnok_args_info_versiontext,\n"
                                        "         varnok_args_info_description);\n"
                                        "  return 0;\n"
                                        "}\n");
  bool ok = false;
  EXPECT_EQ(e2e::compile_c(dir, {"texts.c"}, ok), "");
  ASSERT_TRUE(ok);

  e2e::Result run = e2e::run_shell("./prog", "", dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Tab\there, quote \"q\"|"
            "Usage: my\"pkg -rINT|--req=INT [-o|--opt-first]\n  or : my\"pkg --mb|"
            "Version text\nsecond line|"
            "This description is long enough that the layout has to break it once before the\n"
            "end.");
}

}  // namespace
