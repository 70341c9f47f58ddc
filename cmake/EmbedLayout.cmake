# Turns a form layout into a C++ source that holds its text, so that the layout is part of the
# program: cmake -DINPUT=Unit1.dfm -DOUTPUT=Unit1.dfm.cpp -DSYMBOL=Unit1Layout -P EmbedLayout.cmake
# The source defines `extern const std::string_view SYMBOL;`.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
# Sixteen bytes a line.
set(bytes "")
set(offset 0)
while(offset LESS length)
  string(SUBSTRING "${hex}" ${offset} 32 line)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1', " line "${line}")
  string(STRIP "${line}" line)
  string(APPEND bytes "    ${line}\n")
  math(EXPR offset "${offset} + 32")
endwhile()
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${name} by EmbedLayout.cmake; edit the layout, not this file.
#include <string_view>

extern const std::string_view ${SYMBOL};

namespace {
const char layoutText[] = {
${bytes}};
} // namespace

const std::string_view ${SYMBOL}(layoutText, ${size});
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
