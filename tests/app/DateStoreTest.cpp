// The kept file on disk: where it is, how it is written, and what a start does with a file it
// cannot take.

#include "app/DateStore.h"
#include "app/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives a test an empty folder of its own and the path of a dates file in it that does not exist
// yet. The helpers look at the disk directly, so that what the store wrote is not judged by the
// store's own reading.
class DateStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs that run side by side out of each
        // other's folders.
        Folder = fs::path(testing::TempDir()) /
                 ("wz-datestore-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was stopped midway may have left a folder of the same name.
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        File = (Folder / "dates.tsv").string();
    }
    void TearDown() override {
        std::error_code error;
        // A folder without write permission could not be emptied, so the owner's rights come back
        // first. The overloads with an error code keep a failed cleanup from throwing out of
        // TearDown.
        fs::permissions(Folder, fs::perms::owner_all, error);
        fs::remove_all(Folder, error);
    }
    static void Write(const fs::path& path, const String& text) {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before a store opens it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string.
    static String Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // lstat looks at a symbolic link itself, not at what it points to. The mask drops the file
    // type and keeps the permission bits, so the result compares with 0600.
    static mode_t Mode(const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }

    // What a case puts at the path, or at its lock, before a start.
    struct TPathCase {
        const char* Name;
        // Called on an empty folder, before the store opens.
        std::function<void(const fs::path& file, const fs::path& lock)> Make;
        bool ReadOnly;
        // False along with ReadOnly false means that the store opened without the file's dates and
        // has nowhere to save the ones entered.
        bool Saves;
        const char* Says;  // in Notice, "" for none
        const char* Shown; // in ShownNotice
        bool NeedsRoot;    // to give a file away
    };
    // A start on what Case made says what it should, and a save then leaves a file that is the
    // owner's alone, or, read-only, the file as it was.
    void ExpectOpensAndSaves(const TPathCase& Case) {
        SCOPED_TRACE(Case.Name);
        // The cases share one test and so one folder; what the last case left must not reach the
        // next.
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        Case.Make(File, Folder / ".dates.tsv.lock");
        TDateStore store(File);
        EXPECT_EQ(store.ReadOnly(), Case.ReadOnly);
        EXPECT_EQ(store.Saves(), Case.Saves);
        EXPECT_NE(store.Notice().find(Case.Says), String::npos) << store.Notice();
        EXPECT_NE(store.ShownNotice().find(Case.Shown), String::npos) << store.ShownNotice();
        // Searching for "" succeeds in any text, so the check above proves nothing for a case
        // without a message. Such a case has to show an empty notice here.
        if (*Case.Says)
            EXPECT_NE(store.Notice().find(File), String::npos) << "the path, on stderr";
        else
            EXPECT_EQ(store.Notice(), "");
        const auto entries = [this] {
            return std::distance(fs::directory_iterator(Folder), fs::directory_iterator());
        };
        // Counted after the store has opened, so that a lock file it made is not taken for
        // something the save left.
        const auto before = entries();
        store.Save(Dates);
        if (Case.ReadOnly) {
            EXPECT_EQ(Read(File), DatesText) << "nothing saved";
            return;
        }
        // The entries are counted and the path is not read: opening a FIFO would wait for a
        // writer, and /dev/zero has no end.
        if (!Case.Saves) {
            EXPECT_EQ(entries(), before) << "nothing saved, beside it either";
            return;
        }
        EXPECT_EQ(Read(File), DatesText);
        // Holds for the file that started as 0666 too: a save does not carry the old mode over.
        EXPECT_EQ(Mode(File), 0600u);
    }

    fs::path Folder;
    String File;
    const TDateRows Dates{{"2019年01月04日", "2019年01月20日"}};
    // The same dates as they stand in the file: a heading, then one line a row with a tab between
    // the cells. A change to Dates needs the same change here.
    const String DatesText = "開始年月日\t終了年月日\n2019年01月04日\t2019年01月20日\n";
};

} // namespace

