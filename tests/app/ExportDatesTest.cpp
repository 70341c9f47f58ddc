// --export: the kept dates as ISO dates, the kept file only read.

#include "app/ExportDates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test writes a kept file into a fresh folder, calls ExportDates with that file and a
// destination, and checks the exit code, the output and the kept file's bytes. The export converts
// dates on the way out and changes nothing at the source.
class ExportDatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs side by side apart. Tests within one process share the
        // name, which is why the folder is emptied first.
        Folder = fs::path(testing::TempDir()) / ("wz-export-" + std::to_string(getpid()));
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    static void Write(const fs::path& path, const String& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static String Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path Folder;
    const String Header = "開始年月日\t終了年月日\n";
};

TEST_F(ExportDatesTest, WritesTheKeptDatesAsIsoDates) {
    // The second row has only an end date; its leading tab must survive, or the date would move to
    // the start column.
    const String kept = Header + "2019年01月04日\t2019年01月20日\n\t2019年02月01日\n";
    Write(Folder / "dates.tsv", kept);
    EXPECT_EQ(ExportDates((Folder / "dates.tsv").string(), (Folder / "out.tsv").string()), 0);
    EXPECT_EQ(Read(Folder / "out.tsv"), Header + "2019-01-04\t2019-01-20\n\t2019-02-01\n");
    EXPECT_EQ(Read(Folder / "dates.tsv"), kept) << "the kept file stays as the cells show it";

    testing::internal::CaptureStdout();
    // "-" sends the table to standard output instead of a file, so the capture has to start before
    // the call.
    EXPECT_EQ(ExportDates((Folder / "dates.tsv").string(), "-"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              Header + "2019-01-04\t2019-01-20\n\t2019-02-01\n");
    // A kept file that does not exist is no error: the result is 0 and a bare header.
    EXPECT_EQ(ExportDates((Folder / "none.tsv").string(), (Folder / "empty.tsv").string()), 0);
    EXPECT_EQ(Read(Folder / "empty.tsv"), Header) << "no file yet: no dates";
}

TEST_F(ExportDatesTest, ADamagedFileIsRefusedAndLeftAsItIs) {
    const String damaged = Header + "2019/02/30\t\n";
    Write(Folder / "dates.tsv", damaged);
    testing::internal::CaptureStderr();
    // One bad line fails the whole export with 1, rather than writing the dates that could be
    // read.
    EXPECT_EQ(ExportDates((Folder / "dates.tsv").string(), (Folder / "out.tsv").string()), 1);
    const String said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("line 2: '2019/02/30' is not a date"), String::npos) << said;
    // The first line break is also the last character.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";
    EXPECT_FALSE(fs::exists(Folder / "out.tsv"));
    EXPECT_EQ(Read(Folder / "dates.tsv"), damaged);
    // The kept file is the only entry: no lock, temporary or damaged copy was made beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

} // namespace
