// The clearing, initialising, freeing, saving and help-array fragments
// printed from filled objects.
#include <gtest/gtest.h>

#include <string>

#include "skels/clear_arg.h"
#include "skels/clear_given.h"
#include "skels/file_save.h"
#include "skels/file_save_multiple.h"
#include "skels/free_list.h"
#include "skels/free_multiple.h"
#include "skels/free_string.h"
#include "skels/init_args_info.h"
#include "skels/multiple_fill_array.h"
#include "skels/print_help_string.h"
#include "skels/reset_group.h"
#include "skels/update_given.h"
#include "unit/text_lines.h"

namespace {

// The objects are reused from check to check, so each expectation depends on the setters called
// before it. Moving or removing a block changes what the later ones print.
TEST(GeneratorFragmentsLifeCycle, ClearingAndInit) {
  clear_arg_gen_class arg;
  arg.set_name("foo");
  arg.set_suffix("flag");
  arg.set_value("1");
  // A name, suffix and value alone print nothing; has_arg and has_orig switch on the two
  // assignments independently.
  EXPECT_EQ(printed(arg, &clear_arg_gen_class::generate_clear_arg, 2), "");
  // At indent 2 the first line has no leading spaces, while the line break is followed by two. The
  // text thus ends ready for the next fragment at the same column.
  arg.set_has_arg(true);
  EXPECT_EQ(printed(arg, &clear_arg_gen_class::generate_clear_arg, 2),
            "args_info->foo_flag = 1;\n  ");
  arg.set_has_arg(false);
  arg.set_has_orig(true);
  EXPECT_EQ(printed(arg, &clear_arg_gen_class::generate_clear_arg, 2),
            "args_info->foo_orig = NULL;\n  ");
  // With both switches on, the value is assigned first and the original text is cleared second.
  // The value is pasted as C code, so it can be a call.
  arg.set_has_arg(true);
  arg.set_suffix("arg");
  arg.set_value("varnok_strdup (\"x\")");
  EXPECT_EQ(printed(arg, &clear_arg_gen_class::generate_clear_arg, 0),
            "args_info->foo_arg = varnok_strdup (\"x\");\nargs_info->foo_orig = NULL;\n");

  clear_given_gen_class given;
  given.set_arg_struct("args_info");
  given.set_var_arg("foo");
  EXPECT_EQ(printed(given, &clear_given_gen_class::generate_clear_given, 0),
            "args_info->foo_given = 0 ;\n");
  // Clears the foo_group mark too. The generated option handling counts a repeated option for its
  // group only while this mark is 0, so a mark left set would suppress the next count.
  given.set_group(true);
  EXPECT_EQ(printed(given, &clear_given_gen_class::generate_clear_given, 0),
            "args_info->foo_given = 0 ; args_info->foo_group = 0 ;\n");

  init_args_info_gen_class init;
  init.set_var_arg("foo");
  init.set_help_strings("varnok_args_info_help");
  init.set_num("3");
  // The limits are set already but must not be printed until the option is marked multiple.
  init.set_min("0");
  init.set_max("0");
  EXPECT_EQ(printed(init, &init_args_info_gen_class::generate_init_args_info, 0),
            "args_info->foo_help = varnok_args_info_help[3] ;\n");
  init.set_multiple(true);
  EXPECT_EQ(printed(init, &init_args_info_gen_class::generate_init_args_info, 2),
            "args_info->foo_help = varnok_args_info_help[3] ;\n"
            "  args_info->foo_min = 0;\n  args_info->foo_max = 0;\n  ");
}

// The original text is released for any type, while the argument is released as a string only when
// has_string_type is set.
TEST(GeneratorFragmentsLifeCycle, Freeing) {
  free_string_gen_class str;
  str.set_structure("args_info");
  str.set_opt_var("foo");
  EXPECT_EQ(printed(str, &free_string_gen_class::generate_free_string, 0),
            "free_string_field (&(args_info->foo_orig));\n");
  str.set_has_string_type(true);
  EXPECT_EQ(printed(str, &free_string_gen_class::generate_free_string, 0),
            "free_string_field (&(args_info->foo_arg));\n"
            "free_string_field (&(args_info->foo_orig));\n");

  free_multiple_gen_class mult;
  mult.set_structure("args_info");
  mult.set_opt_var("foo");
  // The array is passed by value here, so the called function cannot clear the pointer; the
  // generated code sets foo_arg to 0 itself. The string form below passes the address of the
  // pointer and prints no such line.
  EXPECT_EQ(printed(mult, &free_multiple_gen_class::generate_free_multiple, 0),
            "free_multiple_field (args_info->foo_given, (void *)(args_info->foo_arg), "
            "&(args_info->foo_orig));\nargs_info->foo_arg = 0;\n");
  mult.set_has_string_type(true);
  EXPECT_EQ(printed(mult, &free_multiple_gen_class::generate_free_multiple, 0),
            "free_multiple_string_field (args_info->foo_given, &(args_info->foo_arg), "
            "&(args_info->foo_orig));\n");

  free_list_gen_class list;
  list.set_list_name("foo");
  EXPECT_EQ(printed(list, &free_list_gen_class::generate_free_list, 0),
            "free_list (foo_list, 0 );\n");
  // The switch turns only the second argument of the generated call from 0 into 1.
  list.set_string_list(true);
  EXPECT_EQ(printed(list, &free_list_gen_class::generate_free_list, 0),
            "free_list (foo_list, 1 );\n");

  reset_group_gen_class reset;
  reset.set_args_info("my_info");
  reset.set_name("grp");
  // Two lines in the form that the free_string and clear_given fragments print. Both must be
  // indented inside the function, and the final line break of the body leaves the blank line
  // before the counter is cleared.
  reset.set_body("free_string_field (&(args_info->a_orig));\nargs_info->a_given = 0 ;\n");
  // The set name is used as the struct tag; the parameter is called args_info regardless. The
  // function returns early when the counter is 0 and clears the counter last.
  EXPECT_EQ(printed(reset, &reset_group_gen_class::generate_reset_group, 0),
            "static void\n"
            "reset_group_grp(struct my_info *args_info)\n"
            "{\n"
            "  if (! args_info->grp_group_counter)\n"
            "    return;\n"
            "  \n"
            "  free_string_field (&(args_info->a_orig));\n"
            "  args_info->a_given = 0 ;\n"
            "\n"
            "  args_info->grp_group_counter = 0;\n"
            "}\n"
            "\n");
}

TEST(GeneratorFragmentsLifeCycle, MergingRepeatedValues) {
  update_given_gen_class update;
  update.set_option_var_name("foo");
  // The local count is added before it is set to 0; the other order would lose it.
  EXPECT_EQ(printed(update, &update_given_gen_class::generate_update_given, 2),
            "args_info->foo_given += local_args_info.foo_given;\n"
            "  local_args_info.foo_given = 0;\n  ");

  multiple_fill_array_gen_class fill;
  fill.set_option_var_name("foo");
  fill.set_arg_type("ARG_INT");
  fill.set_type("int");
  fill.set_default_value("0");
  // The part of the call that is the same in all three checks. What follows it is either 0 or the
  // address of the default.
  const std::string call_tail =
      "update_multiple_arg((void *)&(args_info->foo_arg),\n"
      "  &(args_info->foo_orig), args_info->foo_given,\n"
      "  local_args_info.foo_given, ";
  // The default value "0" is set, but has_default is not, so the call gets a null pointer and no
  // assignment is printed.
  EXPECT_EQ(printed(fill, &multiple_fill_array_gen_class::generate_multiple_fill_array, 0),
            call_tail + "0,\n  ARG_INT, foo_list);");
  // A default of 0 is a default like any other.
  fill.set_has_default(true);
  EXPECT_EQ(printed(fill, &multiple_fill_array_gen_class::generate_multiple_fill_array, 0),
            "multiple_default_value.int_arg = 0;\n" + call_tail +
                "&multiple_default_value,\n  ARG_INT, foo_list);");
  fill.set_arg_type("ARG_STRING");
  // The type selects the member that takes the default: int gives int_arg, but string gives
  // default_string_arg.
  fill.set_type("string");
  fill.set_default_value("\"x\"");
  EXPECT_EQ(printed(fill, &multiple_fill_array_gen_class::generate_multiple_fill_array, 0),
            "multiple_default_value.default_string_arg = \"x\";\n" + call_tail +
                "&multiple_default_value,\n  ARG_STRING, foo_list);");
}

TEST(GeneratorFragmentsLifeCycle, Saving) {
  file_save_gen_class save;
  save.set_opt_name("verbose");
  save.set_given("verbose_given");
  save.set_values("cmdline_parser_verbose_values");
  // Without an argument name both last parameters are 0, even though a values array was set. The
  // nested line sits at column 4, the indent of 2 plus 2.
  EXPECT_EQ(printed(save, &file_save_gen_class::generate_file_save, 2),
            "if (args_info->verbose_given)\n"
            "    i += write_into_file(outfile, \"verbose\", 0, 0 );\n  ");
  // Takes the complete field name, as set_given does. The multiple form below takes the bare
  // variable name and appends _given and _orig itself.
  save.set_arg("verbose_orig");
  EXPECT_EQ(printed(save, &file_save_gen_class::generate_file_save, 0),
            "if (args_info->verbose_given)\n"
            "  i += write_into_file(outfile, \"verbose\", args_info->verbose_orig, "
            "cmdline_parser_verbose_values);\n");

  file_save_multiple_gen_class mult;
  mult.set_opt_name("inc");
  mult.set_opt_var("inc");
  mult.set_values("0");
  EXPECT_EQ(printed(mult, &file_save_multiple_gen_class::generate_file_save_multiple, 0),
            "i += write_multiple_into_file(outfile, args_info->inc_given, \"inc\", 0, 0);\n");
  mult.set_has_arg(true);
  EXPECT_EQ(printed(mult, &file_save_multiple_gen_class::generate_file_save_multiple, 0),
            "i += write_multiple_into_file(outfile, args_info->inc_given, \"inc\", "
            "args_info->inc_orig, 0);\n");
}

// The switches are added one after another and never taken back, so the checks also fix their
// precedence: last wins over own_text, and own_text wins over the copy from the full help.
TEST(GeneratorFragmentsLifeCycle, HelpStringForms) {
  print_help_string_gen_class entry;
  entry.set_helpstring("  -h, --help  Print help");
  EXPECT_EQ(printed(entry, &print_help_string_gen_class::generate_print_help_string, 2),
            "\"  -h, --help  Print help\",\n  ");
  // Changes the output from an array initializer element to an assignment. Entry 3 of the short
  // list is copied from entry 5 of the full one, as the two lists are indexed separately.
  entry.set_shared(true);
  entry.set_target("a_help");
  entry.set_from("a_full_help");
  entry.set_index("3");
  entry.set_full_index("5");
  EXPECT_EQ(printed(entry, &print_help_string_gen_class::generate_print_help_string, 0),
            "a_help[3] = a_full_help[5];\n");
  entry.set_own_text(true);
  EXPECT_EQ(printed(entry, &print_help_string_gen_class::generate_print_help_string, 0),
            "a_help[3] = \"  -h, --help  Print help\";\n");
  // Ends the list with a null entry; the help text and the source index are still set but no
  // longer printed.
  entry.set_last(true);
  EXPECT_EQ(printed(entry, &print_help_string_gen_class::generate_print_help_string, 0),
            "a_help[3] = 0; \n");
}

}  // namespace
