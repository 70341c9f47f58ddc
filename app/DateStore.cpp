#include "app/DateStore.h"

#include "app/FileAccess.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/QuotedText.h"

namespace {

// Far more than any list of dates typed by hand; anything larger is not such a list.
constexpr std::size_t largestFile = 16 * 1024 * 1024;

} // namespace

String DefaultDatesPath(String* Ignored) {
    return JoinPath(JoinPath(UserDataFolder(Ignored), "wz-date-entry"), "dates.tsv");
}

TDateStore::TDateStore(const String& Path, bool IsDefaultPath) : FPath(Path) {
    if (IsDefaultPath) {
        try {
            MakeFolders(ParentFolder(Path));
        } catch (const EFileError& e) {
            KeepNothing(e.Message(), "データのフォルダを作れません（" + e.Message() + "）");
            return;
        }
    }
    switch (FLock.TryLock(Path)) {
    case TFileLock::Locked:
        RemoveStaleTemporaries(FPath);
        break;
    case TFileLock::InUse:
        FInUse = true;
        OpenReadOnly("is in use by another wz-date-entry", "別の wz-date-entry が使用中の");
        break;
    case TFileLock::Unavailable:
        OpenReadOnly("cannot be locked (" + FLock.Problem() + ")",
                     "ロックできない（" + FLock.ProblemJapanese() + "）");
        break;
    }
    Read();
}

TDateStore::TDateStore(const TNoFile& NoFile) {
    KeepNothing(NoFile.Problem, NoFile.ProblemJapanese);
}

void TDateStore::Read() {
    String text;
    bool othersFile = false;
    try {
        if (!ReadWholeFile(FPath, text, largestFile, othersFile))
            return;
    } catch (const EFileProblem& e) {
        KeepNothing(FPath + ": " + e.Message() + "; it is left as it is",
                    "「" + ShortenedText(FPath) + "」を読み込めません（" + e.Japanese +
                        "）。ファイルはそのまま残します");
        return;
    } catch (const EFileError& e) {
        KeepNothing(FPath + ": " + e.Message() + "; it is left as it is",
                    "「" + ShortenedText(FPath) + "」を読み込めません（" + e.Message() +
                        "）。ファイルはそのまま残します");
        return;
    }
    // Nothing but blanks is no dates, as an empty file is.
    if (text.find_first_not_of(" \t\r\n") == String::npos)
        return;
    const TDateTableRead read = ReadDateTableLines(text);
    if (!read.Damaged.empty() && !read.IsDateTable()) {
        KeepNothing(FPath + ": " + read.Damaged.front().Message() +
                        ": it is no list of dates, and is left as it is",
                    "「" + ShortenedText(FPath) + "」は日付の一覧ではありません（" +
                        IntToStr(read.Damaged.front().Line()) + " 行目: " +
                        read.Damaged.front().Japanese() + "）。ファイルはそのまま残します");
        return;
    }
    FRows = read.Rows;
    // Replacing another user's file would take it from them: it is shown, not saved over.
    if (othersFile && !FReadOnly)
        OpenReadOnly("belongs to another user", "他のユーザーのファイルの");
    if (read.Damaged.empty())
        return;
    if (!FReadOnly)
        KeepDamaged(text, read);
    TellDamaged(read);
}

void TDateStore::OpenReadOnly(const String& Reason, const String& ReasonJapanese) {
    FReadOnly = true;
    FNotice = FPath + " " + Reason + ": opened read-only, changes are not saved";
    FShownNotice = "「" + ShortenedText(FPath) + "」は" + ReasonJapanese +
                   "ため、読み取り専用で開きました。変更は保存されません。";
}

// Nothing is read, and nothing will be written: the dates entered live as long as the window.
void TDateStore::KeepNothing(const String& Problem, const String& ProblemJapanese) {
    FRows.clear();
    FUnsavedReason = ProblemJapanese;
    FNotice = Problem + "; the dates entered are kept only while the window is open";
    FShownNotice = ShortenedText(ProblemJapanese, 300) +
                   "。入力した日付は保存されず、ウィンドウを閉じると失われます。";
}

namespace {

// Name, or Name-2, Name-3, ... when it is taken.
String freeName(const String& name) {
    String candidate = name;
    for (int n = 2; PathTaken(candidate); ++n)
        candidate = name + "-" + IntToStr(n);
    return candidate;
}

} // namespace

// The damaged file is kept whole beside it before anything is written over it; then the
// dates read from it are the file's, so that the next start reads them, and only them.
void TDateStore::KeepDamaged(const String& Text, const TDateTableRead& Read) {
    const String copy = freeName(FPath + ".damaged-" + FormatDateTime("yyyymmdd-hhnnss", Now()));
    try {
        WriteFileAtomically(copy, Text);
        FDamagedCopy = copy;
        WriteFileAtomically(FPath, DateTableText(Read.Rows));
    } catch (const EFileError& e) {
        // Without its copy the file must stay as it is: the dates read are shown, not saved.
        FUnsavedReason = "壊れた行のある元のファイルを残せません（" + e.Message() + "）";
    }
}

void TDateStore::TellDamaged(const TDateTableRead& Read) {
    String lines, linesJapanese;
    constexpr std::size_t namedLines = 10;
    for (std::size_t i = 0; i < Read.Damaged.size() && i < namedLines; ++i) {
        lines += (i ? ", " : "") + IntToStr(Read.Damaged[i].Line());
        linesJapanese += (i ? "、" : "") + IntToStr(Read.Damaged[i].Line());
    }
    if (Read.Damaged.size() > namedLines) {
        const String more = IntToStr(static_cast<long long>(Read.Damaged.size() - namedLines));
        lines += " and " + more + " more";
        linesJapanese += " ほか " + more + " 行";
    }
    const EDateTableError& first = Read.Damaged.front();
    const bool one = Read.Damaged.size() == 1;
    FNotice += String(FNotice.empty() ? "" : "; ") + FPath + ": " + (one ? "line " : "lines ") +
               lines + (one ? " is" : " are") + " no row of dates, left out (" + first.Message() +
               ")";
    FShownNotice += "「" + ShortenedText(FPath) + "」の " + linesJapanese +
                    " 行目は日付の行として読めないため、表に入れていません（" +
                    IntToStr(first.Line()) + " 行目: " + first.Japanese() + "）。";
    if (ShortenedText(first.Quoted()) != EscapedText(first.Quoted()))
        FQuotedInFull =
            "line " + IntToStr(first.Line()) + " in full: " + QuotedText(first.Quoted());
    if (!FUnsavedReason.empty()) {
        FNotice += "; the dates are not saved: " + FUnsavedReason;
        FShownNotice += FUnsavedReason + "。日付は保存しません。";
    } else if (!FDamagedCopy.empty()) {
        FNotice += "; the file as it was is kept as " + FDamagedCopy;
        FShownNotice += "元のファイルは「" + ShortenedText(FDamagedCopy) + "」として残しました。";
    }
}

void TDateStore::Save(const TDateRows& Rows) {
    if (Saves())
        WriteFileAtomically(FPath, DateTableText(Rows));
}
