// The main form keeping its dates in a file: shown at start, saved at every change, and a file
// it may not write kept safe.

#include "Unit1Fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Grid and the kept file's path are set for each test, but no store is given to the form until a
// test calls Keep or KeepDatesIn. Grid belongs to the current Form1 and goes stale when that form
// is replaced.
class Unit1KeptDatesTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        // The process id and the test's name together keep apart tests that run at the same time
        // in separate processes, and tests that follow each other in one.
        Folder = fs::path(testing::TempDir()) /
                 ("wz-kept-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        File = (Folder / "dates.tsv").string();
    }
    void TearDown() override {
        Unit1Test::TearDown();
        fs::remove_all(Folder);
    }
    // The order matters: the file is written and closed before the store is made on it, and the
    // form is shown last, with its posted messages handled. A test can check cells and message
    // boxes straight after.
    void Keep(const String& Text) {
        std::ofstream(File, std::ios::binary) << Text;
        Form1->KeepDatesIn(std::make_unique<TDateStore>(File));
        ShowForm();
    }
    // An empty Path means the kept file. A file that cannot be opened reads as an empty string, so
    // a missing file fails a comparison with expected text and does not stop the test.
    String FileText(const String& Path = String()) const {
        std::ifstream in(Path.empty() ? File : Path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    TPoint CellPoint(int ACol, int ARow) const {
        const TRect r = Grid->CellRect(ACol, ARow);
        return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // A new main form, as the next start makes it; what the last one held is let go.
    void Restart() {
        // The reset takes the old form with it, so the backend, the screen and the form are set up
        // again as in SetUp, and Grid is fetched anew because the old pointer is no longer good.
        ResetApplication(*Backend);
        Backend = &THeadlessBackend::Install();
        Backend->SetScreens({{ScreenBounds, Rect(0, 0, 1024, 738)}});
        Application->Initialize();
        Application->CreateForm(Form1);
        Grid = Form1->DropGrid();
    }
    // A session's end, told by End, keeps whole dates in the file and a partly typed one aside.
    void ExpectThePartlyTypedDateKeptAside(void (*End)()) {
        Keep(Header + "2019年01月04日\t\n");
        // Application->Interrupt reaches the form through this event, which the fixture's SetUp
        // does not set.
        Application->OnInterrupt = TNotifyEvent(Form1, &TForm1::SessionEnds);
        Type(1, 2, "2020");
        // End is a plain function pointer, so the tests pass lambdas that capture nothing and work
        // through globals such as Application.
        End();
        EXPECT_TRUE(Application->Terminated()) << "ends without asking";
        // The checks below need a real path: FileText would take an empty one to mean the kept
        // file and compare the wrong text.
        ASSERT_NE(Form1->PartialNote(), "");
        EXPECT_TRUE(Form1->PartialNote().starts_with(File + ".partial-")) << Form1->PartialNote();
        // The note holds every row, the whole date as well as the partly typed one. Spaces stand
        // where the month and day were not typed yet.
        EXPECT_EQ(FileText(Form1->PartialNote()), Header + "2019年01月04日\t\n2020年  月  日\t\n");
        EXPECT_EQ(FileText(), Header + "2019年01月04日\t\n")
            << "the kept file holds whole dates only";
        fs::remove(Form1->PartialNote());
    }
    // The click makes the cell current and the digits open its editor. Handling the messages last
    // lets a save that follows the typing happen before the caller looks at the file.
    void Type(int ACol, int ARow, const String& Digits) {
        Backend->Click(CellPoint(ACol, ARow));
        Backend->TypeText(Digits);
        Application->ProcessMessages();
    }

    TwzMyDropStringGrid* Grid = nullptr;
    fs::path Folder;
    String File;
    // First line of the kept file. Each line after it is a start date, a tab and an end date, so a
    // row without an end date ends in the tab, and grid row n is line n + 1 of the file.
    const String Header = "開始年月日\t終了年月日\n";
};

} // namespace

TEST_F(Unit1KeptDatesTest, ShowsTheKeptDatesAndSavesEachNewOneAtOnce) {
    Keep(Header + "2019年01月04日\t2019年01月20日\n");
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    EXPECT_EQ(Grid->Cells(2, 1), "2019年01月20日");
    EXPECT_EQ(Grid->RowCount(), 4) << "the layout's rows, for a short list";
    EXPECT_EQ(MessageBoxes(), 0);

    // 2020 is a leap year, so 29 February is a real date and is saved on its eighth digit, with no
    // key needed to leave the cell.
    Type(1, 2, "20200229");
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t2019年01月20日\n2020年02月29日\t\n")
        << "a whole date is saved as soon as it is there";
    Type(2, 2, "2020");
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t2019年01月20日\n2020年02月29日\t\n")
        << "a partly typed date is not";
}

TEST_F(Unit1KeptDatesTest, ACellThatHoldsNoDateKeepsWhatTheFileHeld) {
    Keep(Header + "2019年01月04日\t\n");
    Backend->Click(CellPoint(1, 1));
    Backend->PressKey(VK_F2);
    // Backspace takes the last digit, turning day 04 into "0 ". The cell no longer holds a date,
    // so the file keeps the old one until Escape brings it back to the cell.
    Backend->PressKey(VK_BACK);
    Application->ProcessMessages();
    ASSERT_EQ(Grid->Cells(1, 1), "2019年01月0 日");
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t\n");
    Backend->PressKey(VK_ESCAPE);
    Application->ProcessMessages();
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t\n");
}

TEST_F(Unit1KeptDatesTest, AListLongerThanTheLayoutGetsRowsForAllOfIt) {
    String text = Header;
    for (int day = 1; day <= 12; ++day)
        text += "2019年01月" + String(day < 10 ? "0" : "") + IntToStr(day) + "日\t\n";
    Keep(text);
    // Twelve dates and the heading row make 13.
    EXPECT_EQ(Grid->RowCount(), 13);
    EXPECT_EQ(Grid->Cells(1, 12), "2019年01月12日");
}

// The message boxes' texts, in the order they opened.
std::vector<String> Messages() {
    // Boxes that are still open stay in the list, so the size counts those opened so far: a test
    // that expects 1 and later 2 has had one new message in between.
    std::vector<String> texts;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i)))
            texts.push_back(box->Message());
    return texts;
}

