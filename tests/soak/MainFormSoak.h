#pragma once
// The program's main form on the headless backend under a long random sequence of user input:
// clicks, drags and double clicks anywhere in the window, keys with modifiers, typed and pasted
// text, the date editor's button and keys, clicks and keys in the popup calendar, the loss and
// return of the activation, resizes, the wheel and paint. After every step
// the form must still be whole: see TMainFormSoak::Check. A run is fixed by its seed, so a
// problem found once is found again with the same seed and number of steps.

#include <chrono>
#include <cstdint>
#include <string>

struct TSoakResult {
    std::string Problem; // empty when every step kept the form whole
    int Steps = 0;       // steps run
    int Picks = 0;       // closes of the popup by a pick (kind 13)
    int OtherCloses = 0; // every other close of the popup
    int Answers = 0;     // questions of the program (modal message boxes) answered
};

// Creates the main form as the program does, shows it, runs Steps random steps from Seed, and
// closes it. A question the program asks (the close prompt) is answered with one of its
// buttons, chosen by the seed. The run ends early, without a problem, once Deadline has passed.
// Problem names the seed, the step and the last steps that led there.
TSoakResult RunMainFormSoak(
    std::uint64_t Seed, int Steps,
    std::chrono::steady_clock::time_point Deadline = std::chrono::steady_clock::time_point::max());
