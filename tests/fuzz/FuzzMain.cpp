// libFuzzer entry point, built once per target with WZ_FUZZ_RUN naming the target's run
// function: a run that reports a problem prints it and aborts, so that libFuzzer keeps the input.
#include WZ_FUZZ_HEADER

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string problem = WZ_FUZZ_RUN(Data, Size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
