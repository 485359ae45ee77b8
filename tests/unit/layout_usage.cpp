// The usage form of one option and the mode table of the usage text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gen_layout.h"
#include "generator.h"
#include "generator_fixture.h"
#include "globals.h"

namespace {

struct UsageCase {
  const char *name;
  const char *description;  // one option
  const char *expected;
};

// Tests are listed and reported by the case name, not the raw bytes.
void PrintTo(const UsageCase &c, std::ostream *os) { *os << c.name; }

class UsageFormTest : public GeneratorTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageFormTest, Writes) {
  const UsageCase &c = GetParam();
  GeneratorSettings s;
  s.no_help = s.no_version = true;
  ASSERT_TRUE(read_model(c.description, s));
  ASSERT_EQ(varnok_options.size(), 1u);
  std::ostringstream usage;
  usage << "prog";
  generate_option_usage_string(varnok_options.front(), usage);
  EXPECT_EQ(usage.str(), std::string("prog") + c.expected);
}

const UsageCase usage_cases[] = {
    {"RequiredWithLetter", R"(option "int-opt" i "d" int)", " -iINT|--int-opt=INT"},
    {"OptionalNoArgument", R"(option "help" h "d" optional)", " [-h|--help]"},
    {"RequiredNoArgumentNoLetter", R"(option "force" - "d")", " --force"},
    {"Flag", R"(option "verbose" v "d" flag off)", " [-v|--verbose]"},
    {"OptionalWithoutLetter", R"(option "out" - "d" string optional)", " [--out=STRING]"},
    {"TypeStrReplacesTypeName", R"(option "out" o "d" string typestr="FILE" optional)",
     " [-oFILE|--out=FILE]"},
    {"OptionalArgumentNotMarked", R"(option "level" u "d" longdouble optional argoptional)",
     " [-uLONGDOUBLE|--level=LONGDOUBLE]"},
    {"Enum", R"(option "color" - "d" enum values="red")", " --color=ENUM"},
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

using ModeTableTest = GeneratorTest;

// One table per generator, built from the settled model: modes by name,
// their options in list order, options outside modes left out.
TEST_F(ModeTableTest, ModesByNameOptionsInListOrder) {
  GeneratorSettings s;
  s.no_help = s.no_version = true;
  ASSERT_TRUE(read_model(R"(defmode "zeta"
defmode "alpha"
defmode "unused"
modeoption "a1" - "d" mode="zeta" optional
option "plain" - "d" optional
modeoption "b1" - "d" mode="alpha" optional
modeoption "a2" - "d" mode="zeta" optional
)",
                         s));
  std::vector<const varnok_option *> opts(varnok_options.begin(), varnok_options.end());
  ASSERT_EQ(opts.size(), 4u);

  GeneratorProbe probe(s);
  const ModeTable &table = probe.modes();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.begin()->first, "alpha");
  EXPECT_EQ(table.begin()->second, ModeTable::mapped_type({opts[2]}));
  EXPECT_EQ(table.at("zeta"), ModeTable::mapped_type({opts[0], opts[3]}));

  // A description read later gets a table of its own with its generator.
  reset_generator_test_state();
  ASSERT_TRUE(read_model("defmode \"n\"\nmodeoption \"z\" - \"x\" mode=\"n\" optional\n", s));
  GeneratorProbe later(s);
  ASSERT_EQ(later.modes().size(), 1u);
  EXPECT_EQ(later.modes().count("n"), 1u);
}

using UsageString = GeneratorTest;

// Without a package the usage text starts with the blank before the first
// option or before "[OPTIONS]...".
TEST_F(UsageString, WithoutPackage) {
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
}

// The mode table belongs to one description: after the model is reset, the
// next description's usage line shows its own modes (and reads no record of
// the first one).
TEST_F(UsageString, ModesOfTwoDescriptionsInOneProcess) {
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
}

}  // namespace
