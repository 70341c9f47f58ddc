// libFuzzer entry point for the component reader.
#include "tests/fuzz/ReaderFuzzTarget.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string problem = RunReaderOnce(Data, Size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        // libFuzzer takes the abort as a crash and saves the input that led to it; the message
        // goes first.
        std::abort();
    }
    return 0;
}
