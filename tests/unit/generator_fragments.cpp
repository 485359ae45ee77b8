// The option-handling fragments printed from filled objects.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "skels/exit_failure.h"
#include "skels/generic_option.h"
#include "skels/handle_help.h"
#include "skels/handle_version.h"
#include "unit/text_lines.h"

namespace {

// Every field the option-case hooks fill, for a string option --bar/-b.
struct OptionFields {
  std::string arg_type = "ARG_STRING";
  std::string default_value = "0";
  std::string final_instructions;
  std::string gen_else;
  std::string group_var_name;
  bool has_short_option = true;
  std::string long_option = "bar";
  bool multiple = false;
  std::string option_comment = "the bar";
  bool option_has_group = false;
  bool option_has_mode = false;
  bool option_has_type = true;
  std::string option_var_name = "bar";
  std::string possible_values = "0";
  std::string short_option = "b";
  std::string structure = "args_info";
  std::string group_number;
  std::string bare_default;
  std::string bare_member;
};

std::string print_option(const OptionFields &f, unsigned indent) {
  generic_option_gen_class g;
  g.set_arg_type(f.arg_type);
  g.set_default_value(f.default_value);
  g.set_final_instructions(f.final_instructions);
  g.set_gen_else(f.gen_else);
  g.set_group_var_name(f.group_var_name);
  g.set_has_short_option(f.has_short_option);
  g.set_long_option(f.long_option);
  g.set_multiple(f.multiple);
  g.set_option_comment(f.option_comment);
  g.set_option_has_group(f.option_has_group);
  g.set_option_has_mode(f.option_has_mode);
  g.set_option_has_type(f.option_has_type);
  g.set_option_var_name(f.option_var_name);
  g.set_possible_values(f.possible_values);
  g.set_short_option(f.short_option);
  g.set_structure(f.structure);
  g.set_group_number(f.group_number);
  g.set_bare_default(f.bare_default);
  g.set_bare_member(f.bare_member);
  std::ostringstream out;
  g.generate_generic_option(out, indent);
  return out.str();
}

// The update_arg call for the default OptionFields, without outer indentation. It fits only cases
// that keep the name bar, the letter b, ARG_STRING and no values or default; a case that changes
// one of these spells out its own lines.
const std::vector<std::string> general_update_bar = {
    "  if (update_arg( (void *)&(args_info->bar_arg), ",
    "       &(args_info->bar_orig), &(args_info->bar_given),",
    "      &(local_args_info.bar_given), optarg, 0, 0, ARG_STRING,",
    "      check_ambiguity, override, 0, 0,",
    "      \"bar\", 'b',",
    "      additional_error))",
    "    goto failure;",
};

TEST(GeneratorFragments, GenericOptionForms) {
  struct Case {
    const char *what;
    OptionFields fields;
    std::vector<std::string> expected;
    bool opening_only = false;  // the expected lines are only the text's beginning
  };
  std::vector<Case> cases;

  {
    Case c{"case with string argument", {}, {}};
    c.expected =
        cat({{"case 'b':\t/* the bar.  */", "", ""}, general_update_bar, {"", "  break;"}});
    cases.push_back(c);
  }
  {
    Case c{"long-name test, first of a chain", {}, {}};
    c.fields.has_short_option = false;
    c.fields.short_option = "-";
    c.expected = {"/* the bar.  */",
                  "if (strcmp (long_options[option_index].name, \"bar\") == 0)",
                  "{",
                  "",
                  "",
                  "  if (update_arg( (void *)&(args_info->bar_arg), ",
                  "       &(args_info->bar_orig), &(args_info->bar_given),",
                  "      &(local_args_info.bar_given), optarg, 0, 0, ARG_STRING,",
                  "      check_ambiguity, override, 0, 0,",
                  "      \"bar\", '-',",
                  "      additional_error))",
                  "    goto failure;",
                  "",
                  "}",
                  ""};
    cases.push_back(c);
  }
  {
    Case c{"chained long-name test", {}, {}};
    c.fields.has_short_option = false;
    c.fields.gen_else = "else ";
    c.expected = {"/* the bar.  */",
                  "else if (strcmp (long_options[option_index].name, \"bar\") == 0)"};
    c.opening_only = true;
    cases.push_back(c);
  }
  {
    Case c{"option without argument, accepted values and default", {}, {}};
    c.fields.arg_type = "ARG_NO";
    c.fields.long_option = "quiet";
    c.fields.short_option = "q";
    c.fields.option_var_name = "quiet";
    c.fields.option_comment = "be quiet";
    c.fields.option_has_type = false;
    c.expected = {"case 'q':\t/* be quiet.  */",
                  "",
                  "",
                  "  if (update_arg( 0 , ",
                  "       0 , &(args_info->quiet_given),",
                  "      &(local_args_info.quiet_given), optarg, 0, 0, ARG_NO,",
                  "      check_ambiguity, override, 0, 0,",
                  "      \"quiet\", 'q',",
                  "      additional_error))",
                  "    goto failure;",
                  "",
                  "  break;"};
    cases.push_back(c);
  }
  {
    Case c{"typed option with values and default", {}, {}};
    c.fields.arg_type = "ARG_ENUM";
    c.fields.possible_values = "cmdline_parser_bar_values";
    c.fields.default_value = "\"red\"";
    c.expected = cat({{"case 'b':\t/* the bar.  */", "", ""},
                      {"  if (update_arg( (void *)&(args_info->bar_arg), ",
                       "       &(args_info->bar_orig), &(args_info->bar_given),",
                       "      &(local_args_info.bar_given), optarg, cmdline_parser_bar_values, "
                       "\"red\", ARG_ENUM,"}});
    c.opening_only = true;
    cases.push_back(c);
  }
  {
    Case c{"flag", {}, {}};
    c.fields.arg_type = "ARG_FLAG";
    c.fields.long_option = "gen-version";
    c.fields.short_option = "g";
    c.fields.option_var_name = "gen_version";
    c.fields.option_comment = "put version";
    c.fields.possible_values = "ignored_values";
    c.fields.default_value = "\"ignored\"";
    c.expected = {"case 'g':\t/* put version.  */",
                  "",
                  "",
                  "  if (update_arg((void *)&(args_info->gen_version_flag), 0, "
                  "&(args_info->gen_version_given),",
                  "      &(local_args_info.gen_version_given), optarg, 0, 0, ARG_FLAG,",
                  "      check_ambiguity, override, 1, 0, \"gen-version\", 'g',",
                  "      additional_error))",
                  "    goto failure;",
                  "",
                  "  break;"};
    cases.push_back(c);
  }
  {
    Case c{"group member", {}, {}};
    c.fields.option_has_group = true;
    c.fields.group_var_name = "my_grp";
    c.expected = cat(
        {{"case 'b':\t/* the bar.  */", "", "  if (args_info->my_grp_group_counter && override)",
          "    reset_group_my_grp (args_info);",
          "  /* a repeat that the update keeps out (given before, no override) is not counted */",
          "  if (! args_info->bar_given)", "    args_info->my_grp_group_counter += 1;", ""},
         general_update_bar,
         {"", "  break;"}});
    cases.push_back(c);
  }
  {
    // The drop of what the other members gathered is left to the step's
    // end, which the group's number selects.
    Case c{"group member whose reset drops gathered values", {}, {}};
    c.fields.option_has_group = true;
    c.fields.group_var_name = "my_grp";
    c.fields.group_number = "2";
    c.expected = cat(
        {{"case 'b':\t/* the bar.  */", "", "  if (args_info->my_grp_group_counter && override)",
          "    {", "      reset_group_my_grp (args_info);",
          "      group_reset = 2;\t/* its other options' gathered values go too */", "    }",
          "  /* a repeat that the update keeps out (given before, no override) is not counted */",
          "  if (! args_info->bar_given)", "    args_info->my_grp_group_counter += 1;", ""},
         general_update_bar,
         {"", "  break;"}});
    cases.push_back(c);
  }
  {
    Case c{"mode member", {}, {}};
    c.fields.option_has_mode = true;
    c.fields.group_var_name = "mode_a";
    c.expected =
        cat({{"case 'b':\t/* the bar.  */", "  args_info->mode_a_mode_counter += 1;", "", ""},
             general_update_bar,
             {"", "  break;"}});
    cases.push_back(c);
  }
  {
    Case c{"multiple with argument, in a group; final instructions ignored", {}, {}};
    c.fields.multiple = true;
    c.fields.structure = "bar_list";
    c.fields.option_has_group = true;
    c.fields.group_var_name = "grp";
    c.fields.final_instructions = "never ();";
    c.expected = {"case 'b':\t/* the bar.  */",
                  "",
                  "  if (update_multiple_arg_temp(&bar_list, ",
                  "      &(local_args_info.bar_given), optarg, 0, 0, ARG_STRING,",
                  "      \"bar\", 'b',",
                  "      additional_error))",
                  "    goto failure;",
                  "  if (! args_info->bar_group && args_info->grp_group_counter && override)",
                  "    reset_group_grp (args_info);",
                  "  if (! args_info->bar_group)",
                  "    {",
                  "      args_info->bar_group = 1;",
                  "      args_info->grp_group_counter += 1;",
                  "    }",
                  "",
                  "  break;"};
    cases.push_back(c);
  }
  {
    // A repeatable member keeps what it gathered itself; a bare occurrence
    // stores the start value without converting the default's text.
    Case c{"multiple with a bare default, in a group whose reset drops", {}, {}};
    c.fields.multiple = true;
    c.fields.structure = "bar_list";
    c.fields.option_has_group = true;
    c.fields.group_var_name = "grp";
    c.fields.group_number = "1";
    c.fields.arg_type = "ARG_FLOAT";
    c.fields.default_value = "\"1e1\"";
    c.fields.bare_member = "float_arg";
    c.fields.bare_default = "10.0";
    c.expected = {"case 'b':\t/* the bar.  */",
                  "",
                  "  if (! optarg)\t/* given bare: the value its default starts at */",
                  "    {",
                  "      add_node (&bar_list);",
                  "      bar_list->arg.float_arg = 10.0;",
                  "      local_args_info.bar_given++;",
                  "    }",
                  "  else if (update_multiple_arg_temp(&bar_list, ",
                  "      &(local_args_info.bar_given), optarg, 0, \"1e1\", ARG_FLOAT,",
                  "      \"bar\", 'b',",
                  "      additional_error))",
                  "    goto failure;",
                  "  if (! args_info->bar_group && args_info->grp_group_counter && override)",
                  "    {",
                  "      reset_group_grp (args_info);",
                  "      group_reset = 1;\t/* its other options' gathered values go too */",
                  "      group_reset_keep = &(local_args_info.bar_given);",
                  "    }",
                  "  if (! args_info->bar_group)",
                  "    {",
                  "      args_info->bar_group = 1;",
                  "      args_info->grp_group_counter += 1;",
                  "    }",
                  "",
                  "  break;"};
    cases.push_back(c);
  }
  {
    Case c{"multiple without argument", {}, {}};
    c.fields.multiple = true;
    c.fields.option_has_type = false;
    c.fields.arg_type = "ARG_NO";
    c.expected = {"case 'b':\t/* the bar.  */", "", "  local_args_info.bar_given++;", "",
                  "  break;"};
    cases.push_back(c);
  }
  {
    Case c{"question mark as short letter", {}, {}};
    c.fields.short_option = "?";
    c.expected = {"case '?':\t/* the bar.  */",
                  "",
                  "  if (optopt != 256) /* getopt_long reports errors with '?' too */",
                  "    goto failure;",
                  "",
                  ""};
    c.opening_only = true;
    cases.push_back(c);
  }
  {
    Case c{"final instructions of two lines", {}, {}};
    c.fields.arg_type = "ARG_NO";
    c.fields.option_has_type = false;
    c.fields.long_option = "help";
    c.fields.short_option = "h";
    c.fields.option_var_name = "help";
    c.fields.option_comment = "Print help and exit";
    c.fields.final_instructions = "cmdline_parser_free (&local_args_info);\nreturn 0;";
    c.expected = {"case 'h':\t/* Print help and exit.  */",
                  "",
                  "",
                  "  if (update_arg( 0 , ",
                  "       0 , &(args_info->help_given),",
                  "      &(local_args_info.help_given), optarg, 0, 0, ARG_NO,",
                  "      check_ambiguity, override, 0, 0,",
                  "      \"help\", 'h',",
                  "      additional_error))",
                  "    goto failure;",
                  "  cmdline_parser_free (&local_args_info);",
                  "  return 0;",
                  "",
                  "  break;"};
    cases.push_back(c);
  }

  for (const Case &c : cases) {
    for (unsigned indent : {0u, 8u}) {
      std::string got = print_option(c.fields, indent);
      std::string want = lines(c.expected, indent);
      if (c.opening_only) got = got.substr(0, want.size());
      EXPECT_EQ(got, want) << c.what << " at indent " << indent;
    }
  }
}

// Help and version share two forms: a case label for the letter, or a strcmp block that needs a
// closing brace. Neither prints a break, because the code ends in exit.
TEST(GeneratorFragments, HandleHelpAndVersion) {
  struct Case {
    const char *what;
    bool full, detailed, short_opt;
    std::vector<std::string> expected;
  };
  // The third case sets short_opt together with full help and still expects the strcmp form: the
  // letter h belongs to the plain help option.
  const Case cases[] = {
      {"help with letter",
       false,
       false,
       true,
       {"case 'h':\t/* Print help and exit.  */", "  my_parser_print_help ();",
        "  my_parser_free (&local_args_info);", "  exit (EXIT_SUCCESS);"}},
      {"help without letter",
       false,
       false,
       false,
       {"if (strcmp (long_options[option_index].name, \"help\") == 0) {",
        "  my_parser_print_help ();", "  my_parser_free (&local_args_info);",
        "  exit (EXIT_SUCCESS);", "}"}},
      {"full help ignores the letter",
       true,
       false,
       true,
       {"if (strcmp (long_options[option_index].name, \"full-help\") == 0) {",
        "  my_parser_print_full_help ();", "  my_parser_free (&local_args_info);",
        "  exit (EXIT_SUCCESS);", "}"}},
      {"detailed help",
       false,
       true,
       false,
       {"if (strcmp (long_options[option_index].name, \"detailed-help\") == 0) {",
        "  my_parser_print_detailed_help ();", "  my_parser_free (&local_args_info);",
        "  exit (EXIT_SUCCESS);", "}"}},
  };
  for (const Case &c : cases) {
    // A new object per case keeps switches of one case out of the next.
    handle_help_gen_class h;
    h.set_parser_name("my_parser");
    h.set_full_help(c.full);
    h.set_detailed_help(c.detailed);
    h.set_short_opt(c.short_opt);
    std::ostringstream out;
    h.generate_handle_help(out, 10);
    EXPECT_EQ(out.str(), lines(c.expected, 10)) << c.what;
  }

  for (bool short_opt : {true, false}) {
    handle_version_gen_class v;
    v.set_parser_name("my_parser");
    v.set_short_opt(short_opt);
    std::ostringstream out;
    v.generate_handle_version(out, 8);
    std::vector<std::string> expected = {
        short_opt ? "case 'V':\t/* Print version and exit.  */"
                  : "if (strcmp (long_options[option_index].name, \"version\") == 0) {",
        "  my_parser_print_version ();", "  my_parser_free (&local_args_info);",
        "  exit (EXIT_SUCCESS);"};
    // Only the strcmp form opened a brace in its first line.
    if (!short_opt) expected.push_back("}");
    EXPECT_EQ(out.str(), lines(expected, 8)) << short_opt;
  }
}

TEST(GeneratorFragments, ExitFailure) {
  for (bool handle : {true, false}) {
    exit_failure_gen_class e;
    e.set_parser_name("my_parser");
    e.set_handle_error(handle);
    std::ostringstream out;
    e.generate_exit_failure(out, 2);
    std::vector<std::string> expected;
    // The parsed data is freed before exit, as nothing after that call runs. The empty last entry
    // is the blank line before the return.
    if (handle)
      expected = {"if (result == EXIT_FAILURE)", "  {", "    my_parser_free (args_info);",
                  "    exit (EXIT_FAILURE);",    "  }", ""};
    // Printed in both forms. With error handling on, it is reached only when result is not
    // EXIT_FAILURE.
    expected.push_back("return result;");
    EXPECT_EQ(out.str(), lines(expected, 2)) << handle;
  }
}

}  // namespace
