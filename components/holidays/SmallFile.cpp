#include "components/holidays/SmallFile.h"

#include "components/holidays/EDayFileError.h"
#include "platform/os/ReadBoundedFile.h"

String ReadSmallFile(const String& Path, std::size_t Limit) {
    TFileRead read = ReadBoundedFile(Path, Limit);
    switch (read.Status) {
    case TFileReadStatus::Read:
        return std::move(read.Bytes);
    case TFileReadStatus::NotRegular:
        throw EDayFileError(0, "it is not a regular file", "通常のファイルではありません");
    case TFileReadStatus::TooLarge: {
        const String size = IntToStr(static_cast<long long>(Limit / 1024)) + " KiB";
        throw EDayFileError(0, "it is larger than " + size, size + " より大きいファイルです");
    }
    // Both leave the switch for the throw below, which passes on the reason that came with the
    // read.
    case TFileReadStatus::Missing: // a file named on the command line that is not there
    case TFileReadStatus::Unreadable:
        break;
    }
    throw EDayFileError(0, "cannot read it: " + read.Reason, "読めません（" + read.Reason + "）");
}
