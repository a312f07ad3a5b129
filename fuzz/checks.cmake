# The checks of every fuzz target: the fuzz targets (clang) and the regression test of the normal
# suite both run them, so whatever the fuzzer found stays checked by every build.
if(NOT TARGET sb_fuzz_checks)
  file(GLOB sb_fuzz_check_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
  list(REMOVE_ITEM sb_fuzz_check_sources ${PROJECT_SOURCE_DIR}/fuzz/fuzz_entry.cpp)
  add_library(sb_fuzz_checks STATIC ${sb_fuzz_check_sources} ${PROJECT_SOURCE_DIR}/tests/support/emulated_port.cpp)
  target_include_directories(sb_fuzz_checks PUBLIC ${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(sb_fuzz_checks PUBLIC sb_cli sb_sim_server sb_actions sb_transfer sb_functions Qt6::Core)
  if(STARBRIDGE_FUZZ_BUILD)
    # The checks compare what the program did against what it should have done, thousands of
    # times an input; those comparisons say nothing about where the program branches, so they
    # are not traced for the fuzzer: traced, they took a fifth of a transfer check's time.
    target_compile_options(sb_fuzz_checks PRIVATE -fno-sanitize-coverage=trace-cmp)
  endif()
endif()
