/*
 * Reads the kept file, converts its dates to ISO text and writes that to a file or standard
 * output. Damage is checked before any output starts, so a refused file leaves Out untouched.
 */
#include "app/ExportDates.h"

#include "app/DateTable.h"
#include "app/FileAccess.h"

#include <cstdio>

namespace {

// As the kept file may be at most.
constexpr std::size_t largestFile = 16 * 1024 * 1024;

// Returns the failing exit status so that a caller can report and leave in one statement.
int refuse(const String& why) {
    std::fprintf(stderr, "wz-date-entry: --export: %s\n", why.c_str());
    return 1;
}

} // namespace

int ExportDates(const String& KeptFile, const String& Out) {
    String text;
    bool othersFile = false;
    try {
        if (!ReadWholeFile(KeptFile, text, largestFile, othersFile))
            text.clear(); // no file yet: no dates
    } catch (const EFileError& e) {
        return refuse(KeptFile + ": " + e.Message());
    }
    // A missing file arrives as empty text, which has no damaged line, so the export is the header
    // alone.
    const TDateTableRead read = ReadDateTableLines(text);
    if (!read.Damaged.empty())
        return refuse(KeptFile + ": " + read.Damaged.front().Message() +
                      "; start wz-date-entry on it to keep its good lines");
    const String iso = DateTableIsoText(read.Rows);
    if (Out == "-") {
        // fwrite may only fill a buffer; a full disk can show first at the flush, so both results
        // count.
        const bool written = std::fwrite(iso.data(), 1, iso.size(), stdout) == iso.size();
        return written && std::fflush(stdout) == 0 ? 0 : refuse("cannot write standard output");
    }
    try {
        WriteFileAtomically(Out, iso);
    } catch (const EFileError& e) {
        return refuse(e.Message());
    }
    return 0;
}
