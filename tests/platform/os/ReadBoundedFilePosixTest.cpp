// What only POSIX puts at a name: FIFOs, devices and sockets, links, modes and owners. None of
// them may hold the read up.

#include "platform/os/ReadBoundedFile.h"

#include "tests/TableCases.h"
#include "tests/platform/os/OsTestFolder.h"

#include <filesystem>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Far more than the few bytes the tests write, so no result here is decided by the limit.
constexpr std::size_t largest = 1024;

class ReadBoundedFilePosixTest : public OsTestFolder {
protected:
    // A socket bound at Name; closing it leaves the name on the disk.
    void MakeSocket(const char* Name) const {
        // Zeroed first, because the path is copied below without a terminator and relies on the
        // zero bytes after it.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const String path = NameOf(Name);
        // Strictly less, which leaves room for the terminating zero. A temporary folder with too
        // long a path fails here and is not cut short.
        ASSERT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        // Binding alone creates the name on the disk; nobody has to listen on the socket.
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
};

} // namespace

TEST_F(ReadBoundedFilePosixTest, RefusesWhatIsNoRegularFileWithoutWaitingOnIt) {
    // Nobody opens this FIFO for writing, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo(NameOf("fifo").c_str(), 0600), 0);
    fs::create_symlink(Folder / "fifo", Folder / "link to fifo");
    fs::create_directory(Folder / "folder");
    fs::create_symlink(Folder / "folder", Folder / "link to folder");
    MakeSocket("socket");
    // Links are expected to report the type of what they lead to, not that they are links.
    // /dev/zero never reaches an end, so it must be refused by its type and not by reading until
    // the data stops.
    const struct {
        const char* Name;
        String Path;
        TFileType Type;
    } cases[] = {
        {"FIFO", NameOf("fifo"), TFileType::Fifo},
        {"link to a FIFO", NameOf("link to fifo"), TFileType::Fifo},
        {"link to a folder", NameOf("link to folder"), TFileType::Folder},
        {"endless device", "/dev/zero", TFileType::Device},
        {"socket", NameOf("socket"), TFileType::Socket},
    };
    ForEachCase(cases, [](const auto& c) {
        const TFileRead read = ReadBoundedFile(c.Path, largest);
        EXPECT_EQ(read.Status, TFileReadStatus::NotRegular);
        EXPECT_EQ(read.Type, c.Type);
        EXPECT_EQ(read.Bytes, "");
    });
}

TEST_F(ReadBoundedFilePosixTest, SaysWhyWhatIsThereCannotBeRead) {
    const String file = Write("dates.tsv", "2027-01-04\n");
    fs::create_symlink(Folder / "nowhere", Folder / "dangling");
    // The system tells the two apart: a path that goes through a regular file counts as
    // unreadable, while a link whose target does not exist counts as missing, although the link
    // itself is there.
    const struct {
        const char* Name;
        String Path;
        TFileReadStatus Status;
        String Reason;
    } cases[] = {
        {"a file on the way", file + "/dates.tsv", TFileReadStatus::Unreadable, "Not a directory"},
        {"a dangling link", NameOf("dangling"), TFileReadStatus::Missing,
         "No such file or directory"},
    };
    ForEachCase(cases, [](const auto& c) {
        const TFileRead read = ReadBoundedFile(c.Path, largest);
        EXPECT_EQ(read.Status, c.Status);
        EXPECT_EQ(read.Reason, c.Reason);
    });
}

// Root reads whatever the mode says; the owner is what it can tell instead.
TEST_F(ReadBoundedFilePosixTest, TellsAFileItMayNotReadAndAFileOfAnotherUser) {
    const String file = Write("dates.tsv", "2027-01-04\n");
    if (::geteuid() != 0) {
        // Without any permission bits even the owner is denied. The file can still be removed
        // afterwards, since that depends on the folder's permissions.
        fs::permissions(Folder / "dates.tsv", fs::perms::none);
        const TFileRead read = ReadBoundedFile(file, largest);
        EXPECT_EQ(read.Status, TFileReadStatus::Unreadable);
        EXPECT_EQ(read.Reason, "Permission denied");
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody to give the file to";
    // Giving a file away takes privileges, which is why this half runs only as root.
    ASSERT_EQ(::chown(file.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    const TFileRead read = ReadBoundedFile(file, largest);
    EXPECT_EQ(read.Status, TFileReadStatus::Read);
    EXPECT_EQ(read.Bytes, "2027-01-04\n");
    // Another owner is reported beside a successful read, with the bytes present; it is not a
    // refusal.
    EXPECT_TRUE(read.OthersFile);
}
