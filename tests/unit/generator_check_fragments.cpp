// The check fragments printed from filled objects.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "skels/check_modes.h"
#include "skels/dependant_option.h"
#include "skels/group_option.h"
#include "skels/required_option.h"
#include "unit/text_lines.h"

namespace {

// Fills the check fragment objects by hand through their setters and compares the C text they
// print with literal expectations, without reading an option description. The setters take
// ready-made pieces, such as a condition with its trailing "&& " or a list with its trailing
// comma, which appear unchanged in the output. How a fragment ends is part of the expectation,
// because whatever is printed next continues from exactly that point.
TEST(GeneratorCheckFragments, RequiredOption) {
  struct Case {
    const char *what;
    // Chooses which of two checks is printed: false gives the test for a missing option, true
    // gives the call that checks the number of occurrences against foo_min and foo_max.
    bool checkrange;
    // Lands directly after "if (", so it has to bring its own " && "; the empty string leaves the
    // condition with the option test alone.
    const char *mode_condition;
    const char *descr;
    std::vector<std::string> expected;  // the last entry is the empty line's end
  };
  const Case cases[] = {
      {"required, no mode",
       false,
       "",
       "'--foo' ('-f')",
       {"if (! args_info->foo_given)", "  {",
        "    fprintf (stderr, \"%s: '--foo' ('-f') option required%s\\n\", prog_name, "
        "(additional_error ? additional_error : \"\"));",
        "    error_occurred = 1;", "  }", "", ""}},
      {"required inside a mode, no letter",
       false,
       "args_info->m_1_mode_counter && ",
       "'--foo'",
       {"if (args_info->m_1_mode_counter && ! args_info->foo_given)", "  {",
        "    fprintf (stderr, \"%s: '--foo' option required%s\\n\", prog_name, "
        "(additional_error ? additional_error : \"\"));",
        "    error_occurred = 1;", "  }", "", ""}},
      {"occurrence bounds",
       true,
       "",
       "'--foo' ('-f')",
       {"if (check_multiple_option_occurrences(prog_name, args_info->foo_given, "
        "args_info->foo_min, args_info->foo_max, \"'--foo' ('-f')\"))",
        "   error_occurred = 1;", "", ""}},
      {"occurrence bounds inside a mode",
       true,
       "args_info->m_mode_counter && ",
       "'--foo'",
       {"if (args_info->m_mode_counter && check_multiple_option_occurrences(prog_name, "
        "args_info->foo_given, args_info->foo_min, args_info->foo_max, \"'--foo'\"))",
        "   error_occurred = 1;", "", ""}},
  };
  for (const Case &c : cases) {
    // Indent 0 shows the bare text and indent 2 shows that the lines after the first are shifted
    // too.
    for (unsigned indent : {0u, 2u}) {
      required_option_gen_class r;
      r.set_checkrange(c.checkrange);
      r.set_mode_condition(c.mode_condition);
      r.set_option_descr(c.descr);
      // The base of three field names: "foo" becomes foo_given, foo_min and foo_max. The name
      // shown to the user comes from the description instead.
      r.set_option_var_name("foo");
      r.set_package_var_name("prog_name");
      EXPECT_EQ(printed(r, &required_option_gen_class::generate_required_option, indent),
                lines(c.expected, indent))
          << c.what << " at indent " << indent;
    }
  }
}

// One object printed twice, as for a required repeatable option: each
// printing reads the fields as they stand.
TEST(GeneratorCheckFragments, RequiredOptionPrintedTwice) {
  required_option_gen_class r;
  r.set_option_descr("'--n'");
  r.set_option_var_name("n");
  r.set_package_var_name("prog_name");
  std::ostringstream out;
  // The fragment does not indent its own first line, so the stream must already hold the two
  // spaces.
  out << "  ";
  r.generate_required_option(out, 2);
  // Only this field changes between the printings; the description and variable names set above
  // stay in force.
  r.set_checkrange(true);
  r.generate_required_option(out, 2);
  // The first printing ends with a blank line and two spaces, and those spaces indent the second
  // "if". The same two spaces are left over at the very end.
  EXPECT_EQ(out.str(),
            "  if (! args_info->n_given)\n"
            "    {\n"
            "      fprintf (stderr, \"%s: '--n' option required%s\\n\", prog_name, "
            "(additional_error ? additional_error : \"\"));\n"
            "      error_occurred = 1;\n"
            "    }\n"
            "  \n"
            "  if (check_multiple_option_occurrences(prog_name, args_info->n_given, "
            "args_info->n_min, args_info->n_max, \"'--n'\"))\n"
            "     error_occurred = 1;\n"
            "  \n"
            "  ");
}

TEST(GeneratorCheckFragments, GroupOption) {
  struct Case {
    // The rule is pasted behind the group counter and the number opens the "is required" sentence,
    // so the two must agree: "> 1" goes with "At most one", "== 0" with "One".
    const char *rule, *number, *package;
  };
  const Case cases[] = {{"> 1", "At most one", "argv[0]"}, {"== 0", "One", "prog_name"}};
  for (const Case &c : cases) {
    group_option_gen_class g;
    g.set_Comparison_rule(c.rule);
    // The message keeps the group name with its space, while the counter needs the identifier
    // form, giving my_grp_group_counter.
    g.set_group_name("my grp");
    g.set_group_var_name("my_grp");
    g.set_number_required(c.number);
    g.set_package_var_name(c.package);
    EXPECT_EQ(printed(g, &group_option_gen_class::generate_group_option, 2),
              lines({std::string("if (args_info->my_grp_group_counter ") + c.rule + ")", "  {",
                     std::string("    fprintf (stderr, \"%s: %d options of group my "
                                 "grp were given. ") +
                         c.number + " is required%s.\\n\", " + c.package +
                         ", args_info->my_grp_group_counter, (additional_error ? "
                         "additional_error : \"\"));",
                     "    error_occurred = 1;", "  }", ""},
                    2))
        << c.rule;
  }
}

TEST(GeneratorCheckFragments, DependantOptionEndsAfterItsBrace) {
  dependant_option_gen_class d;
  // The variable form goes into the condition as other_opt_given; the form with the hyphen below
  // is what the message quotes.
  d.set_dep_option("other_opt");
  d.set_dep_option_descr("other-opt");
  d.set_option_descr("'--foo' ('-f')");
  d.set_option_var_name("foo");
  d.set_package_var_name("prog_name");
  // No empty entry follows the brace, unlike the required and group fragments, so the line break
  // after it is left to the code that prints the fragment.
  EXPECT_EQ(printed(d, &dependant_option_gen_class::generate_dependant_option, 2),
            lines({"if (args_info->foo_given && ! args_info->other_opt_given)", "  {",
                   "    fprintf (stderr, \"%s: '--foo' ('-f') option depends on option "
                   "'other-opt'%s\\n\", prog_name, (additional_error ? additional_error : "
                   "\"\"));",
                   "    error_occurred = 1;", "  }"},
                  2));
}

TEST(GeneratorCheckFragments, CheckModes) {
  check_modes_gen_class m;
  m.set_mode1_name("first");
  // The list ends in ", " so that a terminator can follow it: the output reads "a2_given,  -1",
  // with one space from here and one from the fragment. The option names are closed by 0 in the
  // same way.
  m.set_mode1_given_fields("(int) args_info->a1_given, (int) args_info->a2_given, ");
  m.set_mode1_options("\"--a1\", \"--a2\", ");
  // The mode name is used as a prefix of the generated arrays, as in sec_ond_given, so it must
  // already be fit for a C identifier.
  m.set_mode2_name("sec_ond");
  m.set_mode2_given_fields("(int) args_info->b1_given, ");
  m.set_mode2_options("\"--b1\", ");
  EXPECT_EQ(
      printed(m, &check_modes_gen_class::generate_check_modes, 2),
      lines({"if (args_info->first_mode_counter && args_info->sec_ond_mode_counter) {",
             "  int first_given[] = {(int) args_info->a1_given, (int) args_info->a2_given,  -1};",
             "  const char *first_desc[] = {\"--a1\", \"--a2\",  0};",
             "  int sec_ond_given[] = {(int) args_info->b1_given,  -1};",
             "  const char *sec_ond_desc[] = {\"--b1\",  0};",
             "  error_occurred += check_modes(first_given, first_desc, sec_ond_given, "
             "sec_ond_desc);",
             "}", ""},
            2));
}

}  // namespace
