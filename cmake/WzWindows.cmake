# What a build for Windows (cmake/toolchain-mingw64.cmake) needs besides: GoogleTest built from
# Debian's sources for the target, and Wine to run the tests here.

# Wine runs in a prefix of the build's own, so that a test never touches the user's; WINEDEBUG
# keeps Wine's diagnostics out of the tests' output, and the overrides keep the prefix's set-up
# from asking for the .NET and HTML engines, which no test needs.
set(WZ_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "The Wine prefix the tests run in")
find_program(WZ_WINE wine)
if(WZ_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEPREFIX=${WZ_WINE_PREFIX} WINEDEBUG=-all
      "WINEDLLOVERRIDES=mscoree,mshtml=" ${WZ_WINE})
endif()

# The Windows API in its UTF-16 form throughout, and without the min and max macros that would
# stand in std::min's and std::max's way.
add_compile_definitions(UNICODE _UNICODE NOMINMAX)

set(WZ_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's libgtest-dev)")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${WZ_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
