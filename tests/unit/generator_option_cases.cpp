// The option-switch hooks: the case branches, the long-name chain, the help
// and version branches and the switches they decide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/generator_fixture.h"
#include "unit/text_lines.h"

namespace {

// Each test reads a short option description with read_model, builds a GeneratorProbe on the
// settled model and compares the C text its hooks return. handle_option gives the case branches of
// options with a letter, handle_no_short_option the long-name chain, and pending_drops the code
// that follows the switch; c_switch and source_text show what those choices do to the rest of the
// parser. The probe comes after the read because its constructor already derives switches from the
// model. A test that reads a further description calls reset_generator_test_state first, and
// settings go to both the read and the probe.
class GeneratorOptionCases : public GeneratorTest {};

// One option with a letter and two without ("-" means no letter), so a single description feeds
// both hooks. The types differ too: a string without default, an int with one, and a flag. The
// description of gamma holds a comment end on purpose, to show what becomes of it inside a
// generated comment.
const char *const basic =
    "package \"p\"\nversion \"1\"\n"
    "option \"alpha\" a \"the alpha\" string optional\n"
    "option \"beta\" - \"the beta\" int default=\"3\" optional\n"
    "option \"gamma\" - \"the gamma */ end\" flag off\n";

TEST_F(GeneratorOptionCases, CaseBranches) {
  ASSERT_TRUE(read_model(basic));
  GeneratorProbe p;
  // The branches for h and V appear although the description names neither option, and they need
  // no break because they end in exit. beta and gamma must be absent, having no letter. The two
  // empty strings after the alpha heading stand for lines of blanks only, while the "\n" between
  // blocks is a line with nothing on it.
  const std::string want =
      block(8, {"case 'h':\t/* Print help and exit.  */", "  cmdline_parser_print_help ();",
                "  cmdline_parser_free (&local_args_info);", "  exit (EXIT_SUCCESS);"}) +
      "\n" +
      block(8, {"case 'V':\t/* Print version and exit.  */", "  cmdline_parser_print_version ();",
                "  cmdline_parser_free (&local_args_info);", "  exit (EXIT_SUCCESS);"}) +
      "\n" +
      block(8, {"case 'a':\t/* the alpha.  */", "", "",
                "  if (update_arg( (void *)&(args_info->alpha_arg), ",
                "       &(args_info->alpha_orig), &(args_info->alpha_given),",
                "      &(local_args_info.alpha_given), optarg, 0, 0, ARG_STRING,",
                "      check_ambiguity, override, 0, 0,", "      \"alpha\", 'a',",
                "      additional_error))", "    goto failure;", "", "  break;"});
  // The whole text is compared, so an extra branch or a changed blank fails as well as a missing
  // one.
  EXPECT_EQ(p.handle_option(8), want);
}

TEST_F(GeneratorOptionCases, LongNameChain) {
  ASSERT_TRUE(read_model(basic));
  GeneratorProbe p;
  const std::string want =
      block(10, {"/* the beta.  */",
                 "if (strcmp (long_options[option_index].name, \"beta\") == 0)",
                 "{",
                 "",
                 "",
                 "  if (update_arg( (void *)&(args_info->beta_arg), ",
                 "       &(args_info->beta_orig), &(args_info->beta_given),",
                 "      &(local_args_info.beta_given), optarg, 0, \"3\", ARG_INT,",
                 "      check_ambiguity, override, 0, 0,",
                 "      \"beta\", '-',",
                 "      additional_error))",
                 "    goto failure;",
                 "",
                 "}",
                 "/* the gamma * / end.  */",
                 "else if (strcmp (long_options[option_index].name, \"gamma\") == 0)",
                 "{",
                 "",
                 "",
                 "  if (update_arg((void *)&(args_info->gamma_flag), 0, &(args_info->gamma_given),",
                 "      &(local_args_info.gamma_given), optarg, 0, 0, ARG_FLAG,",
                 "      check_ambiguity, override, 1, 0, \"gamma\", '-',",
                 "      additional_error))",
                 "    goto failure;",
                 "",
                 "}",
                 "",
                 "break;"});
  EXPECT_EQ(p.handle_no_short_option(10), want);
}

// A chain of help branches alone still ends with its break: the last name
// test may fail and must not run into the next case.
TEST_F(GeneratorOptionCases, ChainOfHelpBranchesOnly) {
  // The details text is what brings in the detailed-help branch. The option itself has a letter
  // and adds nothing to the chain.
  ASSERT_TRUE(read_model("option \"a\" a \"d\" details=\"more\" optional\n"));
  GeneratorProbe p;
  EXPECT_EQ(
      p.handle_no_short_option(10),
      block(10, {"if (strcmp (long_options[option_index].name, \"detailed-help\") == 0) {",
                 "  cmdline_parser_print_detailed_help ();",
                 "  cmdline_parser_free (&local_args_info);", "  exit (EXIT_SUCCESS);", "}"}) +
          "\n" + block(10, {"break;"}));

  // Without details nothing is left for the chain, and then the break goes too: the hook returns
  // an empty string.
  reset_generator_test_state();
  ASSERT_TRUE(read_model("option \"a\" a \"d\" optional\n"));
  GeneratorProbe q;
  EXPECT_EQ(q.handle_no_short_option(10), "") << "every option has a letter";
}

// Which branch an option gets, by its name, letter and the tool's switches.
TEST_F(GeneratorOptionCases, HelpAndVersionRoles) {
  // One row is a description with its settings, the hook to ask, and pieces that must or must not
  // occur in the text. Pieces are used instead of full texts because only the choice of branch
  // matters here.
  struct Case {
    const char *what;
    std::string vnk;
    GeneratorSettings settings;
    bool long_chain;                 // look in the case-0 chain, else in the cases
    std::vector<std::string> has;    // pieces the text holds
    std::vector<std::string> lacks;  // pieces it must not hold
  };
  GeneratorSettings no_handle_help;
  no_handle_help.no_handle_help = true;
  GeneratorSettings no_handle_version;
  no_handle_version.no_handle_version = true;
  GeneratorSettings no_help;
  no_help.no_help = true;
  // Describes neither help nor version, so the branches looked for in the rows that use it are the
  // ones the tool adds.
  const std::string a = "option \"a\" a \"d\" optional\n";
  // A help or version branch that is not handled calls update_arg like an ordinary option, then
  // frees the local structure and returns 0 instead of printing and exiting. When host takes the
  // letter h, help moves to the long-name chain but still passes 'h' to update_arg. Names alone do
  // not decide: full-help is special only without a letter and with a hidden option in the model,
  // and a described detailed-help that has a letter is ordinary.
  const std::vector<Case> cases = {
      {"help not handled",
       a,
       no_handle_help,
       false,
       {"        case 'h':\t/* Print help and exit.  */\n", "\"help\", 'h',\n",
        "    goto failure;\n          cmdline_parser_free (&local_args_info);\n"
        "          return 0;\n        \n          break;\n"},
       {"print_help"}},
      {"help without letter, not handled, passes h",
       "option \"host\" h \"d\" string optional\n",
       no_handle_help,
       true,
       {"/* Print help and exit.  */\n", "\"help\", 'h',\n", "return 0;"},
       {"print_help"}},
      {"detailed help not handled",
       "option \"a\" a \"d\" details=\"x\" optional\n",
       no_handle_help,
       true,
       {"/* Print help, including all details and hidden options, and exit.  */",
        "\"detailed-help\", '-',", "return 0;", "break;"},
       {"print_detailed_help"}},
      {"version not handled",
       a,
       no_handle_version,
       false,
       {"case 'V':\t/* Print version and exit.  */\n", "\"version\", 'V',\n", "return 0;"},
       {"print_version"}},
      {"a described help under --no-help is ordinary",
       "args \"--no-help\"\noption \"help\" x \"my help\" optional\n",
       no_help,
       false,
       {"case 'x':\t/* my help.  */\n", "\"help\", 'x',\n"},
       {"print_help", "return 0;"}},
      {"full help with a letter is ordinary",
       "option \"full-help\" F \"fh\" optional\noption \"s\" s \"d\" hidden optional\n",
       GeneratorSettings(),
       false,
       {"case 'F':\t/* fh.  */\n", "\"full-help\", 'F',\n"},
       {"print_full_help"}},
      {"full help without hidden options is ordinary",
       "option \"full-help\" - \"fh\" optional\n",
       GeneratorSettings(),
       true,
       {"/* fh.  */\n", "\"full-help\", '-',\n"},
       {"print_full_help"}},
      {"a described detailed help with a letter is ordinary",
       "option \"detailed-help\" D \"dh\" details=\"x\" optional\n",
       GeneratorSettings(),
       false,
       {"case 'D':\t/* dh.  */\n", "\"detailed-help\", 'D',\n"},
       {"print_detailed_help"}},
      {"full help handled",
       "option \"s\" s \"d\" hidden optional\n",
       GeneratorSettings(),
       true,
       {"if (strcmp (long_options[option_index].name, \"full-help\") == 0) {\n"
        "            cmdline_parser_print_full_help ();\n"},
       {"update_arg"}},
  };
  for (const Case &c : cases) {
    reset_generator_test_state();
    // A refused description ends the whole test here, so later rows do not run; the piece checks
    // below report and go on.
    ASSERT_TRUE(read_model(c.vnk.c_str(), c.settings)) << c.what;
    GeneratorProbe p(c.settings);
    // The chain is printed two columns deeper than the cases because it stands inside a case body:
    // 8 for the case line, 10 for its statements.
    const std::string text = c.long_chain ? p.handle_no_short_option(10) : p.handle_option(8);
    for (const std::string &piece : c.has)
      EXPECT_NE(text.find(piece), std::string::npos) << c.what << ": no " << piece << "\n" << text;
    for (const std::string &piece : c.lacks)
      EXPECT_EQ(text.find(piece), std::string::npos) << c.what << ": " << piece << "\n" << text;
  }
}

// Every option here that is looked for has a letter, so handle_option alone shows all the texts.
TEST_F(GeneratorOptionCases, FieldsOfOrdinaryOptions) {
  struct Case {
    const char *what;
    const char *vnk;
    std::vector<std::string> has;
  };
  // Names become C identifiers before use: "my grp" gives my_grp_group_counter and "m.1" gives
  // m_1_mode_counter. A repeatable option without argument only raises its local counter, as there
  // is no value to gather. A double quote in a default must stay escaped in the generated literal.
  // In the group with one and many, both set group_reset, but only the repeatable many also sets
  // group_reset_keep, to its own counter.
  const Case cases[] = {
      {"repeatable with values and default",
       "option \"col\" c \"colour\" string values=\"red\",\"green\" default=\"red\" multiple "
       "optional\n",
       {"  if (update_multiple_arg_temp(&col_list, \n",
        "optarg, cmdline_parser_col_values, \"red\", ARG_STRING,\n"}},
      {"repeatable without argument is counted",
       "option \"v\" v \"verbose\" multiple optional\n",
       {"  local_args_info.v_given++;\n"}},
      {"default with a double quote",
       "option \"q\" q \"quote\" string default=\"a\\\"b\" optional\n",
       {"optarg, 0, \"a\\\"b\", ARG_STRING,"}},
      {"group counter",
       "defgroup \"my grp\"\ngroupoption \"g1\" g \"g\" group=\"my grp\"\n",
       {"  if (args_info->my_grp_group_counter && override)\n",
        "    reset_group_my_grp (args_info);\n"}},
      {"a group reset leaves what the group's other repeatable options gathered to the drop",
       "defgroup \"g\"\ngroupoption \"one\" o \"o\" group=\"g\"\n"
       "groupoption \"many\" m \"m\" string multiple group=\"g\"\n",
       {"  if (args_info->g_group_counter && override)\n"
        "            {\n"
        "              reset_group_g (args_info);\n"
        "              group_reset = 1;\t/* its other options' gathered values go too */\n"
        "            }\n",
        "              group_reset = 1;\t/* its other options' gathered values go too */\n"
        "              group_reset_keep = &(local_args_info.many_given);\n"}},
      {"a bare repeatable occurrence stores its default's start value",
       "option \"s\" s \"s\" string multiple argoptional default=\"a\\\"b\" optional\n"
       "option \"e\" e \"e\" enum values=\"x\",\"y\" multiple argoptional default=\"y\" "
       "optional\n",
       {"              s_list->arg.string_arg = varnok_strdup (\"a\\\"b\");\n",
        "              e_list->arg.int_arg = e_arg_y;\n"}},
      {"mode counter",
       "defmode \"m.1\"\nmodeoption \"m1\" m \"m\" mode=\"m.1\" optional\n",
       {"  args_info->m_1_mode_counter += 1;\n"}},
      {"enum",
       "option \"e\" e \"e\" enum values=\"x\",\"y\" optional\n",
       {"optarg, cmdline_parser_e_values, 0, ARG_ENUM,"}},
  };
  for (const Case &c : cases) {
    reset_generator_test_state();
    ASSERT_TRUE(read_model(c.vnk)) << c.what;
    GeneratorProbe p;
    const std::string text = p.handle_option(8);
    for (const std::string &piece : c.has)
      EXPECT_NE(text.find(piece), std::string::npos) << c.what << ": no " << piece << "\n" << text;
  }
}

TEST_F(GeneratorOptionCases, GroupDropsAfterTheSwitch) {
  // Only a group with a repeatable member and another member drops; the
  // groups are numbered in name order, as their branches name them.
  ASSERT_TRUE(
      read_model("defgroup \"b\"\ndefgroup \"a\"\ndefgroup \"lone\"\ndefgroup \"flat\"\n"
                 "groupoption \"b1\" - \"x\" group=\"b\"\n"
                 "groupoption \"b2\" - \"x\" int multiple group=\"b\"\n"
                 "groupoption \"a1\" - \"x\" multiple group=\"a\"\n"
                 "groupoption \"a2\" - \"x\" string multiple group=\"a\"\n"
                 "groupoption \"l1\" - \"x\" string multiple group=\"lone\"\n"
                 "groupoption \"f1\" - \"x\" group=\"flat\"\n"
                 "groupoption \"f2\" - \"x\" group=\"flat\"\n"));
  // The groups are described as b, a, lone, flat, so the numbers 1 for a and 2 for b can only come
  // from name order.
  GeneratorProbe p;
  // group_reset_keep spares the option that caused the reset. If b2 resets group b, it points at
  // b2_given and case 2 leaves the b2 list alone; if b1 does, it stays 0 and the b2 values are
  // dropped. a1 takes no argument, so only its counter is cleared, while a2 and b2 also free a
  // list, with 1 for strings and 0 for ints. Both variables are cleared at the end so that a later
  // option does not repeat the drop.
  EXPECT_EQ(p.pending_drops(6),
            "\n" + block(6, {"/* A group reset drops what its other repeatable options gathered",
                             "   in this parse.  */",
                             "switch (group_reset)",
                             "  {",
                             "  case 1:\t/* a */",
                             "    if (group_reset_keep != &(local_args_info.a1_given))",
                             "      {",
                             "        local_args_info.a1_given = 0;",
                             "      }",
                             "    if (group_reset_keep != &(local_args_info.a2_given))",
                             "      {",
                             "        free_list (a2_list, 1);",
                             "        a2_list = NULL;",
                             "        local_args_info.a2_given = 0;",
                             "      }",
                             "    break;",
                             "  case 2:\t/* b */",
                             "    if (group_reset_keep != &(local_args_info.b2_given))",
                             "      {",
                             "        free_list (b2_list, 0);",
                             "        b2_list = NULL;",
                             "        local_args_info.b2_given = 0;",
                             "      }",
                             "    break;",
                             "  }",
                             "group_reset = 0;",
                             "group_reset_keep = 0;"}));
  const std::string branches = p.handle_no_short_option(10);
  // The number set in a branch must match the case label in the drop switch: 2 is group b in both.
  // No branch may set 3, because lone and flat never drop.
  EXPECT_NE(branches.find("group_reset = 2;"), std::string::npos) << branches;
  EXPECT_EQ(branches.find("group_reset = 3;"), std::string::npos) << branches;
  // The variable the branches set has to be declared with the lists.
  EXPECT_NE(p.list_def(2).find("  int group_reset = 0;"), std::string::npos);

  reset_generator_test_state();
  ASSERT_TRUE(
      read_model("defgroup \"lone\"\n"
                 "groupoption \"l1\" - \"x\" string multiple group=\"lone\"\n"));
  GeneratorProbe q;
  // With no group that drops, the switch and the declaration disappear together; one without the
  // other would leave an unused variable or code that does not compile.
  EXPECT_EQ(q.pending_drops(6), "");
  EXPECT_EQ(q.list_def(2).find("group_reset"), std::string::npos);
}

TEST_F(GeneratorOptionCases, QuestionMarkLetter) {
  ASSERT_TRUE(read_model("option \"what\" ? \"ask\" optional\noption \"b\" - \"b\" optional\n"));
  GeneratorProbe p;
  // Read before any hook has run, so the value cannot come from printing the branches.
  EXPECT_FALSE(p.c_switch("handle_question_mark")) << "preset by the constructor";
  const std::string text = p.handle_option(8);
  // getopt_long also returns '?' for an option it does not know, so a branch for a real '?' letter
  // has to look at optopt before it treats the match as its own.
  EXPECT_NE(text.find("case '?':\t/* ask.  */\n        \n          if (optopt != 256)"),
            std::string::npos)
      << text;
  // Called only for a possible effect on the switch; the returned text is not needed.
  p.handle_no_short_option(10);
  EXPECT_FALSE(p.c_switch("handle_question_mark"));

  reset_generator_test_state();
  ASSERT_TRUE(read_model(basic));
  GeneratorProbe q;
  // No option in this description takes the letter, so the switch is on, and printing the chain
  // must leave it on.
  EXPECT_TRUE(q.c_switch("handle_question_mark"));
  q.handle_no_short_option(10);
  EXPECT_TRUE(q.c_switch("handle_question_mark"));
}

// update_arg exists only where some branch calls it.
TEST_F(GeneratorOptionCases, UpdateArgLeftOutWhenUnused) {
  struct Case {
    const char *what;
    const char *vnk;
    GeneratorSettings settings;
    // Expected value of the no_options switch, true when update_arg is left out.
    bool no_update_arg;
  };
  GeneratorSettings no_handle_help;
  no_handle_help.no_handle_help = true;
  // The switch follows the calls, not the number of options. With nothing described, the added
  // help and version branches only print, so update_arg is not needed; once help is not handled,
  // its branch calls update_arg and the function must stay. A repeatable option without argument
  // is merely counted, while one with an argument, or a flag, needs the function.
  const Case cases[] = {
      {"no option described", "package \"p\"\n", GeneratorSettings(), true},
      {"no option, help not handled", "package \"p\"\n", no_handle_help, false},
      {"repeatable option without argument", "option \"v\" v \"v\" multiple optional\n",
       GeneratorSettings(), true},
      {"repeatable option with argument", "option \"v\" v \"v\" int multiple optional\n",
       GeneratorSettings(), false},
      {"flag", "option \"f\" f \"f\" flag on\n", GeneratorSettings(), false},
  };
  for (const Case &c : cases) {
    reset_generator_test_state();
    ASSERT_TRUE(read_model(c.vnk, c.settings)) << c.what;
    GeneratorProbe p(c.settings);
    EXPECT_EQ(p.c_switch("no_options"), c.no_update_arg) << c.what;
  }
}

// The parsing function's own '?' branch goes when an option takes the
// letter; a silent first call then sets optopt for that option's test.
TEST_F(GeneratorOptionCases, QuestionMarkInTheParsingFunction) {
  // The tab and comment are part of the searched text, which tells this branch apart from one
  // printed for an option with the letter '?'.
  const std::string own_case = "        case '?':\t/* Invalid option.  */\n";
  const std::string probe = "    (void) getopt_long (2, probe_argv, \"\", probe_options, 0);\n";
  ASSERT_TRUE(read_model(basic));
  // source_text is searched here because both the '?' branch and the first call lie outside what
  // the option hooks return.
  std::string text = GeneratorProbe().source_text();
  EXPECT_NE(text.find(own_case), std::string::npos);
  EXPECT_EQ(text.find(probe), std::string::npos);

  reset_generator_test_state();
  ASSERT_TRUE(read_model("option \"what\" ? \"ask\" optional\n"));
  text = GeneratorProbe().source_text();
  EXPECT_EQ(text.find(own_case), std::string::npos);
  // Kept as a position because the order matters below: optopt is set to '?', then the probing
  // call runs, then the parsing loop starts.
  const size_t at = text.find(probe);
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(at, text.find("  while (1)\n"));
  EXPECT_LT(text.find("  optopt = '?';\n"), at);
}

}  // namespace