TEST_F(Unit1KeptDatesTest, ADamagedFileShowsItsGoodLinesAndTheNextStartTheSame) {
    const String damaged = Header + "2019年02月28日\t\n2019/02/30\t\n2019年03月01日\t\n";
    Keep(damaged);
    EXPECT_EQ(Grid->Cells(1, 1), "2019年02月28日");
    EXPECT_EQ(Grid->Cells(1, 2), "") << "the damaged line keeps its place, empty";
    EXPECT_EQ(Grid->Cells(1, 3), "2019年03月01日");
    ASSERT_EQ(Messages().size(), 1u) << "one message names the lines";
    EXPECT_NE(Messages()[0].find("の 3 行目は日付の行として読めない"), String::npos)
        << Messages()[0];
    EXPECT_NE(Messages()[0].find("2019年に2月30日はありません"), String::npos);
    const String copy = Form1->DateStore()->DamagedCopy();
    EXPECT_EQ(FileText(copy), damaged) << "the file as it was, beside it";
    EXPECT_EQ(Form1->Caption(), "Form1") << "it saves as usual";
    // Fills the row the damaged line left empty, so the new date takes the place of that line and
    // the rows around it do not move.
    Type(1, 2, "20190302");
    const String kept = Header + "2019年02月28日\t\n2019年03月02日\t\n2019年03月01日\t\n";
    EXPECT_EQ(FileText(), kept) << "saved to the file itself";

    // The next start: the same dates, nothing to tell, no second copy.
    Restart();
    const auto files = [this] {
        return std::distance(fs::directory_iterator(Folder), fs::directory_iterator());
    };
    // Counted before the store opens the file again, so a second damaged copy would raise the
    // number.
    const auto before = files();
    Keep(FileText());
    EXPECT_EQ(Grid->Cells(1, 2), "2019年03月02日");
    EXPECT_EQ(Messages().size(), 0u) << "nothing to tell";
    EXPECT_EQ(files(), before);
}

