#pragma once
// The file the grid's dates are kept in between runs (its format: DateTable.h).
//
// Opening takes the file's lock and reads it, never waiting on what is at the path:
//   missing or empty       no dates; saving makes it.
//   in use by another run, its lock unusable (a link, another user's, a folder that is not
//   there), or another user's file
//                          its dates, read-only: nothing is saved, and the user is told.
//   some lines that are not rows of dates
//                          every other line's dates; the user is told which lines were left
//                          out, and the file as it was is kept beside it, named
//                          dates.tsv.damaged-YYYYMMDD-HHMMSS. The dates read are saved to the
//                          file at once, and every change after them, so that the next start
//                          shows the same dates.
//   unreadable, no regular file (a FIFO, a folder, a device), no table of dates at all, or a
//   data folder that cannot be made
//                          never written: no dates, the user is told why, and the dates
//                          entered are kept for as long as the window is open, unsaved
//                          (Saves() is false), since no file the next start reads could hold
//                          them.

#include "app/AtomicFile.h"
#include "app/DateTable.h"
#include "app/FileLock.h"

// wz-date-entry/dates.tsv in the user's data folder (FileAccess.h's UserDataFolder, which says
// what Ignored is): under $XDG_DATA_HOME or ~/.local/share on POSIX, %APPDATA% on Windows.
// Raises EFileError when there is none.
String DefaultDatesPath(String* Ignored = nullptr);

class TDateStore {
public:
    // Opens Path; a default path's folders are made when missing.
    explicit TDateStore(const String& Path, bool IsDefaultPath = false);
    // No file at all: the dates cannot be kept, for the reason given (Problem in English for
    // stderr, ProblemJapanese for the window), such as a home folder that is not known.
    struct TNoFile {
        String Problem, ProblemJapanese;
    };
    explicit TDateStore(const TNoFile& NoFile);

    const String& Path() const { return FPath; }
    bool ReadOnly() const { return FReadOnly; }
    // Read-only because another window has the file open.
    bool InUse() const { return FInUse; }
    // False when nothing entered can be kept (read-only, or see above); the dates then live as
    // long as the window. UnsavedReason says why, in Japanese, empty when it saves.
    bool Saves() const { return !FReadOnly && FUnsavedReason.empty(); }
    const String& UnsavedReason() const { return FUnsavedReason; }
    // Where the damaged file was kept as it was, empty when it was not damaged.
    const String& DamagedCopy() const { return FDamagedCopy; }
    // The dates the file held at open.
    const TDateRows& Rows() const { return FRows; }
    // What the user is to be told about the file, in one line; empty when all is well. Notice
    // is for stderr (English, the whole path), ShownNotice for the window (Japanese).
    const String& Notice() const { return FNotice; }
    const String& ShownNotice() const { return FShownNotice; }
    // Where Notice quotes the file's text shortened, that text whole and escaped, for stderr
    // once; empty otherwise.
    const String& QuotedInFull() const { return FQuotedInFull; }

    // Replaces the file's dates with Rows; nothing when it does not save. Raises EFileError.
    void Save(const TDateRows& Rows);

private:
    void Read();
    void OpenReadOnly(const String& Reason, const String& ReasonJapanese);
    void KeepNothing(const String& Problem, const String& ProblemJapanese);
    void KeepDamaged(const String& Text, const TDateTableRead& Read);
    void TellDamaged(const TDateTableRead& Read);

    String FPath;
    TFileLock FLock;
    bool FReadOnly = false;
    bool FInUse = false;
    String FUnsavedReason;
    String FDamagedCopy;
    TDateRows FRows;
    String FNotice;
    String FShownNotice;
    String FQuotedInFull;
};