TEST_F(DateStoreTest, KeepsTheDatesUnderXdgDataHomeOrTheHomeFolder) {
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate what getenv returned. Afterwards the old pointers are
    // just compared with null, to tell an unset variable from an empty one.
    const String home = oldHome ? oldHome : "";
    const String data = oldData ? oldData : "";
    ::setenv("HOME", "/home/u", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    // An absolute XDG_DATA_HOME wins over HOME.
    EXPECT_EQ(DefaultDatesPath(), "/data/wz-date-entry/dates.tsv");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DefaultDatesPath(), "/home/u/.local/share/wz-date-entry/dates.tsv")
        << "a relative XDG_DATA_HOME is ignored";
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDatesPath(), "/home/u/.local/share/wz-date-entry/dates.tsv");
    // The environment belongs to the whole test program, so a variable that was unset must be
    // unset again, not left empty.
    oldHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
    // If it was unset before, the test has already left it that way.
    if (oldData)
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}

TEST_F(DateStoreTest, SavesAndReadsBackWithTheOwnerAloneAllowed) {
    const fs::path file = Folder / "share" / "wz-date-entry" / "dates.tsv";
    {
        // With true the store makes the folders that are missing, here share and wz-date-entry.
        // The inner scope ends its hold on the lock; otherwise the second store would open
        // read-only.
        TDateStore store(file.string(), true);
        EXPECT_EQ(store.Notice(), "");
        EXPECT_TRUE(store.Rows().empty()) << "a missing file is no dates";
        store.Save(Dates);
    }
    EXPECT_EQ(Read(file), DatesText);
    EXPECT_EQ(Mode(file), 0600u);
    // The folders it made are closed to others as well, not just the file.
    EXPECT_EQ(Mode(file.parent_path()), 0700u);
    EXPECT_EQ(Mode(file.parent_path().parent_path()), 0700u);
    TDateStore again(file.string());
    EXPECT_EQ(again.Rows(), Dates);
    EXPECT_EQ(again.Notice(), "");
    EXPECT_EQ(fs::directory_iterator(file.parent_path())->path().filename(), ".dates.tsv.lock")
        << "nothing but the file and its lock is left in the folder";
}

// Whatever is at the path, the program starts without waiting on it: what it cannot take is
// said (in English for stderr, in Japanese for the window), and a save leaves a file that is
// the owner's alone.
TEST_F(DateStoreTest, EveryKindOfPathOpensAndSavesForTheOwnerAlone) {
    // Null on a system without this user; the cases that need it are then left out below.
    const passwd* nobody = ::getpwnam("nobody");
    // lchown changes a link itself and not its target. The lambda runs just in cases marked
    // NeedsRoot, so a null nobody is not dereferenced.
    const auto giveAway = [nobody](const fs::path& p) {
        ASSERT_EQ(::lchown(p.c_str(), nobody->pw_uid, nobody->pw_gid), 0) << p;
    };
    const TPathCase cases[] = {
        {"0666 file",
         [&](const fs::path& f, const fs::path&) {
             Write(f, DatesText);
             fs::permissions(f, fs::perms(0666));
         },
         false, true, "", "", false},
        {"FIFO",
         [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false,
         false, "it is not a regular file but a FIFO", "名前付きパイプ", false},
        {"folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }, false,
         false, "it is not a regular file but a folder", "フォルダ", false},
        {"link to a FIFO",
         [this](const fs::path& f, const fs::path&) {
             // The FIFO lies in the test's folder under another name, so the link has a real
             // target and the store must judge that target, not the link.
             ASSERT_EQ(::mkfifo((Folder / "fifo").c_str(), 0600), 0);
             fs::create_symlink(Folder / "fifo", f);
         },
         false, false, "it is not a regular file but a FIFO", "名前付きパイプ", false},
        {"link to a device",
         [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); }, false,
         false, "it is not a regular file but a device", "デバイス", false},
        {"another user's file",
         [&](const fs::path& f, const fs::path&) {
             Write(f, DatesText);
             giveAway(f);
         },
         true, false, " belongs to another user: opened read-only", "他のユーザーのファイル", true},
        {"another user's lock",
         [&](const fs::path& f, const fs::path& l) {
             // The dates file stays the user's own; the lock alone makes this store read-only.
             Write(f, DatesText);
             Write(l, "");
             giveAway(l);
         },
         true, false, "cannot be locked (its lock file", "ロックファイルが他のユーザーのものです",
         true},
        {"lock that is a link",
         [this](const fs::path& f, const fs::path& l) {
             // Nothing is at "elsewhere", so the lock is refused for being a link and not for what
             // the link leads to.
             Write(f, DatesText);
             fs::create_symlink(Folder / "elsewhere", l);
         },
         true, false, "is a symbolic link", "シンボリックリンク", false},
        {"lock that is a FIFO",
         [this](const fs::path& f, const fs::path& l) {
             Write(f, DatesText);
             ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0);
         },
         true, false, "is not a regular file", "ロックファイルが通常のファイルではありません",
         false},
    };
    // Changing a file's owner takes root, so an ordinary user's run skips those cases.
    for (const TPathCase& c : cases)
        if (!c.NeedsRoot || (::geteuid() == 0 && nobody))
            ExpectOpensAndSaves(c);
}

