# Templates compiled by skelgen into classes (skels/<name>.h, skels/<name>.cpp
# in the build tree). Adding a template: put its text in src/skels/ and its
# name in VARNOK_SKELS.
set(VARNOK_SKELS
  copyright
  header
  c_source generic_option handle_help handle_version exit_failure
  option_arg
  given_field
  group_counter
  enum_decl
  multiple_opt_list
  clear_arg
  clear_given
  init_args_info
  free_string
  free_multiple
  free_list
  drop_pending
  reset_group
  update_given
  multiple_fill_array
  file_save
  file_save_multiple
  print_help_string
  custom_getopt_gen
  required_option
  group_option
  dependant_option
  check_modes
)
set(VARNOK_SKEL_DIR ${CMAKE_BINARY_DIR}/gen)

# varnok_compile_skels(<out-var> <template-dir> <output-dir> <name>...):
# adds the commands that compile each template <template-dir>/<name> into
# <output-dir>/skels/<name>.h and .cpp, and puts the .cpp files in <out-var>.
function(varnok_compile_skels out_var template_dir output_dir)
  file(MAKE_DIRECTORY ${output_dir}/skels)
  set(sources)
  foreach(name ${ARGN})
    if(NOT EXISTS ${template_dir}/${name})
      message(FATAL_ERROR "template ${name} is listed but ${template_dir}/${name} does not exist")
    endif()
    set(out ${output_dir}/skels/${name})
    add_custom_command(
      OUTPUT ${out}.h ${out}.cpp
      COMMAND skelgen ${template_dir}/${name} ${name} ${output_dir}/skels
      DEPENDS skelgen ${template_dir}/${name}
      COMMENT "Compiling template ${name}"
      VERBATIM)
    list(APPEND sources ${out}.cpp)
  endforeach()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# The compiled classes form an object library; varnok_core takes its objects
# (and with them the build-order dependency on the generated headers).
varnok_compile_skels(_varnok_skel_cpp ${CMAKE_SOURCE_DIR}/src/skels ${VARNOK_SKEL_DIR}
                     ${VARNOK_SKELS})
add_library(varnok_skels OBJECT ${_varnok_skel_cpp})
target_include_directories(varnok_skels PUBLIC ${VARNOK_SKEL_DIR})
set(VARNOK_SKEL_SOURCES $<TARGET_OBJECTS:varnok_skels>)