TEST_F(Unit1KeptDatesTest, AFileInUseIsShownReadOnlyAndAChangeSaysWhyOnce) {
    const String text = Header + "2019年01月04日\t\n";
    std::ofstream(File, std::ios::binary) << text;
    // This store has the file in use until the test ends. It must exist before Keep makes the
    // form's own store, which then finds the file taken.
    TDateStore first(File);
    Keep(text);
    ASSERT_EQ(Messages().size(), 1u) << "the user is told it is read-only";
    EXPECT_NE(Messages()[0].find("別の wz-date-entry が使用中"), String::npos) << Messages()[0];
    EXPECT_EQ(Form1->Caption(), "Form1（読み取り専用）");
    EXPECT_EQ(Backend->Window(Form1->Handle())->Caption, "Form1（読み取り専用）")
        << "in the title bar";
    EXPECT_EQ(Grid->Color(), clBtnFace) << "the cells on a read-only field's colour";
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    Type(1, 2, "20200229");
    EXPECT_EQ(Grid->Cells(1, 2), "") << "nothing typed that could not be kept";
    ASSERT_EQ(Messages().size(), 2u) << "the first key says why";
    EXPECT_NE(Messages()[1].find("読み取り専用のため、日付を変えられません"), String::npos)
        << Messages()[1];
    Backend->Click(CellPoint(1, 1));
    // Delete and Ctrl+V are two more ways to change a cell. Both are refused on a filled one,
    // without a further message.
    Backend->PressKey(VK_DELETE);
    Backend->PressKey('V', {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(Messages().size(), 2u) << "once";
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    EXPECT_EQ(FileText(), text);
}

TEST_F(Unit1KeptDatesTest, AReadOnlyWindowOnAFileInUseOpensOffsetFromTheFirst) {
    const String text = Header + "2019年01月04日\t\n";
    std::ofstream(File, std::ios::binary) << text;
    Form1->Show();
    // A copy of the bounds, taken while no other store has the file, since Restart does away with
    // the form they came from.
    const TRect alone = Form1->BoundsRect();
    Restart();
    TDateStore first(File);
    Form1->KeepDatesIn(std::make_unique<TDateStore>(File));
    ShowForm();
    EXPECT_EQ(Form1->Left(), alone.Left + 32);
    EXPECT_EQ(Form1->Top(), alone.Top + 32);
}

TEST_F(Unit1KeptDatesTest, AFifoAtThePathIsToldInJapaneseAndTheDatesAreNotSaved) {
    // Keep is not used here: opening a FIFO to write waits for a reader, and none would come. A
    // plain open for reading waits for a writer in the same way, so a store that did that would
    // hang the test.
    ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
    Form1->KeepDatesIn(std::make_unique<TDateStore>(File));
    ShowForm();
    ASSERT_EQ(Messages().size(), 1u);
    const String shown = Messages()[0];
    EXPECT_NE(shown.find("通常のファイルではなく名前付きパイプです"), String::npos) << shown;
    EXPECT_NE(shown.find("ウィンドウを閉じると失われます"), String::npos) << shown;
    EXPECT_EQ(shown.find("FIFO"), String::npos) << "the English line is for stderr";
    EXPECT_EQ(Form1->Caption(), "Form1（保存されません）");
    EXPECT_EQ(Backend->Window(Form1->Handle())->Caption, "Form1（保存されません）");
    Type(1, 1, "20190104");
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日") << "the dates are entered all the same";
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2)
        << "nothing saved beside the FIFO (and its lock)";
}

TEST_F(Unit1KeptDatesTest, TheSessionsEndKeepsAPartlyTypedDateAside) {
    // As the thread that waits for SIGTERM asks it: at the loop's next message.
    ExpectThePartlyTypedDateKeptAside([] {
        // The join makes sure the request is in before the main thread handles its next message.
        std::thread([] { Application->Interrupt(); }).join();
        Application->HandleMessage();
    });
}

TEST_F(Unit1KeptDatesTest, TheWindowSystemsSessionEndKeepsTheDateBeforeItReturns) {
    // As WM_ENDSESSION tells it, to each top-level window: the process may end right after.
    ExpectThePartlyTypedDateKeptAside([] {
        // Two calls, as with two windows told of the same end. No messages are handled afterwards,
        // so the note must be written within the calls, and the second must leave it as it was.
        WindowManager().NativeSessionEnd();
        WindowManager().NativeSessionEnd();
    });
}

// A save that fails is told once, in Japanese in the window; what was typed stays in the cell.
TEST_F(Unit1KeptDatesTest, AFailedSaveIsToldInJapaneseAndTheDateStays) {
    Keep(Header + "2019年01月04日\t\n");
    fs::remove(File);
    // A file cannot be renamed over a directory that has something in it, whatever the user's
    // rights, so the save fails for root too.
    fs::create_directories(fs::path(File) / "inside"); // nothing can replace it
    Type(1, 2, "20200229");
    ASSERT_EQ(Grid->Cells(1, 2), "2020年02月29日");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with("日付を保存できません（cannot replace " + File))
        << Messages()[0];
    // Another whole date, so another save is tried and fails, this time without a box.
    Type(2, 2, "20200301");
    EXPECT_EQ(Messages().size(), 1u) << "once, until a save succeeds";
}