TEST_F(DateStoreTest, AFileInAFolderThatIsNotThereIsToldAtOnce) {
    const String file = (Folder / "missing" / "dates.tsv").string();
    // Without the second argument a missing folder is not made: the store is read-only from the
    // start and says so before any dates are entered.
    TDateStore store(file);
    EXPECT_TRUE(store.ReadOnly());
    EXPECT_NE(
        store.Notice().find("the folder " + (Folder / "missing").string() + " does not exist"),
        String::npos)
        << store.Notice();
    EXPECT_NE(store.ShownNotice().find("フォルダがありません"), String::npos);
}

TEST_F(DateStoreTest, ARelativeHomeIsIgnored) {
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const String home = oldHome ? oldHome : "", data = oldData ? oldData : "";
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "here", 1);
    // Receives the reason why HOME was passed over, while the path itself is the return value.
    String ignored;
    const String path = DefaultDatesPath(&ignored);
    // Which folder stands in for HOME depends on the account that runs the test, so it is enough
    // that the path is absolute.
    EXPECT_TRUE(fs::path(path).is_absolute()) << path;
    EXPECT_EQ(ignored, "HOME 'here' is not an absolute path: it is ignored");
    oldHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
    if (oldData)
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}

TEST_F(DateStoreTest, ReplacesASymbolicLinkAndLeavesItsTarget) {
    const fs::path target = Folder / "elsewhere.tsv";
    Write(target, DatesText);
    fs::create_symlink(target, File);
    TDateStore store(File);
    EXPECT_EQ(store.Rows(), Dates) << "read through the link";
    // Saves no rows, so that the text differs from the target's and a write through the link would
    // show there.
    store.Save({});
    EXPECT_FALSE(fs::is_symlink(File));
    EXPECT_EQ(Mode(File), 0600u);
    EXPECT_EQ(Read(target), DatesText) << "never written through";
}

// A damaged file: every row of dates is read, the file as it was is kept beside it, and the
// dates read are the file's from now on, so that the next start shows them as they are.
TEST_F(DateStoreTest, ADamagedFileKeepsItsGoodLinesAndACopyOfItself) {
    const String header = "開始年月日\t終了年月日\n";
    const struct {
        const char* Name;
        String Text;
        TDateRows Rows;
        const char* Says;
        const char* Shown;
    } cases[] = {
        {"a day that does not exist",
         header + "2019/02/28\t\n2019/02/30\t2019/03/01\n",
         {{"2019年02月28日", ""}, {"", "2019年03月01日"}},
         "line 3 is no row of dates, left out (line 3: '2019/02/30' is not a date)",
         "の 3 行目は日付の行として読めないため、表に入れていません（3 行目: 「2019/02/30」は日付"
         "ではありません（2019年に2月30日はありません））。"},
        {"no header",
         "2019年01月04日\n",
         {{"2019年01月04日", ""}},
         "line 1 is not the header",
         "見出し「開始年月日<TAB>終了年月日」ではありません"},
        {"lines 2 and 4",
         header + "x\t\n2019/1/4\t\n\xff\n",
         {{"", ""}, {"2019年01月04日", ""}},
         "lines 2, 4 are no row of dates",
         "の 2、4 行目は"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        Write(File, c.Text);
        String copy;
        {
            TDateStore store(File);
            EXPECT_EQ(store.Rows(), c.Rows);
            EXPECT_FALSE(store.ReadOnly());
            EXPECT_TRUE(store.Saves());
            copy = store.DamagedCopy();
            const String name = fs::path(copy).filename().string();
            // The prefix has 18 characters, which leaves 15 for the part that tells one copy from
            // another.
            EXPECT_TRUE(name.starts_with("dates.tsv.damaged-") && name.size() == 33) << name;
            EXPECT_EQ(Read(copy), c.Text) << "the file as it was";
            EXPECT_EQ(Mode(copy), 0600u);
            // No Save has been called yet: opening alone wrote the repaired table, after the old
            // text was put aside.
            EXPECT_EQ(Read(File), DateTableText(c.Rows)) << "the dates read, saved at once";
            EXPECT_NE(store.Notice().find(File + ": "), String::npos) << store.Notice();
            EXPECT_NE(store.Notice().find(c.Says), String::npos) << store.Notice();
            EXPECT_NE(store.Notice().find("kept as " + copy), String::npos) << store.Notice();
            EXPECT_EQ(store.Notice().find('\n'), String::npos) << "one line";
            EXPECT_NE(store.ShownNotice().find(c.Shown), String::npos) << store.ShownNotice();
            EXPECT_NE(store.ShownNotice().find("元のファイルは「"), String::npos);
            // One row more than the opening wrote, so that this save can be told from that one.
            TDateRows more = c.Rows;
            more.push_back({"2020年01月01日", ""});
            store.Save(more);
            EXPECT_EQ(Read(File), DateTableText(more)) << "saves go to the file itself";
        }
        // The first store is gone by now and its lock with it. A clean notice shows that the
        // damage was dealt with once and for all.
        TDateStore again(File);
        EXPECT_EQ(again.Notice(), "") << "the next start reads it as it is";
        EXPECT_EQ(again.Rows().back(), (TDateRow{"2020年01月01日", ""}));
        EXPECT_EQ(again.DamagedCopy(), "");
        // Still three after a second start, so that start made no further copy.
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 3)
            << "the file, its lock and the one copy";
    }
}

