#include "app/DateStore.h"

#include "platform/rtl/QuotedText.h"
#include "platform/rtl/TScopeGuard.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A problem with the kept file in both of the program's languages: English for stderr (the
// message), Japanese for the window.
class EStoreProblem : public EFileError {
public:
    EStoreProblem(const String& English, const String& AJapanese)
        : EFileError(English), Japanese(AJapanese) {}
    String Japanese;
};

// Far more than any list of dates typed by hand; anything larger is not such a list.
constexpr off_t largestFile = 16 * 1024 * 1024;

// The home folder: HOME where it is an absolute path (a relative one would put the dates under
// whatever folder the program started in), else the user's entry in the password database.
String homeFolder(String* Ignored) {
    const char* home = std::getenv("HOME");
    if (home && *home && home[0] == '/')
        return home;
    if (home && *home && Ignored)
        *Ignored = "HOME " + QuotedText(home) + " is not an absolute path: it is ignored";
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    throw EFileError("cannot find the home folder: HOME is not set to an absolute path");
}

[[noreturn]] void cannotRead(int error) {
    const String reason = std::strerror(error);
    throw EStoreProblem("cannot read it: " + reason, "読み込めません（" + reason + "）");
}

[[noreturn]] void notRegular(mode_t mode) {
    const bool folder = S_ISDIR(mode), fifo = S_ISFIFO(mode),
               device = S_ISCHR(mode) || S_ISBLK(mode);
    const String kind = folder ? "a folder" : fifo ? "a FIFO" : device ? "a device" : "a socket";
    const String kindJa = folder   ? "フォルダ"
                          : fifo   ? "名前付きパイプ"
                          : device ? "デバイス"
                                   : "ソケット";
    throw EStoreProblem("it is not a regular file but " + kind,
                        "通常のファイルではなく" + kindJa + "です");
}

[[noreturn]] void tooLarge() {
    throw EStoreProblem("it is too large to be a list of dates",
                        "日付の一覧としては大きすぎます（16 MiB まで）");
}

// Reads the file at Path (a link followed) without ever waiting on it: what is no regular
// file is refused before it is opened, and opened without blocking in case it was swapped
// since. False when nothing is there. Raises EStoreProblem; Owner is the file's owner.
bool readFile(const String& path, String& text, uid_t& owner) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return false;
        cannotRead(errno);
    }
    if (!S_ISREG(st.st_mode))
        notRegular(st.st_mode);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        cannotRead(errno);
    const TScopeGuard closing([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0)
        cannotRead(errno);
    if (!S_ISREG(st.st_mode))
        notRegular(st.st_mode);
    if (st.st_size > largestFile)
        tooLarge();
    owner = st.st_uid;
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannotRead(errno);
        if (n == 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(n));
        if (static_cast<off_t>(text.size()) > largestFile)
            tooLarge();
    }
}

bool exists(const String& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

} // namespace

String DefaultDatesPath(String* Ignored) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path base = dataHome && fs::path(dataHome).is_absolute()
                              ? fs::path(dataHome)
                              : fs::path(homeFolder(Ignored)) / ".local" / "share";
    return (base / "wz-date-entry" / "dates.tsv").string();
}

TDateStore::TDateStore(const String& Path, bool IsDefaultPath) : FPath(Path), FSavePath(Path) {
    if (IsDefaultPath)
        MakeFolders(fs::path(Path).parent_path().string());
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
    uid_t owner = ::geteuid();
    try {
        if (readFile(FPath, text, owner))
            FRows = ReadDateTable(text);
    } catch (const EStoreProblem& e) {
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
    if (owner != ::geteuid() && !FReadOnly)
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
        if (FSavePath = FPath + "." + IntToStr(n); !exists(FSavePath))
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
