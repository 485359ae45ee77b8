// The raw help entries: bodies of C string literals, with every line break
// written as backslash-n and the quotes of accepted values escaped.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "generator.h"
#include "generator_fixture.h"
#include "globals.h"

namespace {

class HelpEntries : public GeneratorTest {};

TEST_F(HelpEntries, AreLiteralBodies) {
  GeneratorSettings s;
  s.no_help = s.no_version = true;
  ASSERT_TRUE(read_model(R"(
option "color" c "Paint with this color" string values="red","blue" default="blue" optional
section "Later"
option "an-option-with-a-very-long-name" - "Long" int optional details="Line one
line two"
)",
                         s));
  GeneratorProbe generator(s);
  std::unique_ptr<OptionHelpList> entries(generator.generate_help_option_list(false, true));
  const OptionHelpList expected = {
      // Each escaped quote counts two columns: "values=" no longer fits.
      "  -c, --color=STRING            Paint with this color  (possible\\n" + std::string(34, ' ') +
          "values=\\\"red\\\", \\\"blue\\\" default=`blue')",
      "\\nLater:",
      "      --an-option-with-a-very-long-name=INT\\n" + std::string(32, ' ') + "Long",
      "  Line one\\n  line two",
  };
  EXPECT_EQ(*entries, expected);
}

}  // namespace
