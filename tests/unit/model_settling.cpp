// The driver's settling steps on small option lists, and its preview output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver_steps.h"
#include "generator_fixture.h"
#include "globals.h"

namespace {

struct Described {
  const char *long_opt;
  // Zero stands for an option without a short letter.
  char short_opt;
  bool hidden;
  bool details;
};

// The options as a description, read into the model (nothing settled). The
// reader takes a described help or version option only under --no-help or
// --no-version; the settling step is then run with the flags of the case.
void describe(const std::vector<Described> &opts) {
  reset_generator_test_state();
  GeneratorSettings s;
  std::string text;
  for (const Described &d : opts) {
    // These flags serve the reading alone. In "described version keeps its name" the text is read
    // with no_version set, yet add_automatic_options is then called with false, and the described
    // option still prevents a second version.
    if (std::string(d.long_opt) == "help") s.no_help = true;
    if (std::string(d.long_opt) == "version") s.no_version = true;
    // Letter 'a' gives option "a" a "d" optional, and 0 gives option "a" - "d" optional. A zero
    // put in as a character would end the text at that point, since it is passed on through
    // c_str().
    text += std::string("option \"") + d.long_opt + "\" " +
            (d.short_opt ? std::string(1, d.short_opt) : "-") + " \"d\" optional";
    if (d.hidden) text += " hidden";
    if (d.details) text += " details=\"more\"";
    text += "\n";
  }
  ASSERT_TRUE(read_description(text.c_str(), s)) << text;
}

// The list as "name/letter" words, letter "-" for none.
std::string list_shape() {
  std::string s;
  // The words follow the list order, so the expected strings also check where the automatic
  // options go: in front of the described ones.
  for (const varnok_option *o : varnok_options) {
    if (!s.empty()) s += ' ';
    s += std::string(o->long_opt) + "/" + (o->short_opt ? std::string(1, o->short_opt) : "-");
  }
  return s;
}

struct AutoCase {
  const char *what;
  std::vector<Described> opts;
  // Passed to add_automatic_options in this order; they do not affect how describe() reads the
  // text.
  bool no_help, no_version, strict_hidden;
  const char *expected;
};

TEST(Settling, AutomaticOptions) {
  // A hidden option brings in full-help, and an option with details brings in detailed-help. Under
  // strict_hidden the rows get no full-help, and details count only on a visible option: a hidden
  // "a" beside a visible "b" with details gives detailed-help alone. A taken letter costs the
  // automatic option its letter but not its place, so "hold" with h leaves help/-. A taken name
  // keeps the automatic option out.
  const AutoCase cases[] = {
      {"nothing described", {}, false, false, false, "help/h version/V"},
      {"plain", {{"a", 'a', false, false}}, false, false, false, "help/h version/V a/a"},
      {"hidden option",
       {{"a", 0, true, false}},
       false,
       false,
       false,
       "help/h full-help/- version/V a/-"},
      {"hidden option with details",
       {{"a", 0, true, true}},
       false,
       false,
       false,
       "help/h detailed-help/- full-help/- version/V a/-"},
      {"strict hidden: hidden details do not count",
       {{"a", 0, true, true}},
       false,
       false,
       true,
       "help/h version/V a/-"},
      {"strict hidden: visible details count",
       {{"a", 0, true, false}, {"b", 0, false, true}},
       false,
       false,
       true,
       "help/h detailed-help/- version/V a/- b/-"},
      {"no-help drops all three help options",
       {{"a", 0, true, true}},
       true,
       false,
       false,
       "version/V a/-"},
      {"no-version", {}, false, true, false, "help/h"},
      {"letters taken",
       {{"hold", 'h', false, false}, {"verbose", 'V', false, false}},
       false,
       false,
       false,
       "help/- version/- hold/h verbose/V"},
      {"names taken with no-help and no-version",
       {{"help", 'x', false, false}, {"version", 'y', false, false}},
       true,
       true,
       false,
       "help/x version/y"},
      {"described version keeps its name",
       {{"version", 0, false, false}},
       false,
       false,
       false,
       "help/h version/-"},
      {"described full-help and detailed-help",
       {{"full-help", 0, true, true}, {"detailed-help", 'd', false, false}},
       false,
       false,
       false,
       "help/h version/V full-help/- detailed-help/d"},
      {"letter taken before the name: no second version",
       {{"verbose", 'V', false, false}, {"version", 0, false, false}},
       false,
       false,
       false,
       "help/h verbose/V version/-"},
  };
  for (const AutoCase &c : cases) {
    // Rebuilds the list for each row, because the settling step adds its options to the global
    // list itself.
    describe(c.opts);
    add_automatic_options(c.no_help, c.no_version, c.strict_hidden);
    EXPECT_EQ(list_shape(), c.expected) << c.what;
  }
  varnok_reset_model();
}

TEST(Settling, AutomaticOptionsAreOptionalAndInTheLastSectionDescription) {
  describe({{"a", 'a', false, false}});
  // The section is set after "a" was read and closed again before the options are added. The
  // automatic options must then have no section name but still carry the description of that last
  // section.
  varnok_set_section("Last", "last section");
  close_section();
  add_automatic_options(false, false, false);
  const varnok_option *help = varnok_options.front();
  EXPECT_STREQ(help->desc, "Print help and exit");
  EXPECT_EQ(help->required, 0);
  EXPECT_TRUE(help->required_set);
  EXPECT_EQ(help->type, ARG_NO);
  EXPECT_EQ(help->section, nullptr);
  ASSERT_NE(help->section_desc, nullptr);
  EXPECT_STREQ(help->section_desc, "last section");
  // Version is second here because "a" is neither hidden nor detailed, so no full-help or
  // detailed-help stands between it and help.
  EXPECT_STREQ((*std::next(varnok_options.begin()))->desc, "Print version and exit");
  varnok_reset_model();
}

TEST(Settling, TrailingTextGoesToTheLastOption) {
  describe({{"a", 'a', false, false}, {"b", 'b', false, false}});
  // Text already on the option is replaced and not joined: the result is "end\n", without "old".
  varnok_options.back()->text_after = strdup("old");
  varnok_set_text("end\n");
  attach_trailing_text();
  EXPECT_STREQ(varnok_options.back()->text_after, "end\n");
  // Once handed over, the text is no longer pending, so the same text cannot be attached a second
  // time.
  EXPECT_EQ(current_text, nullptr);

  // Without described options the first automatic option created takes it.
  describe({});
  varnok_set_text("tail");
  // This has to come before attach_trailing_text(), which needs an option to attach to. The list
  // is then help, version, so back() is version.
  add_automatic_options(false, false, false);
  attach_trailing_text();
  EXPECT_STREQ(varnok_options.back()->long_opt, "version");
  EXPECT_STREQ(varnok_options.back()->text_after, "tail");
  EXPECT_EQ(varnok_options.front()->text_after, nullptr);

  // With an empty list the text stays pending.
  describe({});
  varnok_set_text("kept");
  attach_trailing_text();
  EXPECT_STREQ(current_text, "kept");
  varnok_reset_model();
}

TEST(Settling, OverridesReplacePackageAndVersion) {
  varnok_reset_model();
  // The define functions take a plain char pointer, hence the cast on the literal.
  varnok_define_package(const_cast<char *>("pkg"));
  varnok_define_version(const_cast<char *>("1"));
  // A null argument leaves that value as it is, so each of the two calls changes one value and
  // must keep the other.
  override_package_and_version("other", nullptr);
  EXPECT_STREQ(varnok_package, "other");
  EXPECT_STREQ(varnok_version, "1");
  override_package_and_version(nullptr, "2.0");
  EXPECT_STREQ(varnok_package, "other");
  EXPECT_STREQ(varnok_version, "2.0");
  // The version set by the override is heap memory. It is freed here and the pointer cleared
  // before the reset, so that the reset does not meet a freed pointer.
  free(varnok_version);
  varnok_version = nullptr;
  varnok_reset_model();
}

TEST(Driver, JoinCommandLine) {
  // These are arrays and not literals because argv holds pointers to writable characters.
  char prog[] = "varnok", a1[] = "-i", a2[] = "x y.vnk";
  char *argv[] = {prog, a1, a2, nullptr};
  // Each argument is followed by a blank, the last one too, and an argument with a blank inside
  // gets no quotes. With a third argument, that text comes last and no blank follows it. The count
  // decides how much of argv is used: with 1, "-i" is left out.
  EXPECT_EQ(join_command_line(3, argv, nullptr), "varnok -i x y.vnk ");
  EXPECT_EQ(join_command_line(1, argv, "--no-help -l"), "varnok --no-help -l");
}

TEST(Driver, OutputFormattedString) {
  // Backslash-n becomes a line break and an escaped quote loses its backslash. Other backslashes
  // stay, as in backslash-t or a lone one at the end. One newline is added after the text in every
  // case, so the empty text prints just that.
  const std::pair<const char *, const char *> cases[] = {
      {"", "\n"},
      {"a\\nb", "a\nb\n"},
      {"say \\\"hi\\\"", "say \"hi\"\n"},
      {"x\\\\ny", "x\\\ny\n"},  // backslash, then backslash-n
      {"tab\\t", "tab\\t\n"},
      {"end\\", "end\\\n"},
      {"real\nbreak", "real\nbreak\n"},
  };
  for (const auto &c : cases) {
    // The capture is started and collected once per row, so each comparison sees the output of a
    // single call.
    testing::internal::CaptureStdout();
    output_formatted_string(c.first);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.second) << c.first;
  }
}

}  // namespace
