// The kept file on Windows: its place under the application data folder, names the ANSI code
// page cannot spell, the lock of a second start, and what a failed or killed save leaves.

#include "app/AtomicFile.h"
#include "app/DateStore.h"
#include "platform/os/WideText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test gets an empty folder of its own, and File names one path in it. Stores are opened on
// that path, and what they leave is read back from disk as raw bytes and as a sorted list of
// names. A store holds its lock for as long as it lives, so the tests end or overlap store
// lifetimes on purpose.
class DateStoreWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const String name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The wide form is needed: on Windows a path built from narrow text goes through the ANSI
        // code page, which may have no 日付.
        Folder = fs::temp_directory_path() / (L"wz-日付-" + WideText(name));
        // Clears what a run that died before TearDown left, so a stale lock or temporary cannot
        // change the list of names.
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        File = NarrowText((Folder / L"日付.tsv").wstring());
    }
    void TearDown() override {
        // With the error code a folder that cannot be removed, such as one with a file still open,
        // throws nothing and fails no test.
        std::error_code error;
        fs::remove_all(Folder, error);
    }
    static fs::path PathOf(const String& path) { return fs::path(WideText(path)); }
    // Binary mode keeps "\n" from becoming "\r\n". The stream is a temporary, so the file is
    // closed before a store opens it.
    static void Write(const fs::path& path, const String& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string.
    static String Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<String> Names() const {
        std::vector<String> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(NarrowText(entry.path().filename().wstring()));
        // The order of a directory listing is unspecified; sorted, the lock's leading dot puts it
        // before 日付.tsv.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path Folder;
    String File;
    // Dates and DatesText are the same single row as cells and as file bytes, so they must change
    // together.
    const TDateRows Dates{{"2019年01月04日", "2019年01月20日"}};
    const String DatesText = "開始年月日\t終了年月日\n2019年01月04日\t2019年01月20日\n";
};

} // namespace

TEST_F(DateStoreWindowsTest, KeepsTheDatesUnderTheApplicationDataFolder) {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    const fs::path expected = fs::path(appData) / L"wz-date-entry" / L"dates.tsv";
    EXPECT_EQ(PathOf(DefaultDatesPath()), expected);
}

TEST_F(DateStoreWindowsTest, SavesAndReadsBackUnderAJapaneseName) {
    {
        // The inner scope ends this store and frees its lock; otherwise the store opened below
        // would be read-only.
        TDateStore store(File);
        EXPECT_TRUE(store.Rows().empty());
        EXPECT_EQ(store.Notice(), "");
        store.Save(Dates);
        // The first save creates the file, the second has to replace one that exists.
        store.Save(Dates);
    }
    EXPECT_EQ(Read(PathOf(File)), DatesText);
    // The lock file outlives its store, so its presence alone does not mean the file is in use.
    EXPECT_EQ(Names(), (std::vector<String>{".日付.tsv.lock", "日付.tsv"})) << "no temporary left";
    TDateStore again(File);
    EXPECT_EQ(again.Rows(), Dates);
    EXPECT_FALSE(again.ReadOnly());
}

TEST_F(DateStoreWindowsTest, MakesTheFoldersOfADefaultPlace) {
    const String deep = NarrowText((Folder / L"一" / L"二" / L"dates.tsv").wstring());
    TDateStore store(deep, true);
    store.Save(Dates);
    EXPECT_EQ(Read(PathOf(deep)), DatesText);
}

TEST_F(DateStoreWindowsTest, ASecondStartOnTheSameFileOpensItReadOnly) {
    Write(PathOf(File), DatesText);
    TDateStore first(File);
    TDateStore second(File);
    EXPECT_FALSE(first.ReadOnly());
    EXPECT_TRUE(second.ReadOnly());
    EXPECT_EQ(second.Rows(), Dates) << "it shows the dates";
    EXPECT_NE(second.Notice().find("is in use"), String::npos) << second.Notice();
    // An empty table would be written as a bare header, so unchanged bytes prove that nothing was
    // saved.
    second.Save({});
    EXPECT_EQ(Read(PathOf(File)), DatesText) << "and saves nothing";
}

TEST_F(DateStoreWindowsTest, AFileThatIsNoTableIsLeftAndNothingIsSaved) {
    Write(PathOf(File), "not\ta\tdate table\n");
    TDateStore store(File);
    EXPECT_TRUE(store.Rows().empty());
    EXPECT_FALSE(store.Saves());
    store.Save(Dates);
    EXPECT_EQ(Read(PathOf(File)), "not\ta\tdate table\n");
    // Text that is no table gets no damaged copy either.
    EXPECT_EQ(Names(), (std::vector<String>{".日付.tsv.lock", "日付.tsv"}));
}

TEST_F(DateStoreWindowsTest, ADamagedFileKeepsItsGoodLinesAndACopyOfItself) {
    const String damaged = "開始年月日\t終了年月日\n2019/1/4\t2019/1/20\n2019/2/30\t\n";
    Write(PathOf(File), damaged);
    TDateStore store(File);
    EXPECT_EQ(store.Rows(), Dates);
    EXPECT_TRUE(store.Saves());
    EXPECT_EQ(Read(PathOf(store.DamagedCopy())), damaged);
    // Opening alone rewrites the file: 2019/1/4 becomes 2019年01月04日 and the line with 30 February
    // is gone.
    EXPECT_EQ(Read(PathOf(File)), DatesText);
}

TEST_F(DateStoreWindowsTest, AFailedSaveSaysWhyAndLeavesNothingBehind) {
    // Opened before the folder takes the file's name, so it is the save that fails and not the
    // reading.
    TDateStore store(File);
    // Something the file cannot replace: a folder that is not empty.
    fs::create_directories(PathOf(File) / L"inside");
    try {
        store.Save(Dates);
        ADD_FAILURE() << "saved over a folder";
    } catch (const EFileError& e) {
        EXPECT_NE(e.Message().find("cannot replace " + File), String::npos) << e.Message();
    }
    EXPECT_EQ(Names(), (std::vector<String>{".日付.tsv.lock", "日付.tsv"}));
}

TEST_F(DateStoreWindowsTest, AStartRemovesTheTemporariesOfAKilledSave) {
    // Both names share the prefix, but only the one ending in a1b2c3 goes: the prefix alone does
    // not make a file a temporary of the store.
    Write(Folder / L".日付.tsv.a1b2c3", "half");
    Write(Folder / L".日付.tsv.notours", "kept");
    TDateStore store(File);
    EXPECT_FALSE(fs::exists(Folder / L".日付.tsv.a1b2c3"));
    EXPECT_TRUE(fs::exists(Folder / L".日付.tsv.notours"));
}
