#pragma once
// What the kept dates need of the file system besides replacing a file whole (AtomicFile.h) and
// locking it (FileLock.h): where a user's data go, reading a file, asking whether a name is
// taken. FileAccessPosix.cpp and FileAccessWindows.cpp, which CMake chooses between, and
// FileAccess.cpp, which words ReadBoundedFile's answer. Paths are UTF-8 on both.

#include "app/AtomicFile.h"
#include "platform/rtl/String.h"

#include <cstddef>

// A problem with a file in both of the program's languages: English for stderr (the message),
// Japanese for the window.
class EFileProblem : public EFileError {
public:
    EFileProblem(const String& English, const String& AJapanese)
        : EFileError(English), Japanese(AJapanese) {}
    String Japanese;
};

// The folder a user's program data go in. POSIX: $XDG_DATA_HOME, or ~/.local/share when it is
// unset or not absolute; a HOME that is not absolute is ignored (the password database's home
// is taken), and Ignored, when given, says so. Windows: the roaming application data folder
// (%APPDATA%). Raises EFileError when there is none.
String UserDataFolder(String* Ignored = nullptr);
// The folder a user's program state goes in (what is worth keeping between runs but is no
// data: a window's place). POSIX: $XDG_STATE_HOME, or ~/.local/state as UserDataFolder's
// home. Windows: the local application data folder (%LOCALAPPDATA%). Raises EFileError when
// there is none.
String UserStateFolder();

// Folder, a separator, then Name.
String JoinPath(const String& Folder, const String& Name);
// The folder Path names its file in; empty for a bare name.
String ParentFolder(const String& Path);

// Reads the whole file at Path (a link followed) into Text without ever waiting on it; false
// when nothing is there. Raises EFileProblem for what exists but cannot be read, is no regular
// file, or holds more than Largest bytes. OthersFile: the file belongs to another user (POSIX;
// Windows' files are the folder's, whose permissions keep other users out of %APPDATA%).
bool ReadWholeFile(const String& Path, String& Text, std::size_t Largest, bool& OthersFile);

// True when something, of any kind, has that name, or the name cannot be looked up.
bool PathTaken(const String& Path);
