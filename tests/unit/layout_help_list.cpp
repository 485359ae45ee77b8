// The raw help entries: bodies of C string literals, with every line break
// written as backslash-n and the quotes of accepted values escaped.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "generator.h"
#include "globals.h"

namespace {

varnok_option *make_option(const char *long_opt, char short_opt, const char *desc, int type,
                           const char *default_value, AcceptedValues *values) {
  varnok_option *opt = nullptr;
  EXPECT_EQ(varnok_create_option(opt, long_opt, short_opt, desc, type, -1, 0, default_value,
                                 nullptr, nullptr, nullptr, values, 0, 0),
            0);
  return opt;
}

TEST(HelpEntries, AreLiteralBodies) {
  AcceptedValues *colors = new AcceptedValues;
  colors->insert("red");
  colors->insert("blue");
  varnok_options.push_back(
      make_option("color", 'c', "Paint with this color", ARG_STRING, "blue", colors));
  varnok_set_section("Later", nullptr);
  varnok_options.push_back(
      make_option("an-option-with-a-very-long-name", '-', "Long", ARG_INT, nullptr, nullptr));
  varnok_options.back()->details = strdup("Line one\nline two");

  CmdlineParserCreator generator("cmdline_parser", "args_info", nullptr, "cmdline", "h", "c", false,
                                 false, false, false, false, false, false, false, false, false,
                                 false, false, "", "", "", "", "");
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

  varnok_set_section(nullptr, nullptr);
  varnok_free();
}

}  // namespace
