// The record-member fragments printed from filled objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skels/enum_decl.h"
#include "skels/given_field.h"
#include "skels/group_counter.h"
#include "skels/multiple_opt_list.h"
#include "skels/option_arg.h"
#include "unit/text_lines.h"

namespace {

// Each field feeds the option_arg_gen_class setter of the same name. The defaults describe an
// option named input without argument, default or repetition, so a case assigns only what makes it
// different. type and longtype start empty, and a case that prints a value member has to fill type
// itself.
struct ArgFields {
  std::string type, origtype = "char *", name = "input", desc = "input file";
  std::string default_value, longtype;
  bool has_arg = false, flag_arg = false, has_enum = false, has_default = false;
  bool default_on = false, multiple = false, long_long_arg = false;
};

// Builds a new generator for each call and copies every field of f into it, so nothing set for one
// case can show up in the next. A field added to ArgFields needs its setter call here, or the
// cases that assign it would test nothing new.
std::string print_arg(const ArgFields &f, unsigned indent) {
  option_arg_gen_class g;
  g.set_type(f.type);
  g.set_origtype(f.origtype);
  g.set_name(f.name);
  g.set_desc(f.desc);
  g.set_default_value(f.default_value);
  g.set_longtype(f.longtype);
  g.set_has_arg(f.has_arg);
  g.set_flag_arg(f.flag_arg);
  g.set_has_enum(f.has_enum);
  g.set_has_default(f.has_default);
  g.set_default_on(f.default_on);
  g.set_multiple(f.multiple);
  g.set_long_long_arg(f.long_long_arg);
  return printed(g, &option_arg_gen_class::generate_option_arg, indent);
}

TEST(GeneratorFragmentsMembers, OptionArgForms) {
  // indent comes last and has its own default, so the three-part initializers below leave it at 0
  // and only the indented cases assign it.
  struct Case {
    const char *what;
    ArgFields f;
    std::string expected;
    unsigned indent = 0;
  };
  // Stops before the line break, unlike orig below, because the indented cases need a break
  // followed by two spaces here.
  const std::string help = "const char *input_help; /**< @brief input file help description.  */";
  const std::string orig =
      "char * input_orig;\t/**< @brief input file original value given at command line.  */\n";
  std::vector<Case> cases;
  {
    // Indentation follows each line break and does not precede the first line. At indent 2 the
    // text therefore starts in column 0 and ends with a break and two spaces, ready for whatever
    // is printed next.
    Case c{"string at indent 2", {}, ""};
    c.indent = 2;
    c.f.type = "char *";
    c.f.has_arg = true;
    c.expected = "char * input_arg;\t/**< @brief input file.  */\n  " +
                 std::string(
                     "char * input_orig;\t/**< @brief input file original value given at "
                     "command line.  */\n  ") +
                 help + "\n  ";
    cases.push_back(c);
  }
  {
    // For the type char * the default stands in single quotes inside the comment. The long long
    // case below uses the same default text and expects it bare, so the quotes depend on the type
    // and not on the value.
    Case c{"string with default, quoted", {}, ""};
    c.f.type = "char *";
    c.f.has_arg = true;
    c.f.has_default = true;
    c.f.default_value = "cmdline_parser";
    c.expected = "char * input_arg;\t/**< @brief input file (default='cmdline_parser').  */\n" +
                 orig + help + "\n";
    cases.push_back(c);
  }
  {
    // flag_arg wins over has_arg: the member ends in _flag instead of _arg, and no _orig member is
    // printed. The default shown comes from default_on, although has_default stays false.
    Case c{"flag on", {}, ""};
    c.f.type = "int";
    c.f.name = "gen_version";
    c.f.desc = "put the version";
    c.f.flag_arg = true;
    c.f.has_arg = true;
    c.f.default_on = true;
    c.expected =
        "int gen_version_flag;\t/**< @brief put the version (default=on).  */\n"
        "const char *gen_version_help; /**< @brief put the version help description.  */\n";
    cases.push_back(c);
  }
  {
    Case c{"flag off", {}, ""};
    c.f.type = "int";
    c.f.flag_arg = true;
    c.f.has_arg = true;
    c.expected = "int input_flag;\t/**< @brief input file (default=off).  */\n" + help + "\n";
    cases.push_back(c);
  }
  {
    // The _help suffix is added even to a name that already ends in it, so long_help gives
    // long_help_help. Without has_arg the help text is the only member.
    Case c{"no argument", {}, ""};
    c.f.name = "long_help";
    c.f.desc = "long usage line in help";
    c.expected =
        "const char *long_help_help; /**< @brief long usage line in help help description.  */\n";
    cases.push_back(c);
  }
  {
    // The occurrence limits depend on multiple alone, so they appear here without any value or
    // _orig member.
    Case c{"repeatable without argument", {}, ""};
    c.f.multiple = true;
    c.expected =
        "unsigned int input_min; /**< @brief input file's minimum occurreces */\n"
        "unsigned int input_max; /**< @brief input file's maximum occurreces */\n" +
        help + "\n";
    cases.push_back(c);
  }
  {
    // The type enum* is not printed as given: the member type is built from the option's name,
    // giving enum enum_input *. The origtype is copied unchanged.
    Case c{"repeatable enum", {}, ""};
    c.f.type = "enum*";
    c.f.origtype = "char **";
    c.f.has_arg = true;
    c.f.has_enum = true;
    c.f.multiple = true;
    c.expected =
        "enum enum_input *input_arg;\t/**< @brief input file.  */\n"
        "char ** input_orig;\t/**< @brief input file original value given at command line.  */\n"
        "unsigned int input_min; /**< @brief input file's minimum occurreces */\n"
        "unsigned int input_max; /**< @brief input file's maximum occurreces */\n" +
        help + "\n";
    cases.push_back(c);
  }
  {
    // long_long_arg prints the value member twice, with type in the first preprocessor branch and
    // longtype in the other. The _orig and _help members follow once, after the #endif.
    Case c{"long long with default, unquoted on both branches", {}, ""};
    c.f.type = "long long int";
    c.f.longtype = "long";
    c.f.has_arg = true;
    c.f.long_long_arg = true;
    c.f.has_default = true;
    c.f.default_value = "cmdline_parser";
    c.expected =
        "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n"
        "long long int input_arg;\t/**< @brief input file (default=cmdline_parser).  */\n"
        "#else\n"
        "long input_arg;\t/**< @brief input file (default=cmdline_parser).  */\n"
        "#endif\n" +
        orig + help + "\n";
    cases.push_back(c);
  }
  {
    // A line break inside the description is indented like one between members, so the second word
    // lands at column 2.
    Case c{"description with a line break", {}, ""};
    c.indent = 2;
    c.f.desc = "two\nlines";
    c.expected = "const char *input_help; /**< @brief two\n  lines help description.  */\n  ";
    cases.push_back(c);
  }
  for (const Case &c : cases) {
    EXPECT_EQ(print_arg(c.f, c.indent), c.expected) << c.what;
  }
}

TEST(GeneratorFragmentsMembers, CountersEnumsAndLists) {
  given_field_gen_class given;
  given.set_arg_name("foo");
  given.set_long_opt("foo-bar");
  EXPECT_EQ(printed(given, &given_field_gen_class::generate_given_field, 0),
            "unsigned int foo_given ;\t/**< @brief Whether foo-bar was given.  */\n");
  // The same object is printed again, so the first line must stay as it was and the group flag be
  // added after it. The two spaces before int belong to the fragment itself, since the indent is
  // still 0.
  given.set_group(true);
  EXPECT_EQ(printed(given, &given_field_gen_class::generate_given_field, 0),
            "unsigned int foo_given ;\t/**< @brief Whether foo-bar was given.  */\n"
            "  int foo_group ; /**< @brief Whether foo-bar's was updated.  */\n");

  group_counter_gen_class counter;
  counter.set_group_name("my_group");
  counter.set_name("group");
  // This fragment ends without a line break, and indent 2 adds nothing to its single line. The
  // caller has to supply both.
  EXPECT_EQ(printed(counter, &group_counter_gen_class::generate_group_counter, 2),
            "int my_group_group_counter; /**< @brief Counter for group my_group */");

  enum_decl_gen_class decl;
  decl.set_var_arg("color");
  // The value text begins with a comma because the fragment writes color__NULL = -1 first and
  // appends the values directly behind it.
  decl.set_enum_values(", color_arg_red = 0, color_arg_green");
  EXPECT_EQ(printed(decl, &enum_decl_gen_class::generate_enum_decl, 0),
            "enum enum_color { color__NULL = -1, color_arg_red = 0, color_arg_green };\n");

  multiple_opt_list_gen_class list;
  list.set_arg_name("foo");
  EXPECT_EQ(printed(list, &multiple_opt_list_gen_class::generate_multiple_opt_list, 2),
            "struct generic_list * foo_list = NULL;");
}

}  // namespace
