/*
 * Hands the name's bytes to fopen unchanged, with no conversion.
 */
#include "platform/os/OpenFile.h"

std::FILE* OpenFile(const String& Path, const char* Mode) {
    return std::fopen(Path.c_str(), Mode);
}
