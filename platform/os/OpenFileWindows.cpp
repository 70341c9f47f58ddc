/*
 * Widens both arguments, as _wfopen takes the mode in UTF-16 too.
 */
#include "platform/os/OpenFile.h"
#include "platform/os/WideText.h"

std::FILE* OpenFile(const String& Path, const char* Mode) {
    return _wfopen(WideText(Path).c_str(), WideText(Mode).c_str());
}
