#include "app/DateStore.h"

#include "app/FileAccess.h"
#include "platform/rtl/QuotedText.h"

namespace {

// Far more than any list of dates typed by hand; anything larger is not such a list.
constexpr std::size_t largestFile = 16 * 1024 * 1024;

} // namespace

String DefaultDatesPath(String* Ignored) {
    return JoinPath(JoinPath(UserDataFolder(Ignored), "wz-date-entry"), "dates.tsv");
}

TDateStore::TDateStore(const String& Path, bool IsDefaultPath) : FPath(Path), FSavePath(Path) {
    if (IsDefaultPath)
        MakeFolders(ParentFolder(Path));
    switch (FLock.TryLock(Path)) {
    case TFileLock::Locked:
        RemoveStaleTemporaries(FSavePath);
        break;
    case TFileLock::InUse:
        OpenReadOnly("is in use by another wz-date-entry", "別の wz-date-entry が使用中の");
        break;
    case TFileLock::Unavailable:
        OpenReadOnly("cannot be locked (" + FLock.Problem() + ")",
                     "ロックできない（" + FLock.ProblemJapanese() + "）");
        break;
    }
    Read();
}

void TDateStore::Read() {
    String text;
    bool othersFile = false;
    try {
        if (ReadWholeFile(FPath, text, largestFile, othersFile))
            FRows = ReadDateTable(text);
    } catch (const EFileProblem& e) {
        RedirectSaves(e.Message(), e.Japanese);
        return;
    } catch (const EFileError& e) {
        RedirectSaves(e.Message(), e.Message());
        return;
    } catch (const EDateTableError& e) {
        RedirectSaves(e.Message(), IntToStr(e.Line()) + " 行目が日付の一覧として読めません");
        if (ShortenedText(e.Quoted()) != EscapedText(e.Quoted()))
            FQuotedInFull = "line " + IntToStr(e.Line()) + " in full: " + QuotedText(e.Quoted());
        return;
    }
    // Replacing another user's file would take it from them: it is shown, not saved over.
    if (othersFile && !FReadOnly)
        OpenReadOnly("belongs to another user", "他のユーザーのファイルの");
}

void TDateStore::OpenReadOnly(const String& Reason, const String& ReasonJapanese) {
    FReadOnly = true;
    FNotice = FPath + " " + Reason + ": opened read-only, changes are not saved";
    FShownNotice = "「" + ShortenedText(FPath) + "」は" + ReasonJapanese +
                   "ため、読み取り専用で開きました。変更は保存されません。";
}

void TDateStore::RedirectSaves(const String& Problem, const String& ProblemJapanese) {
    FRows.clear();
    for (int n = 1;; ++n)
        if (FSavePath = FPath + "." + IntToStr(n); !PathTaken(FSavePath))
            break;
    const String notice = FPath + ": " + Problem + "; it is left as it is";
    const String shown = "「" + ShortenedText(FPath) + "」を読み込めません（" +
                         ShortenedText(ProblemJapanese, 200) + "）。ファイルはそのまま残します。";
    if (FReadOnly) {
        FNotice += "; " + notice;
        FShownNotice += shown;
        return;
    }
    FNotice = notice + ", and the dates entered now are saved to " + FSavePath;
    FShownNotice =
        shown + "これから入力する日付は「" + ShortenedText(FSavePath) + "」に保存します。";
}

void TDateStore::Save(const TDateRows& Rows) {
    if (!FReadOnly)
        WriteFileAtomically(FSavePath, DateTableText(Rows));
}
