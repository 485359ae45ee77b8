// Parser: what each statement and option part leaves in the option model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "checks.h"
#include "globals.h"
#include "parser.h"

namespace {

class ReaderParser : public testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a test that stops early does not leave its options to the
  // next one.
  void TearDown() override { varnok_reset_model(); }
};

// Parses `text` into an empty model; returns yyparse's result.
int parse(const std::string &text) {
  // Static because the scanner reads the text in place: the buffer has to outlive this call.
  static std::string kept;
  varnok_reset_model();
  kept = text;
  // The reader is reset before it gets the new buffer, so a string or range left open by an
  // earlier text that failed does not affect this one.
  varnok_reader_reset();
  varnok_scan_memory(kept.data(), kept.size());
  // Several tests parse faulty text on purpose. Their messages are caught and dropped; only the
  // result code counts.
  testing::internal::CaptureStderr();
  int r = yyparse();
  testing::internal::GetCapturedStderr();
  return r;
}

// The pointer belongs to the model and is good until the next parse(), which resets the model
// first.
const varnok_option *option(const char *long_name) {
  for (const varnok_option *o : varnok_options)
    if (std::string(o->long_opt) == long_name) return o;
  return nullptr;
}

// Makes a null field comparable and printable, and keeps it apart from an empty one: null gives
// "(null)", "" stays "".
std::string str(const char *s) { return s ? s : "(null)"; }

struct RangeCase {
  const char *part;
  const char *min;
  const char *max;
};

TEST_F(ReaderParser, OccurrenceBounds) {
  // The bounds are kept as text, with "0" for a side that is not given: (-3) is 0 to 3 and (2-) is
  // 2 to 0. Leading zeros are dropped, so 000-0042 gives 0 and 42. A later bare "multiple" sets
  // both sides back to "0".
  const RangeCase cases[] = {
      {"multiple", "0", "0"},
      {"multiple(2)", "2", "2"},
      {"multiple(-3)", "0", "3"},
      {"multiple(2-)", "2", "0"},
      {"multiple(1-3)", "1", "3"},
      {"multiple(010)", "10", "10"},
      {"multiple(000-0042)", "0", "42"},
      {"multiple(1) multiple", "0", "0"},
      {"multiple(4294967295)", "4294967295", "4294967295"},
  };
  for (const RangeCase &c : cases) {
    ASSERT_EQ(parse(std::string("option \"a\" a \"d\" int ") + c.part), 0) << c.part;
    const varnok_option *o = option("a");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->multiple);
    EXPECT_EQ(str(o->multiple_min), c.min) << c.part;
    EXPECT_EQ(str(o->multiple_max), c.max) << c.part;
  }
}

TEST_F(ReaderParser, LaterPartsReplaceEarlierOnes) {
  ASSERT_EQ(parse("option \"a\" - \"d\" default=\"a\" values=\"a\",\"b\" default = \"c\"\n"
                  "  values=\"c\" typestr=\"X\" typestr=\"Y\" optional required"),
            0);
  const varnok_option *o = option("a");
  ASSERT_NE(o, nullptr);
  // The dash in place of a letter is stored as zero.
  EXPECT_EQ(o->short_opt, 0);
  EXPECT_EQ(str(o->default_string), "c");
  EXPECT_EQ(o->default_given, 1);
  ASSERT_NE(o->acceptedvalues, nullptr);
  EXPECT_EQ(o->acceptedvalues->toString(false), "\"c\"");
  // No type word is given in this text, yet an option with a default and values ends up as a
  // string.
  EXPECT_EQ(o->type, ARG_STRING);
  EXPECT_EQ(str(o->type_str), "Y");
  // "optional" comes first and "required" second, so the later word decides.
  EXPECT_EQ(o->required, 1);
  EXPECT_TRUE(o->required_set);
}

