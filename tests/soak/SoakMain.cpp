// The long soak of the main form: runs of STEPS random steps from consecutive seeds until
// SECONDS have passed; the run under way when they have is ended there.
//   soak-main-form [SECONDS [FIRST_SEED [STEPS]]]     defaults: 60, 1, 2000
// Prints the runs and steps done; on a problem, the problem (with its seed) on stderr, exit 1.
#include "tests/soak/MainFormSoak.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const long seconds = argc > 1 ? std::atol(argv[1]) : 60;
    const std::uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const int steps = argc > 3 ? std::atoi(argv[3]) : 2000;
    if (seconds <= 0 || steps <= 0) {
        std::fprintf(stderr, "usage: soak-main-form [SECONDS [FIRST_SEED [STEPS]]]\n");
        return 2;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long long total = 0, picks = 0, otherCloses = 0, answers = 0;
    std::uint64_t seed = first;
    for (; std::chrono::steady_clock::now() < end; ++seed) {
        const TSoakResult result = RunMainFormSoak(seed, steps, end);
        total += result.Steps;
        picks += result.Picks;
        otherCloses += result.OtherCloses;
        answers += result.Answers;
        if (!result.Problem.empty()) {
            std::fprintf(stderr, "soak-main-form: %s", result.Problem.c_str());
            return 1;
        }
    }
    std::printf("soak-main-form: %llu runs from seed %llu, %lld steps, the popup closed %lld "
                "times by a pick and %lld times otherwise, %lld questions answered; nothing "
                "found\n",
                static_cast<unsigned long long>(seed - first),
                static_cast<unsigned long long>(first), total, picks, otherCloses, answers);
    return 0;
}
