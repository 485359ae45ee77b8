// Reading descriptions through the varnok binary: every diagnostic about a
// description, byte for byte with its exit status, and descriptions of every
// statement kind that must be accepted.
#include <string>
#include <vector>

#include "e2e_util.h"

namespace {

// One run of the binary and what it must print. The name becomes part of a directory name, so two
// cases of one test must not share it.
struct Case {
  std::string name;
  std::string input;
  std::string err;  // expected standard error
  // It is 1 for a refused description and 0 for an accepted one, whose err is then empty.
  int status;
};

// The three lines of a report about the current place on a line whose text
// is known; the caret follows `column` blanks.
std::string at(int line, const std::string &message, const std::string &source, int column) {
  // The prefix is fixed to varnok, so tests that read a named file spell out their reports
  // instead. at(4, "syntax error @", "  @", 2) gives the message, then the source with its two
  // blanks, then two blanks and the caret, each line after "varnok:4: ". Columns count from 0, so
  // the caret lands under the character with that offset.
  std::string l = "varnok:" + std::to_string(line) + ": ";
  return l + message + "\n" + l + source + "\n" + l + std::string(column, ' ') + "^\n";
}

std::string opt_err(int line, const std::string &message) {
  return "varnok:" + std::to_string(line) + ": " + message + "\n";
}

// Each case runs in its own directory, named after the test and the case.
void run_cases(const std::vector<Case> &cases, const std::vector<std::string> &args = {}) {
  // GoogleTest returns null here when no test is running, so this helper may be called only from a
  // test body.
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  for (const Case &c : cases) {
    std::string dir = e2e::fresh_dir("reader_" + test + "_" + c.name);
    // The description is passed as text and not as a file, which is why the expected reports begin
    // with varnok where a file name would otherwise stand.
    e2e::Result r = e2e::varnok(args, c.input, dir);
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch.
    EXPECT_EQ(r.err, c.err) << c.name;
    EXPECT_EQ(r.status, c.status) << c.name;
  }
}

// Offsets of what follows are counted from this width: in kOpt + " multiple()" the closing
// parenthesis has offset 26, and a caret behind it needs 27.
const char kOpt[] = "option \"a\" a \"d\"";  // a plain option, 16 columns wide

TEST(ReaderErrors, SyntaxErrorsShowTheLineAndCaret) {
  // The line is longer than a report shows: the expected source stops after 1023 characters, yet
  // the caret keeps its full column. 14 characters up to the opening quote, 1100 of text, the
  // closing quote and a blank put the @ at 1116.
  std::string long_text(1100, 'x');
  std::string long_line = "option \"a\" a \"" + long_text + "\" @";
  // Columns are not plain offsets. A tab counts eight, so two blanks and a tab put the @ at 10. An
  // escaped quote counts as two characters, giving 15, while escaped_newline_columns expects 14
  // although its @ has offset 16. After a string that ran over a line end, the rest of that line
  // is reported without source and caret; the next line has both again. Words need no blank
  // between them: in flagoffx only the x is named, so flag and off were read before it.
  std::vector<Case> cases = {
      {"first_line", "verbose\n", "varnok:1: syntax error v\n", 1},
      {"invalid_char", "package \"p\"\noption \"a\" a \"d\" @\n",
       at(2, "syntax error @", "option \"a\" a \"d\" @", 17), 1},
      {"end_of_input", "\noption \"a\" a", at(2, "syntax error", "option \"a\" a", 12), 1},
      {"open_string", "\npackage \"p", at(2, "syntax error", "package \"p", 10), 1},
      {"missing_letter", "\noption \"a\" \"d\"\n",
       at(2, "syntax error \"", "option \"a\" \"d\"", 14), 1},
      {"string_statement", "\n\"x\"", at(2, "syntax error \"", "\"x\"", 3), 1},
      {"range_blank", std::string("\n") + kOpt + " int multiple(1 - 3)",
       at(2, "syntax error  ", std::string(kOpt) + " int multiple(1 - 3)", 31), 1},
      {"range_empty", std::string("\n") + kOpt + " multiple()",
       at(2, "syntax error )", std::string(kOpt) + " multiple()", 27), 1},
      {"range_dash_only", std::string("\n") + kOpt + " multiple(-)",
       at(2, "syntax error )", std::string(kOpt) + " multiple(-)", 28), 1},
      {"optionx", "\noptionx \"a\" a \"d\"", at(2, "syntax error x", "optionx \"a\" a \"d\"", 7),
       1},
      {"stringx", std::string("\n") + kOpt + " stringx",
       at(2, "syntax error x", std::string(kOpt) + " stringx", 24), 1},
      {"flagoff_glued", std::string("\n") + kOpt + " flagoffx",
       at(2, "syntax error x", std::string(kOpt) + " flagoffx", 25), 1},
      {"escaped_quote_columns", "\npackage \"a\\\"b\" @",
       at(2, "syntax error @", "package \"a\\\"b\" @", 15), 1},
      {"escaped_newline_columns", "\npackage \"\\\\n\\n\" @",
       at(2, "syntax error @", "package \"\\\\n\\n\" @", 14), 1},
      {"tab_columns", "\n  \t@", at(2, "syntax error @", "  \t@", 10), 1},
      {"long_line", "\n" + long_line, at(2, "syntax error @", long_line.substr(0, 1023), 1116), 1},
      {"after_string_newline", "\noption \"a\" a \"two\nlines\" @", "varnok:3: syntax error @\n",
       1},
      {"after_continuation", "\noption \"a\" a \"two \\\nlines\" @", "varnok:3: syntax error @\n",
       1},
      {"next_line_after_string", "\noption \"a\" a \"two\nlines\"\n  @",
       at(4, "syntax error @", "  @", 2), 1},
      {"defgroup_order", "\ndefgroup \"g\" yes groupdesc=\"x\"",
       at(2, "syntax error groupdesc", "defgroup \"g\" yes groupdesc=\"x\"", 26), 1},
      {"missing_equals", "\nsection \"s\" sectiondesc \"x\"",
       at(2, "syntax error \"", "section \"s\" sectiondesc \"x\"", 27), 1},
      {"values_comma", std::string("\n") + kOpt + " values=\"a\",",
       at(2, "syntax error", std::string(kOpt) + " values=\"a\",", 28), 1},
  };
  run_cases(cases);
}

// A NUL byte is refused where it stands; the source line shows it as a blank.
TEST(ReaderErrors, NulBytesAreRefusedWhereTheyStand) {
  using namespace std::string_literals;
  // The message ends in a backslash and the digit 0, two visible characters, not in a NUL byte.
  const std::string nul = "invalid NUL byte \\0";
  // The inputs need the s suffix: a string built from a plain literal would end at the first NUL
  // and lose the rest of the description. In in_string 15 characters stand before the NUL, so the
  // caret goes to 15, under the blank shown for it.
  std::vector<Case> cases = {
      {"in_string", "package \"p\"\noption \"a\" a \"d\0e\" hidden\n"s,
       at(2, nul, "option \"a\" a \"d e\" hidden", 15), 1},
      {"in_text", "\ntext \"p\0q\"\n"s, at(2, nul, "text \"p q\"", 7), 1},
      {"outside_string", "\n"s + kOpt + " \0 hidden\n"s,
       at(2, nul, std::string(kOpt) + "   hidden", 17), 1},
      {"in_range", "\n"s + kOpt + " multiple(1\0)\n"s,
       at(2, nul, std::string(kOpt) + " multiple(1 )", 27), 1},
      {"first_line", "package \"a\0\"\n"s, "varnok:1: " + nul + "\n", 1},
  };
  run_cases(cases);

  // The same refusal for a file: its name replaces varnok in all three lines, so at() cannot build
  // the expected text.
  std::string dir = e2e::fresh_dir("reader_nul_file");
  e2e::write_file(dir + "/nul.vnk", "package \"p\"\nversion \"1\0\"\n"s);
  e2e::Result r = e2e::varnok({"-i", "nul.vnk"}, "", dir);
  EXPECT_EQ(r.err, "nul.vnk:2: " + nul +
                       "\nnul.vnk:2: version \"1 \"\nnul.vnk:2: " + std::string(10, ' ') + "^\n");
  EXPECT_EQ(r.status, 1);
  // A refused description must not leave a generated header behind.
  EXPECT_FALSE(e2e::file_exists(dir + "/cmdline.h"));
}

TEST(ReaderErrors, RedefinedTextsNameTheClosingQuote) {
  std::vector<Case> cases;
  // Each of these texts may be given once. The second statement is the keyword, a blank and a
  // string of three characters, hence size() + 4: for package the caret stands at 11, behind the
  // closing quote that the message names.
  for (std::string kw : {"package", "version", "purpose", "description", "usage", "versiontext"}) {
    std::string second = kw + " \"b\"";
    cases.push_back({kw, kw + " \"a\"\n" + second + "\n",
                     at(2, kw + " redefined \"", second, static_cast<int>(kw.size()) + 4), 1});
  }
  cases.push_back({"string_end_line", "package \"a\"\npackage \"b\nc\"\n",
                   "varnok:3: package redefined \"\n", 1});
  run_cases(cases);
}

// A name defined twice is reported where the reader stands (its last token or
// the next one); a name that gives no C name, or the C name of an earlier
// group or mode, is reported at its own statement, the line and the caret
// after the name.
TEST(ReaderErrors, GroupAndModeDefinitions) {
  std::vector<Case> cases = {
      {"group_last_token", "defgroup \"g\"\ndefgroup \"g\" yes\n",
       at(2, "group redefined yes", "defgroup \"g\" yes", 16), 1},
      {"group_next_token", "defgroup \"g\"\ndefgroup \"g\"\n\nsection \"s\"\n",
       at(4, "group redefined section", "section \"s\"", 7), 1},
      {"group_at_end", "defgroup \"g\"\ndefgroup \"g\"",
       at(2, "group redefined", "defgroup \"g\"", 12), 1},
      {"group_same_counter", "defgroup \"a b\"\ndefgroup \"a_b\" groupdesc=\"x\"\n\noption",
       at(2, "group 'a_b' has the same C name as group 'a b'", "defgroup \"a_b\" groupdesc=\"x\"",
          14),
       1},
      {"group_same_counter_dots", "defgroup \"a-b\"\ndefgroup \"a.b\" no",
       at(2, "group 'a.b' has the same C name as group 'a-b'", "defgroup \"a.b\" no", 14), 1},
      {"group_not_identifier", "\ndefgroup \"Output (advanced)\"\noption \"a\" a \"d\"",
       at(2, "group name cannot become a C identifier 'Output (advanced)'",
          "defgroup \"Output (advanced)\"", 28),
       1},
      {"group_not_identifier_required", "\ndefgroup \"9 lives\" optional",
       at(2, "group name cannot become a C identifier '9 lives'", "defgroup \"9 lives\" optional",
          18),
       1},
      {"group_empty_name", "\ndefgroup \"\" no",
       at(2, "group name cannot become a C identifier ''", "defgroup \"\" no", 11), 1},
      {"group_first_line", "defgroup \"a+b\"\n",
       "varnok:1: group name cannot become a C identifier 'a+b'\n", 1},
      {"group_name_over_lines", "\ndefgroup \"a\nb\"\n",
       "varnok:2: group name cannot become a C identifier 'a\nb'\n", 1},
      {"mode_desc", "defmode \"m\"\ndefmode \"m\" modedesc=\"x\"\n",
       at(2, "mode redefined \"", "defmode \"m\" modedesc=\"x\"", 24), 1},
      {"mode_same_counter", "defmode \"x/y\"\ndefmode \"x y\"",
       at(2, "mode 'x y' has the same C name as mode 'x/y'", "defmode \"x y\"", 13), 1},
      {"mode_not_identifier", "\ndefmode \"a+b\"\n\ntext \"t\"",
       at(2, "mode name cannot become a C identifier 'a+b'", "defmode \"a+b\"", 13), 1},
      {"group_and_mode_apart", "defgroup \"a b\"\ndefmode \"a_b\"\n", "", 0},
  };
  run_cases(cases);
}

TEST(ReaderErrors, OptionChecksReportFileAndLine) {
  const std::string invalid_kind = "invalid specification for this kind of option";
  std::vector<Case> cases = {
      {"help", "option \"help\" - \"d\"",
       opt_err(1, "if you want to redefine --help, please use option --no-help"), 1},
      {"version", "\noption \"version\" - \"d\"",
       opt_err(2, "if you want to redefine --version, please use option --no-version"), 1},
      {"help_args_other", "args \"--no-version\"\noption \"help\" - \"d\"",
       opt_err(2, "if you want to redefine --help, please use option --no-help"), 1},
      {"group_missing", "groupoption \"a\" a \"d\"", opt_err(1, "missing group specification"), 1},
      {"group_non_group", "defgroup \"g\"\noption \"a\" a \"d\" group=\"g\"",
       opt_err(2, "group specification for a non group option"), 1},
      {"group_undefined", "groupoption \"a\" a \"d\" group=\"g\"", opt_err(1, "group undefined"),
       1},
      {"mode_missing", "modeoption \"a\" a \"d\"", opt_err(1, "missing mode specification"), 1},
      {"mode_non_mode", "defmode \"m\"\noption \"a\" a \"d\" mode=\"m\"",
       opt_err(2, "mode specification for an option not belonging to a mode"), 1},
      {"mode_undefined", "modeoption \"a\" a \"d\" mode=\"m\"", opt_err(1, "mode undefined"), 1},
      {"flag_in_group", "defgroup \"g\"\ngroupoption \"a\" a \"d\" group=\"g\" flag on",
       opt_err(2, invalid_kind), 1},
      {"flag_required", "option \"a\" a \"d\" flag on required", opt_err(1, invalid_kind), 1},
      {"flag_optional", "option \"a\" a \"d\" flag off optional", opt_err(1, invalid_kind), 1},
      {"flag_default", "option \"a\" a \"d\" flag on default=\"1\"", opt_err(1, invalid_kind), 1},
      {"flag_multiple", "option \"a\" a \"d\" flag on multiple", opt_err(1, invalid_kind), 1},
      {"flag_argoptional", "option \"a\" a \"d\" flag on argoptional", opt_err(1, invalid_kind), 1},
      {"flag_typestr", "option \"a\" a \"d\" flag on typestr=\"X\"", opt_err(1, invalid_kind), 1},
      {"flag_values", "option \"a\" a \"d\" flag on values=\"x\"", opt_err(1, invalid_kind), 1},
      {"flag_status", "\noption \"a\" a \"d\"\n  flag\n  hidden",
       opt_err(2, "you must specify the default flag status"), 1},
      {"string_on", "option \"a\" a \"d\" string on", opt_err(1, invalid_kind), 1},
      {"no_type_off", "option \"a\" a \"d\" off", opt_err(1, invalid_kind), 1},
      {"enum_no_values", "option \"a\" a \"d\" enum",
       opt_err(1, "enum type can only be specified for options with values"), 1},
      {"values_numeric", "option \"a\" a \"d\" int values=\"1\",\"two\"",
       opt_err(1, "invalid numeric value"), 1},
      {"default_not_value", "option \"a\" a \"d\" values=\"x\",\"y\" default=\"z\"",
       opt_err(1, "invalid default value"), 1},
      {"int_default_float", "option \"a\" a \"d\" int default=\"1e5\"",
       opt_err(1, "invalid default value"), 1},
      {"int_default_trailing", "option \"a\" a \"d\" int default=\"7 \"",
       opt_err(1, "invalid default value"), 1},
      {"int_default_empty", "option \"a\" a \"d\" int default=\"\"",
       opt_err(1, "invalid default value"), 1},
      {"double_default_inf", "option \"a\" a \"d\" double default=\"inf\"",
       opt_err(1, "invalid default value"), 1},
      {"float_default_nan", "option \"a\" a \"d\" float default=\"nan\"",
       opt_err(1, "invalid default value"), 1},
      {"short_default_range", "option \"a\" a \"d\" short default=\"70000\"",
       opt_err(1, "invalid default value"), 1},
      {"bound_too_big", "option \"a\" a \"d\" int multiple(1-4294967296)", opt_err(1, invalid_kind),
       1},
      {"long_name_empty", "option \"x\" x \"d\"\noption \"\" a \"text\" optional",
       opt_err(2, "empty long option name"), 1},
      {"long_redefined", "option \"x\" a \"d\"\noption \"x\" b \"d\"",
       opt_err(2, "long option redefined 'x'"), 1},
      {"short_redefined", "option \"x\" c \"d\"\n\noption \"y\" c \"d\"",
       opt_err(3, "short option redefined 'c'"), 1},
      {"first_clash_decides", "option \"x\" c \"d\"\noption \"y\" d \"d\"\noption \"y\" c \"d\"",
       opt_err(3, "short option redefined 'c'"), 1},
  };
  run_cases(cases);
}

TEST(ReaderErrors, OptionReportsUseTheInputFileName) {
  std::string dir = e2e::fresh_dir("reader_input_name");
  e2e::write_file(dir + "/bad.vnk", "package \"p\"\n\noption \"x\" - \"d\" flag\n@");
  e2e::Result r = e2e::varnok({"--input", "bad.vnk"}, "", dir);
  EXPECT_EQ(r.err, "bad.vnk:3: you must specify the default flag status\n");
  EXPECT_EQ(r.status, 1);
  // The leading blanks stay in the quoted source and count as columns: 2 + 7 + 1 + 3 puts the
  // caret at 13, behind the closing quote.
  e2e::write_file(dir + "/bad2.vnk", "package \"p\"\n  package \"q\"\n");
  r = e2e::varnok({"-i", "bad2.vnk"}, "", dir);
  EXPECT_EQ(r.err,
            "bad2.vnk:2: package redefined \"\nbad2.vnk:2:   package \"q\"\n"
            "bad2.vnk:2: " +
                std::string(13, ' ') + "^\n");
  EXPECT_EQ(r.status, 1);
}

TEST(ReaderErrors, EveryFaultyDependencyIsReported) {
  // These checks do not stop at the first fault, so one run yields three reports in line order.
  // Option b gets none because a exists, even though a is faulty itself. The name version counts
  // as undefined here, although a description may not define it without --no-version.
  std::vector<Case> cases = {
      {"dependencies",
       "option \"a\" a \"d\" dependon=\"a\" optional\n"
       "option \"b\" b \"d\" dependon=\"a\" optional\n"
       "option \"c\" c \"d\" dependon=\"zz\" optional\n"
       "option \"e\" e \"d\" dependon=\"version\" optional\n",
       opt_err(1, "option depends on itself") + opt_err(3, "option depends on undefined option") +
           opt_err(4, "option depends on undefined option"),
       1},
  };
  run_cases(cases);
}

TEST(ReaderErrors, NamesThatCannotBecomeC) {
  // Again one run lists several faults. The names foo-bar, foo.bar and foo_bar all become foo_bar,
  // and both later ones are reported against the first. A C identifier cannot start with a digit,
  // which rules out 2d. In enum values a dash becomes MINUS_, so x-y collides with the value
  // spelled xMINUS_y, while + alone is accepted. In automatic_clash the hidden option brings in an
  // automatic --full-help with the same C name.
  std::vector<Case> cases = {
      {"names",
       "option \"2d\" - \"d\" optional\n"
       "option \"foo-bar\" - \"d\" optional\n"
       "option \"foo.bar\" - \"d\" optional\n"
       "option \"x y\" - \"d\" optional\n"
       "option \"foo_bar\" - \"d\" optional\n",
       opt_err(1, "option name cannot become a C identifier '2d'") +
           opt_err(3, "option name clashes with option 'foo-bar'") +
           opt_err(4, "option name cannot become a C identifier 'x y'") +
           opt_err(5, "option name clashes with option 'foo-bar'"),
       1},
      {"enum_values",
       "option \"e\" - \"d\" enum values=\"a b\",\"x-y\",\"xMINUS_y\",\"+\",\"ok\",\"ok\" "
       "default=\"ok\" optional\n",
       opt_err(1, "enum value cannot become a C identifier 'a b'") +
           opt_err(1, "enum value given twice 'xMINUS_y'") +
           opt_err(1, "enum value given twice 'ok'"),
       1},
      {"automatic_clash", "option \"full_help\" - \"d\" hidden optional\n",
       opt_err(1, "option name clashes with option 'full-help'"), 1},
  };
  run_cases(cases);
}

// An enum constant that another identifier of the generated files has too:
// every such constant is reported, about its own option.
TEST(ReaderErrors, EnumConstantsThatClash) {
  const std::string generated = "clashes with a name of the generated code";
  // A constant is the option's C name, _arg_ and the value's C name; the one for no value is the C
  // name and __NULL. So x with arg_y and x-arg with y both give x_arg_arg_y, and the later option
  // is reported. In the same way reset_group with g gives reset_group_arg_g, which is also
  // reset_group_ followed by the group name arg_g. In the last case only w_list, the default, is
  // reported; v_list is accepted although q-arg-v is repeatable too.
  std::vector<Case> cases = {
      {"constants_of_two_options",
       "option \"x\" - \"d\" values=\"arg_y\" enum optional\n"
       "option \"x-arg\" - \"d\" values=\"y\" enum optional\n",
       opt_err(2,
               "enum constant 'x_arg_arg_y' for value 'y' clashes with the constant for value "
               "'arg_y' of option 'x'"),
       1},
      {"constant_for_no_value",
       "option \"x\" - \"d\" values=\"_NULL\" enum optional\n"
       "option \"x-arg\" - \"d\" values=\"z\" enum optional\n"
       "option \"v\" - \"d\" values=\"y__NULL\" enum optional\n"
       "option \"v-arg-y\" - \"d\" values=\"z\" enum optional\n",
       opt_err(2,
               "enum constant 'x_arg__NULL' for no value clashes with the constant for value "
               "'_NULL' of option 'x'") +
           opt_err(4,
                   "enum constant 'v_arg_y__NULL' for no value clashes with the constant for "
                   "value 'y__NULL' of option 'v'"),
       1},
      {"names_of_the_generated_code",
       "option \"get-multiple\" - \"d\" values=\"token\",\"token_next\" enum optional\n"
       "option \"update-multiple\" - \"d\" values=\"temp\" enum optional\n"
       "option \"cmdline-parser\" - \"d\" values=\"type\" enum optional\n"
       "option \"many\" - \"d\" int multiple optional\n",
       opt_err(1, "enum constant 'get_multiple_arg_token' for value 'token' " + generated) +
           opt_err(1, "enum constant 'get_multiple_arg_token_next' for value 'token_next' " +
                          generated) +
           opt_err(2, "enum constant 'update_multiple_arg_temp' for value 'temp' " + generated) +
           opt_err(3, "enum constant 'cmdline_parser_arg_type' for value 'type' " + generated),
       1},
      {"values_array_and_group_reset",
       "defgroup \"arg_g\"\n"
       "option \"cmdline-parser\" - \"d\" values=\"x_values\" enum optional\n"
       "option \"arg-x\" - \"d\" values=\"1\" optional\n"
       "option \"reset-group\" - \"d\" values=\"g\" enum optional\n"
       "groupoption \"member\" - \"d\" group=\"arg_g\"\n",
       opt_err(2,
               "enum constant 'cmdline_parser_arg_x_values' for value 'x_values' clashes with "
               "the values array of option 'arg-x'") +
           opt_err(4,
                   "enum constant 'reset_group_arg_g' for value 'g' clashes with the reset "
                   "function of group 'arg_g'"),
       1},
      {"reset_of_a_group_of_repeatable_options",
       "defgroup \"arg_m\"\n"
       "option \"reset-group\" - \"d\" values=\"m\" enum optional\n"
       "groupoption \"many\" - \"d\" int multiple group=\"arg_m\"\n",
       opt_err(2,
               "enum constant 'reset_group_arg_m' for value 'm' clashes with the reset "
               "function of group 'arg_m'"),
       1},
      {"temporary_list_of_the_parsing_function",
       "option \"q\" - \"d\" values=\"w_list\",\"v_list\" default=\"w_list\" enum multiple "
       "optional\n"
       "option \"q-arg-w\" - \"d\" int multiple optional\n"
       "option \"q-arg-v\" - \"d\" int multiple optional\n",
       opt_err(1,
               "enum constant 'q_arg_w_list' for value 'w_list' clashes with the temporary list "
               "of option 'q-arg-w'"),
       1},
  };
  // These cases use the default parser name cmdline_parser. The last run changes the parser and
  // record names, so that p_arg_free and r_arg_help become generated names.
  run_cases(cases);

  // Names formed from the parser name and the record name.
  run_cases({{"parser_and_record_names",
              "option \"p\" - \"d\" values=\"free\" enum optional\n"
              "option \"r\" - \"d\" values=\"help\" enum optional\n",
              opt_err(1, "enum constant 'p_arg_free' for value 'free' " + generated) +
                  opt_err(2, "enum constant 'r_arg_help' for value 'help' " + generated),
              1}},
            {"-f", "p_arg", "-a", "r_arg"});
}

TEST(ReaderAccepts, DescriptionsOfEveryKind) {
  std::string many;
  // Two statements a line make 24000 before the option, so a lower limit on their number would
  // show here.
  for (int i = 0; i < 12000; ++i) many += "section \"s\" text \"t\"\n";
  many += "option \"last\" l \"d\" optional\n";
  // Several of these are the accepted neighbours of refused cases above: an int default may have a
  // leading blank but no trailing one, 1e5 suits a double, an empty default suits a string, and a
  // range may reach 4294967295. The letter may be a question mark, comment lines may end in a
  // carriage return and newline, and version_with_args finds --no-version behind other words of
  // args.
  std::vector<Case> cases = {
      {"empty", "", "", 0},
      {"comments_only", "# nothing\n\n  # at all\r\n", "", 0},
      {"help_with_args", "args \"--no-help\"\noption \"help\" h \"d\"\n", "", 0},
      {"version_with_args", "args \"-a x --no-version\"\noption \"version\" V \"d\"\n", "", 0},
      {"numeric_forms",
       "option \"a\" a \"d\" int default=\"0x1F\" optional\n"
       "option \"b\" b \"d\" int default=\" 7\" optional\n"
       "option \"c\" c \"d\" double default=\"1e5\" optional\n"
       "option \"e\" e \"d\" string default=\"\" optional\n"
       "option \"f\" f \"d\" int values=\"1\",\"0x2\",\"-3\" default=\"0x2\" optional\n"
       "option \"g\" g \"d\" int multiple(010-4294967295) optional\n"
       "option \"h2\" - \"d\" short default=\"-32768\" optional\n",
       "", 0},
      {"no_letter_and_question", "option \"a\" - \"d\"\noption \"b\" ? \"d\"\n", "", 0},
      {"many_statements", many, "", 0},
  };
  run_cases(cases);
  // The name help can also be freed on the command line, without an args statement.
  run_cases({{"help_on_command_line", "option \"help\" h \"d\"\n", "", 0}}, {"--no-help"});
  for (const char *fixture : {"all_statements.vnk", "tricky_tokens.vnk"}) {
    std::string dir = e2e::fresh_dir(std::string("reader_fixture_") + fixture);
    e2e::Result r =
        e2e::varnok({"--input", e2e::fixture(std::string("reader/") + fixture)}, "", dir);
    EXPECT_EQ(r.err, "") << fixture;
    EXPECT_EQ(r.status, 0) << fixture;
  }
}

TEST(ReaderErrors, ScannerReadFailureEndsWithStatusTwo) {
  std::string dir = e2e::fresh_dir("reader_read_failure");
  // On Linux a directory can be opened for reading, but reading from it fails, so the error comes
  // after a successful open. Status 2 sets this apart from a faulty description, which ends with
  // 1.
  e2e::Result r = e2e::varnok({"--input", "."}, "", dir);
  EXPECT_EQ(r.status, 2);
  // Only the presence of a message is checked; its wording is left open.
  EXPECT_NE(r.err, "");
}

}  // namespace
