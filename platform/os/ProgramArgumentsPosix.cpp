/*
 * Copies argv from index 1; argc of 0 or 1 gives an empty list.
 */
#include "platform/os/ProgramArguments.h"

std::vector<String> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<String>(argv + 1, argv + argc) : std::vector<String>{};
}
