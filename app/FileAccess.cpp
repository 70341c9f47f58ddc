/*
 * Turns the status ReadBoundedFile reports into a result or an exception worded in both languages.
 * The bytes read and a missing file are ordinary answers; the rest end in EFileProblem.
 */
#include "app/FileAccess.h"

#include "platform/os/ReadBoundedFile.h"

#include <utility>

namespace {

[[noreturn]] void notRegular(TFileType type) {
    // The words are chosen in a lambda so that both languages come from one switch. Socket leaves
    // the switch for the return below it, which gives every path a value.
    const auto [english, japanese] = [type]() -> std::pair<const char*, const char*> {
        switch (type) {
        case TFileType::Folder:
            return {"a folder", "フォルダ"};
        case TFileType::Fifo:
            return {"a FIFO", "名前付きパイプ"};
        case TFileType::Device:
            return {"a device", "デバイス"};
        case TFileType::Socket:
            break;
        }
        return {"a socket", "ソケット"};
    }();
    throw EFileProblem(String("it is not a regular file but ") + english,
                       String("通常のファイルではなく") + japanese + "です");
}

} // namespace

bool ReadWholeFile(const String& Path, String& Text, std::size_t Largest, bool& OthersFile) {
    TFileRead read = ReadBoundedFile(Path, Largest);
    // Set before the status is looked at, so the caller has it even when this throws.
    OthersFile = read.OthersFile;
    switch (read.Status) {
    case TFileReadStatus::Read:
        Text = std::move(read.Bytes);
        return true;
    case TFileReadStatus::Missing:
        // Text is not touched here; a caller that wants it empty must clear it.
        return false;
    case TFileReadStatus::NotRegular:
        // Never returns, so control does not fall into the next case.
        notRegular(read.Type);
    case TFileReadStatus::TooLarge:
        throw EFileProblem("it is too large to be a list of dates",
                           "日付の一覧としては大きすぎます（16 MiB まで）");
    case TFileReadStatus::Unreadable:
        break;
    }
    throw EFileProblem("cannot read it: " + read.Reason, "読み込めません（" + read.Reason + "）");
}