TEST_F(ReaderParser, RecordTakesNameLetterLineAndFile) {
  char file[] = "desc.vnk";
  // Set before parse(), whose reset of the model must leave the file name alone for the record to
  // receive it.
  varnok_input_filename = file;
  ASSERT_EQ(parse("\n\noption \"long-name\" L\n\"help text\"\n  flag\n  on hidden\n"
                  "option \"b\" b \"d\" details=\"more\" dependon=\"long-name\" argoptional"),
            0);
  // The name is a local array, so the global pointer is cleared before the array goes away.
  varnok_input_filename = nullptr;
  const varnok_option *o = option("long-name");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->short_opt, 'L');
  EXPECT_EQ(str(o->desc), "help text");
  EXPECT_EQ(o->linenum, 3);
  EXPECT_EQ(o->filename, file);
  EXPECT_EQ(o->type, ARG_FLAG);
  EXPECT_EQ(o->flagstat, 1);
  EXPECT_EQ(o->required, 0);
  EXPECT_TRUE(o->hidden);
  const varnok_option *b = option("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->linenum, 7);
  EXPECT_EQ(str(b->details), "more");
  EXPECT_EQ(str(b->dependon), "long-name");
  EXPECT_TRUE(b->arg_is_optional);
  // argoptional speaks of the argument, not of the option; with neither "optional" nor "required"
  // in the text, required_set stays false.
  EXPECT_FALSE(b->required_set);
}

