// Reading a small file whole by its UTF-8 name: what is there, and what each refusal says.

#include "platform/os/ReadBoundedFile.h"

#include "tests/TableCases.h"
#include "tests/platform/os/OsTestFolder.h"

#include <filesystem>

namespace {

// Also the exact length of the largest file accepted below: 65536 bytes are read, and 65537 give
// TooLarge.
constexpr std::size_t largest = 64 * 1024;

class ReadBoundedFileTest : public OsTestFolder {};

} // namespace

TEST_F(ReadBoundedFileTest, ReadsARegularFileUpToTheLimitAndRefusesTheRest) {
    // More than one block of the read, so that the limit is met inside the loop as well.
    const String full(largest, 'x'), withNul("a\tb\r\n\0z", 7);
    std::filesystem::create_directory(Folder / "folder");
    // The calls to Write run while the table is being built, so the files exist before the first
    // case is read. The length 7 given for withNul keeps the zero byte and the z after it, which a
    // plain C string would drop. A file over the limit yields no bytes at all, not the first
    // 65536.
    const struct {
        const char* Name;
        String Path;
        TFileReadStatus Status;
        String Bytes;
    } cases[] = {
        {"regular", Write("dates.tsv", withNul), TFileReadStatus::Read, withNul},
        {"empty", Write("empty.tsv", ""), TFileReadStatus::Read, ""},
        {"Japanese name", Write("祝日の一覧.csv", "元日"), TFileReadStatus::Read, "元日"},
        {"at the limit", Write("full.tsv", full), TFileReadStatus::Read, full},
        {"over the limit", Write("over.tsv", full + "x"), TFileReadStatus::TooLarge, ""},
        {"missing", NameOf("missing.tsv"), TFileReadStatus::Missing, ""},
        {"missing folder", NameOf("none/dates.tsv"), TFileReadStatus::Missing, ""},
        {"folder", NameOf("folder"), TFileReadStatus::NotRegular, ""},
    };
    ForEachCase(cases, [](const auto& c) {
        const TFileRead read = ReadBoundedFile(c.Path, largest);
        EXPECT_EQ(read.Status, c.Status);
        EXPECT_EQ(read.Bytes, c.Bytes);
        EXPECT_FALSE(read.OthersFile) << "the test's own file";
    });
}

TEST_F(ReadBoundedFileTest, TellsWhatIsThereInsteadOfAFileAndWhyItIsMissing) {
    // PathOf is needed because a plain narrow string would be taken in the system's own encoding,
    // which need not be UTF-8.
    std::filesystem::create_directory(Folder / PathOf("フォルダ"));
    const TFileRead folder = ReadBoundedFile(NameOf("フォルダ"), largest);
    EXPECT_EQ(folder.Status, TFileReadStatus::NotRegular);
    EXPECT_EQ(folder.Type, TFileType::Folder);

    const TFileRead missing = ReadBoundedFile(NameOf("missing.tsv"), largest);
    EXPECT_EQ(missing.Status, TFileReadStatus::Missing);
    // Only checked for not being empty, because the wording differs between systems.
    EXPECT_FALSE(missing.Reason.empty()) << "the system's words, for a message";
}