// What is no file of dates, or cannot be read, is never written, nor is anything beside it:
// the dates entered are kept as long as the window, and the user is told why.
TEST_F(DateStoreTest, AFileItCannotTakeIsLeftAndNothingIsSaved) {
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Make;
        const char* Says;
        const char* Shown;
    } cases[] = {
        {"binary",
         [](const fs::path& p) {
             // The length is given because the bytes include zeros, at which a plain C string
             // would end. The literal is split after \x7f since the E that follows is a
             // hexadecimal digit and would be read as part of the escape.
             Write(p, String("\x7f"
                             "ELF\x02\x01\x01\0\0",
                             9));
         },
         "not UTF-8", "は日付の一覧ではありません（1 行目: UTF-8 のテキストではありません）"},
        {"some other text", [](const fs::path& p) { Write(p, "# notes\nbuy milk\n"); },
         "it is no list of dates", "は日付の一覧ではありません"},
        {"no permission",
         [](const fs::path& p) {
             // The content is a proper, empty table, so the mode is the one thing that stops the
             // store.
             Write(p, "開始年月日\t終了年月日\n");
             fs::permissions(p, fs::perms::none);
         },
         "cannot read it: Permission denied", "を読み込めません（読み込めません（Permission"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        c.Make(File);
        if (String(c.Name) == "no permission" && ::geteuid() == 0)
            continue; // root reads whatever the mode says
        // Taken before the store opens, so that a write by the opening shows as well as one by the
        // save.
        const auto before = fs::last_write_time(File);
        TDateStore store(File);
        EXPECT_TRUE(store.Rows().empty());
        // Not read-only, unlike a file in use elsewhere: dates can be entered, but they live in
        // memory.
        EXPECT_FALSE(store.ReadOnly());
        EXPECT_FALSE(store.Saves());
        EXPECT_NE(store.Notice().find(File + ": "), String::npos) << store.Notice();
        EXPECT_NE(store.Notice().find(c.Says), String::npos) << store.Notice();
        EXPECT_NE(store.Notice().find("the dates entered are kept only while the window is open"),
                  String::npos);
        EXPECT_EQ(store.Notice().find('\n'), String::npos) << "one line";
        EXPECT_NE(store.ShownNotice().find(c.Shown), String::npos) << store.ShownNotice();
        EXPECT_NE(store.ShownNotice().find("ウィンドウを閉じると失われます"), String::npos);
        store.Save(Dates);
        EXPECT_EQ(fs::last_write_time(File), before) << "the file is never written";
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2)
            << "nothing beside it but the lock";
    }
}

