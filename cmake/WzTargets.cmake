# Shared settings for every target of the project.

set(WZ_WARNINGS -Wall -Wextra -Wpedantic)

if(WZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # What the tests' environment needs for it: the leaks that are not ours left out, and every
  # report ending the program with a failure.
  set(WZ_LSAN_OPTIONS
    "suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
  set(WZ_SANITIZER_ENV
    "LSAN_OPTIONS=${WZ_LSAN_OPTIONS}"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# Every test's environment: the sanitizers' settings, and a cache folder in the build tree, so
# that what the programs keep between starts (the font selection) never lands in the user's own.
list(APPEND WZ_TEST_ENV ${WZ_SANITIZER_ENV} "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")

if(WZ_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Every library of the fuzz build carries libFuzzer's coverage and the sanitizers, so that the
  # fuzzer sees into the layer under test; only the fuzz targets link the fuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# wz_library(NAME SOURCES... DEPENDS deps...): a static library whose headers are included
# from the source root, e.g. #include "platform/rtl/Exception.h"; installed, they keep those
# paths under include/wzDateEntry.
function(wz_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                            $<INSTALL_INTERFACE:include/wzDateEntry>)
  target_compile_options(${name} PRIVATE ${WZ_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# wz_test(NAME SOURCES... DEPENDS deps... [LABELS labels...]): a GoogleTest program whose tests
# ctest discovers one by one. Its name is test-AREA, after the part of the tree it tests
# (test-ui-grid, test-backend-qt, test-app), so that build/bin/test-* lists every test program.
include(GoogleTest)
function(wz_test name)
  if(NOT name MATCHES "^test-[a-z0-9-]+$")
    message(FATAL_ERROR "wz_test(${name}): a test program is named test-AREA")
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${WZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  if(WIN32)
    # Under Wine a process takes a tenth of a second to start: one test per program there, run
    # through the emulator (cmake/WzWindows.cmake).
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "unit;windows;${ARG_LABELS}" TIMEOUT 600)
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "unit;${ARG_LABELS}" ENVIRONMENT "${WZ_TEST_ENV}")
endfunction()

# wz_embed_layout(LAYOUT SYMBOL OUTVAR): a generated source that defines
# `extern const std::string_view SYMBOL;` with the text of the layout file LAYOUT (beside the
# calling CMakeLists.txt); OUTVAR receives the source's path, to be listed with the sources.
set(WZ_EMBED_LAYOUT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedLayout.cmake)
function(wz_embed_layout layout symbol outvar)
  set(input ${CMAKE_CURRENT_SOURCE_DIR}/${layout})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${layout}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P ${WZ_EMBED_LAYOUT_SCRIPT}
    DEPENDS ${input} ${WZ_EMBED_LAYOUT_SCRIPT}
    COMMENT "Embedding the layout ${layout}"
    VERBATIM)
  set(${outvar} ${output} PARENT_SCOPE)
endfunction()
