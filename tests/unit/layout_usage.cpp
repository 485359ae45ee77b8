// The usage form of one option and the mode table of the usage text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen_layout.h"
#include "generator.h"
#include "generator_fixture.h"
#include "globals.h"

namespace {

struct UsageCase {
  const char *name;
  char short_opt;
  const char *long_opt;
  int type;
  int required;
  const char *type_str;
  bool arg_is_optional;
  const char *expected;
};

// Tests are listed and reported by the case name, not the raw bytes.
void PrintTo(const UsageCase &c, std::ostream *os) { *os << c.name; }

class UsageFormTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageFormTest, Writes) {
  const UsageCase &c = GetParam();
  varnok_option opt;
  opt.short_opt = c.short_opt;
  opt.long_opt = const_cast<char *>(c.long_opt);
  opt.type = c.type;
  opt.required = c.required;
  opt.type_str = const_cast<char *>(c.type_str);
  opt.arg_is_optional = c.arg_is_optional;
  std::ostringstream usage;
  usage << "prog";
  generate_option_usage_string(&opt, usage);
  EXPECT_EQ(usage.str(), std::string("prog") + c.expected);
}

const UsageCase usage_cases[] = {
    {"RequiredWithLetter", 'i', "int-opt", ARG_INT, 1, nullptr, false, " -iINT|--int-opt=INT"},
    {"OptionalNoArgument", 'h', "help", ARG_NO, 0, nullptr, false, " [-h|--help]"},
    {"RequiredNoArgumentNoLetter", 0, "force", ARG_NO, 1, nullptr, false, " --force"},
    {"Flag", 'v', "verbose", ARG_FLAG, 0, nullptr, false, " [-v|--verbose]"},
    {"OptionalWithoutLetter", 0, "out", ARG_STRING, 0, nullptr, false, " [--out=STRING]"},
    {"TypeStrReplacesTypeName", 'o', "out", ARG_STRING, 0, "FILE", false, " [-oFILE|--out=FILE]"},
    {"OptionalArgumentNotMarked", 'u', "level", ARG_LONGDOUBLE, 0, nullptr, true,
     " [-uLONGDOUBLE|--level=LONGDOUBLE]"},
    {"Enum", 0, "color", ARG_ENUM, 1, nullptr, false, " --color=ENUM"},
};

INSTANTIATE_TEST_SUITE_P(Layout, UsageFormTest, ::testing::ValuesIn(usage_cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(UsageFormDeathTest, UnknownTypeIsABug) {
  varnok_option opt;
  opt.long_opt = const_cast<char *>("bad");
  opt.type = ARG_ENUM + 1;
  std::ostringstream usage;
  EXPECT_DEATH(generate_option_usage_string(&opt, usage), "varnok: bug found in .*:[0-9]+!!");
}

TEST(ModeOptMap, ModesByNameOptionsInListOrder) {
  varnok_option a1, plain, b1, a2;
  a1.mode_value = const_cast<char *>("zeta");
  b1.mode_value = const_cast<char *>("alpha");
  a2.mode_value = const_cast<char *>("zeta");
  varnok_options = {&a1, &plain, &b1, &a2};

  const ModeOptMap &table = getModeOptMap();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.begin()->first, "alpha");
  EXPECT_EQ(table.begin()->second, ModeOptList({&b1}));
  EXPECT_EQ(table.at("zeta"), ModeOptList({&a1, &a2}));

  // Filled once: later changes to the list are not seen.
  varnok_options.clear();
  EXPECT_EQ(&getModeOptMap(), &table);
  EXPECT_EQ(getModeOptMap().size(), 2u);
}

// Without a package the usage text starts with the blank before the first
// option or before "[OPTIONS]...".
TEST(UsageString, WithoutPackage) {
  const struct {
    bool long_help;
    const char *unamed;
    const char *expected;
  } cases[] = {
      {false, nullptr, " [OPTIONS]..."},
      {false, "FILES", " [OPTIONS]... [FILES]..."},
      {true, nullptr, " -rINT|--req=INT [-h|--help]"},
      {true, "SRC", " -rINT|--req=INT [-h|--help] [SRC]..."},
  };
  GeneratorSettings s;
  s.no_version = true;
  ASSERT_TRUE(read_model(R"(option "req" r "Req" int)", s));
  for (const auto &c : cases) {
    s.long_help = c.long_help;
    s.unamed_opts = c.unamed;
    EXPECT_EQ(GeneratorProbe(s).generate_usage_string(), c.expected)
        << c.long_help << " " << (c.unamed ? c.unamed : "-");
  }
  reset_generator_test_state();
}

// The mode table belongs to one description: after the model is reset, the
// next description's usage line shows its own modes (and reads no record of
// the first one).
TEST(UsageString, ModesOfTwoDescriptionsInOneProcess) {
  GeneratorSettings s;
  s.long_help = true;
  s.no_help = s.no_version = true;
  const char *const first = R"(package "p"
defmode "m1"
modeoption "aa" a "A" mode="m1" optional
modeoption "bb" - "B" mode="m1" int
)";
  const char *const second = R"(package "q"
defmode "other"
modeoption "cc" c "C" mode="other" optional
)";
  ASSERT_TRUE(read_model(first, s));
  EXPECT_EQ(GeneratorProbe(s).generate_usage_string(), "p\\n  or : p --bb=INT [-a|--aa]");
  reset_generator_test_state();
  ASSERT_TRUE(read_model(second, s));
  EXPECT_EQ(GeneratorProbe(s).generate_usage_string(), "q\\n  or : q [-c|--cc]");
  reset_generator_test_state();
}

}  // namespace