// A data folder that cannot be made: the window still opens, with nothing to save to.
TEST_F(DateStoreTest, ADataFolderThatCannotBeMadeKeepsTheDatesUnsaved) {
    // A file where a folder should be stops root as well as a read-only home stops a user.
    Write(Folder / ".local", "");
    // The path runs through .local, which is a plain file here, so no folder can be made below it.
    const fs::path file = Folder / ".local" / "share" / "wz-date-entry" / "dates.tsv";
    TDateStore store(file.string(), true);
    EXPECT_FALSE(store.Saves());
    EXPECT_FALSE(store.ReadOnly());
    EXPECT_TRUE(store.Rows().empty());
    EXPECT_NE(store.Notice().find("cannot make the folder"), String::npos) << store.Notice();
    EXPECT_NE(store.Notice().find("the dates entered are kept only while the window is open"),
              String::npos);
    EXPECT_NE(store.UnsavedReason().find("データのフォルダを作れません"), String::npos)
        << store.UnsavedReason();
    // Must return quietly: a store without a file takes the call and writes nothing.
    store.Save(Dates);
    EXPECT_EQ(Read(Folder / ".local"), "") << "nothing written";
    // A store that never had a path. The first text is the English reason, the second the one for
    // the window, which UnsavedReason returns.
    const TDateStore noHome(
        TDateStore::TNoFile{"cannot find the home folder", "ホームがありません"});
    EXPECT_FALSE(noHome.Saves());
    EXPECT_EQ(noHome.UnsavedReason(), "ホームがありません");
}

TEST_F(DateStoreTest, AnEmptyFileIsNoDatesAndIsSavedOver) {
    Write(File, "");
    TDateStore store(File);
    // Zero bytes count as a table without rows, not as a damaged one that lacks its heading.
    EXPECT_EQ(store.Notice(), "");
    EXPECT_TRUE(store.Saves());
    store.Save(Dates);
    EXPECT_EQ(Read(File), DatesText);
}

TEST_F(DateStoreTest, ASecondStartOnTheSameFileOpensItReadOnly) {
    Write(File, DatesText);
    TDateStore first(File);
    // Both stores are in one process and the first is still alive, so a lock that belongs to the
    // whole process, like a classic fcntl record lock, would not by itself keep the second out.
    TDateStore second(File);
    EXPECT_FALSE(first.ReadOnly());
    EXPECT_TRUE(second.ReadOnly());
    EXPECT_EQ(second.Rows(), Dates) << "it shows the dates";
    EXPECT_NE(second.Notice().find("is in use"), String::npos) << second.Notice();
    // Saving no rows would empty the file, so the unchanged text proves that the call did nothing.
    second.Save({});
    EXPECT_EQ(Read(File), DatesText) << "and saves nothing";
}

TEST_F(DateStoreTest, AFailedSaveSaysWhyAndLeavesNothingBehind) {
    // Opened while nothing is at the path. The folder appears afterwards, so it is the save that
    // fails and not the start.
    TDateStore store(File);
    // Something the file cannot replace: a folder that is not empty.
    fs::create_directories(fs::path(File) / "inside");
    try {
        store.Save(Dates);
        ADD_FAILURE() << "saved over a folder";
    } catch (const EFileError& e) {
        EXPECT_NE(e.Message().find("cannot replace " + File), String::npos) << e.Message();
    }
    // The failed save must leave what stood in its way untouched.
    EXPECT_TRUE(fs::is_directory(fs::path(File) / "inside"));
    // A temporary file from the failed attempt would show up here.
    for (const auto& entry : fs::directory_iterator(Folder))
        EXPECT_TRUE(entry.path() == File || entry.path().filename() == ".dates.tsv.lock")
            << entry.path() << " left behind";
}

TEST_F(DateStoreTest, AStartRemovesTheTemporariesOfAKilledSave) {
    // Two names that differ in their last part: six characters mark a temporary of the store,
    // while seven belong to some other file that must stay.
    Write(Folder / ".dates.tsv.a1B2c3", "half");
    Write(Folder / ".dates.tsv.notours", "kept");
    TDateStore store(File);
    // Gone through the opening alone, before any save.
    EXPECT_FALSE(fs::exists(Folder / ".dates.tsv.a1B2c3"));
    EXPECT_TRUE(fs::exists(Folder / ".dates.tsv.notours"));
}
