#pragma once
// The file the grid's dates are kept in between runs (its format: DateTable.h).
//
// Opening takes the file's lock and reads it, never waiting on what is at the path:
//   missing or empty       no dates; saving makes it.
//   in use by another run, its lock unusable (a link, another user's, a folder that is not
//   there), or another user's file
//                          its dates, read-only: nothing is saved, and the user is told.
//   unreadable, no regular file (a FIFO, a folder, a device), or a line that is not a date
//                          never overwritten: no dates, the user is told (the path and the
//                          line), and saving goes to the first free name beside it
//                          (dates.tsv.1, dates.tsv.2, ...), so nothing is lost.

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

    const String& Path() const { return FPath; }
    const String& SavePath() const { return FSavePath; }
    bool ReadOnly() const { return FReadOnly; }
    // The dates the file held at open.
    const TDateRows& Rows() const { return FRows; }
    // What the user is to be told about the file, in one line; empty when all is well. Notice
    // is for stderr (English, the whole path), ShownNotice for the window (Japanese).
    const String& Notice() const { return FNotice; }
    const String& ShownNotice() const { return FShownNotice; }
    // Where Notice quotes the file's text shortened, that text whole and escaped, for stderr
    // once; empty otherwise.
    const String& QuotedInFull() const { return FQuotedInFull; }

    // Replaces the file's dates with Rows; nothing when read-only. Raises EFileError.
    void Save(const TDateRows& Rows);

private:
    void Read();
    void OpenReadOnly(const String& Reason, const String& ReasonJapanese);
    void RedirectSaves(const String& Problem, const String& ProblemJapanese);

    String FPath;
    String FSavePath;
    TFileLock FLock;
    bool FReadOnly = false;
    TDateRows FRows;
    String FNotice;
    String FShownNotice;
    String FQuotedInFull;
};
