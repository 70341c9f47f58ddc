# Shared settings for every target of the project.

set(WZ_WARNINGS -Wall -Wextra -Wpedantic)

if(WZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # What the tests' environment needs for it: the leaks that are not ours left out, and every
  # report ending the program with a failure.
  set(WZ_SANITIZER_ENV
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

if(WZ_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Every library of the fuzz build carries libFuzzer's coverage and the sanitizers, so that the
  # fuzzer sees into the layer under test; only the fuzz targets link the fuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# wz_library(NAME SOURCES... DEPENDS deps...): a static library whose headers are included
# from the source root, e.g. #include "platform/rtl/Exception.h".
function(wz_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${WZ_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# wz_test(NAME SOURCES... DEPENDS deps... [LABELS labels...]): a GoogleTest program whose tests
# ctest discovers one by one.
include(GoogleTest)
function(wz_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${WZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "unit;${ARG_LABELS}" ENVIRONMENT "${WZ_SANITIZER_ENV}")
endfunction()