TEST_F(ReaderParser, FreeTextBeforeAndAfterOptions) {
  // Texts in front of the first option are joined into its text_before. Later ones are joined into
  // text_after of current_option, which a groupoption does not move: "after2" stands behind "b"
  // but still goes to "a".
  ASSERT_EQ(parse("text \"t1\" text \"t2\"\n"
                  "defgroup \"g\"\n"
                  "option \"a\" a \"d\"\n"
                  "text \"after1\"\n"
                  "groupoption \"b\" b \"d\" group=\"g\"\n"
                  "section \"s\"\n"
                  "text \"after2\"\n"),
            0);
  const varnok_option *a = option("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(str(a->text_before), "t1t2");
  EXPECT_EQ(str(a->text_after), "after1after2");
  EXPECT_EQ(current_option, a);
  EXPECT_EQ(current_text, nullptr);
}

TEST_F(ReaderParser, SectionsGroupsModesAndTexts) {
  // The second args replaces the first instead of adding to it. Its "--no-help" is also what lets
  // the description define an option named "help" at the end.
  ASSERT_EQ(parse("package \"p\" version \"1\" purpose \"pu\" usage \"us\"\n"
                  "description \"de\" versiontext \"vt\" args \"--x\" args \"--no-help\"\n"
                  "section \"S\" sectiondesc=\"SD\"\n"
                  "defgroup \"g1\" groupdesc=\"G\" required\n"
                  "defgroup \"g2\" no\n"
                  "defmode \"m\" modedesc=\"M\"\n"
                  "defmode \"n\"\n"
                  "groupoption \"a\" a \"d\" group=\"g2\"\n"
                  "modeoption \"b\" b \"d\" mode=\"n\"\n"
                  "option \"help\" - \"d\"\n"),
            0);
  EXPECT_EQ(str(varnok_package), "p");
  EXPECT_EQ(str(varnok_version), "1");
  EXPECT_EQ(str(varnok_purpose), "pu");
  EXPECT_EQ(str(varnok_usage), "us");
  EXPECT_EQ(str(varnok_description), "de");
  EXPECT_EQ(str(varnok_versiontext), "vt");
  EXPECT_EQ(str(current_args), "--no-help");
  // Checked first because the operator[] used below would create a missing group, and the later
  // checks would then look at an empty entry.
  ASSERT_EQ(varnok_groups.count("g1"), 1u);
  EXPECT_TRUE(varnok_groups["g1"].required);
  EXPECT_EQ(varnok_groups["g1"].desc, "G");
  EXPECT_FALSE(varnok_groups["g2"].required);
  EXPECT_EQ(varnok_modes["m"].desc, "M");
  const varnok_option *a = option("a");
  ASSERT_NE(a, nullptr);
  // Group "g2" has no groupdesc, which arrives as an empty string and not as null, as it does for
  // the mode of "b".
  EXPECT_EQ(str(a->group_desc), "");
  EXPECT_EQ(a->required, 0);
  EXPECT_EQ(str(a->section), "S");
  EXPECT_EQ(str(a->section_desc), "SD");
  const varnok_option *b = option("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(str(b->mode_desc), "");
  EXPECT_EQ(current_option, option("help"));
}

TEST_F(ReaderParser, ResultCodes) {
  EXPECT_EQ(parse(""), 0);
  EXPECT_EQ(parse("# only a comment\n\n"), 0);
  // A repeated package is an error and the first value stays. A repeated option name likewise
  // fails and leaves one option in the list.
  EXPECT_EQ(parse("package \"p\" package \"q\""), 1);
  EXPECT_EQ(str(varnok_package), "p");
  EXPECT_EQ(parse("option \"a\" a \"d\" option \"a\" b \"d\""), 1);
  EXPECT_EQ(varnok_options.size(), 1u);
  EXPECT_EQ(parse("verbose"), 1);
  EXPECT_EQ(parse("option \"a\" a"), 1);
}

TEST_F(ReaderParser, DescriptionSizeIsUnlimited) {
  std::string text;
  // With the loops below this makes 83000 statements, so a parser whose stack grew with each
  // statement, or had a fixed limit on them, would fail here.
  for (int i = 0; i < 30000; ++i) text += "text \"x\" section \"s\"\n";
  for (int i = 0; i < 3000; ++i) text += "option \"o" + std::to_string(i) + "\" - \"d\"\n";
  for (int i = 0; i < 20000; ++i) text += "defgroup \"g-" + std::to_string(i) + "\" no\n";
  EXPECT_EQ(parse(text), 0);
  EXPECT_EQ(varnok_options.size(), 3000u);
  EXPECT_EQ(varnok_groups.size(), 20000u);
}

struct DefaultCase {
  const char *type;
  const char *value;
  bool ok;
};

TEST_F(ReaderParser, NumericDefaults) {
  // A number must fit its type: 1e39 is too large for a float but not for a double, while 1e-50,
  // too small for a float, is accepted. Infinity and nan are refused. A leading blank is allowed,
  // a trailing one is not, and an empty default suits only a string. The long rows expect a 64-bit
  // range.
  const DefaultCase cases[] = {
      {"int", "0x1F", true},
      {"int", "1e5", false},
      {"double", "1e5", true},
      {"int", " 7", true},
      {"int", "7 ", false},
      {"string", "", true},
      {"int", "", false},
      {"double", "", false},
      {"double", "inf", false},
      {"float", "nan", false},
      {"longdouble", "-INFINITY", false},
      {"short", "32767", true},
      {"short", "70000", false},
      {"short", "-32768", true},
      {"int", "2147483648", false},
      {"int", "-2147483648", true},
      {"long", "9223372036854775807", true},
      {"longlong", "9223372036854775808", false},
      {"float", "1e39", false},
      {"double", "1e39", true},
      {"double", "1e400", false},
      {"float", "1e-50", true},
      {"int", "010", true},
      {"enum", "", false},
  };
  for (const DefaultCase &c : cases) {
    std::string text =
        std::string("option \"a\" a \"d\" ") + c.type + " default=\"" + c.value + "\"";
    // An enum gets a value list, so that the empty default and not a missing list is what makes
    // the row fail.
    if (std::string(c.type) == "enum") text += " values=\"x\"";
    EXPECT_EQ(parse(text), c.ok ? 0 : 1) << c.type << " " << c.value;
  }
}

}  // namespace
