#include "app/FileAccess.h"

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
    throw EFileProblem("cannot read it: " + reason, "読み込めません（" + reason + "）");
}

[[noreturn]] void notRegular(mode_t mode) {
    const bool folder = S_ISDIR(mode), fifo = S_ISFIFO(mode),
               device = S_ISCHR(mode) || S_ISBLK(mode);
    const String kind = folder ? "a folder" : fifo ? "a FIFO" : device ? "a device" : "a socket";
    const String kindJa = folder   ? "フォルダ"
                          : fifo   ? "名前付きパイプ"
                          : device ? "デバイス"
                                   : "ソケット";
    throw EFileProblem("it is not a regular file but " + kind,
                       "通常のファイルではなく" + kindJa + "です");
}

[[noreturn]] void tooLarge() {
    throw EFileProblem("it is too large to be a list of dates",
                       "日付の一覧としては大きすぎます（16 MiB まで）");
}

} // namespace

String UserDataFolder(String* Ignored) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return dataHome;
    return (fs::path(homeFolder(Ignored)) / ".local" / "share").string();
}

String UserStateFolder() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome && fs::path(stateHome).is_absolute())
        return stateHome;
    return (fs::path(homeFolder(nullptr)) / ".local" / "state").string();
}

String JoinPath(const String& Folder, const String& Name) {
    return (fs::path(Folder) / Name).string();
}

String ParentFolder(const String& Path) {
    return fs::path(Path).parent_path().string();
}

// What is no regular file is refused before it is opened, and opened without blocking in case
// it was swapped since.
bool ReadWholeFile(const String& Path, String& Text, std::size_t Largest, bool& OthersFile) {
    struct stat st {};
    if (::stat(Path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return false;
        cannotRead(errno);
    }
    if (!S_ISREG(st.st_mode))
        notRegular(st.st_mode);
    const int fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        cannotRead(errno);
    const TScopeGuard closing([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0)
        cannotRead(errno);
    if (!S_ISREG(st.st_mode))
        notRegular(st.st_mode);
    if (static_cast<std::size_t>(st.st_size) > Largest)
        tooLarge();
    OthersFile = st.st_uid != ::geteuid();
    Text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannotRead(errno);
        if (n == 0)
            return true;
        Text.append(buffer, static_cast<std::size_t>(n));
        if (Text.size() > Largest)
            tooLarge();
    }
}

bool PathTaken(const String& Path) {
    struct stat st {};
    return ::lstat(Path.c_str(), &st) == 0 || errno != ENOENT;
}
