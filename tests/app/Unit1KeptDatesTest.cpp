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

class Unit1KeptDatesTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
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
    void Keep(const String& Text) {
        std::ofstream(File, std::ios::binary) << Text;
        Form1->KeepDatesIn(std::make_unique<TDateStore>(File));
        ShowForm();
    }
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
    void Type(int ACol, int ARow, const String& Digits) {
        Backend->Click(CellPoint(ACol, ARow));
        Backend->TypeText(Digits);
        Application->ProcessMessages();
    }

    TwzMyDropStringGrid* Grid = nullptr;
    fs::path Folder;
    String File;
    const String Header = "開始年月日\t終了年月日\n";
};

} // namespace

TEST_F(Unit1KeptDatesTest, ShowsTheKeptDatesAndSavesEachNewOneAtOnce) {
    Keep(Header + "2019年01月04日\t2019年01月20日\n");
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    EXPECT_EQ(Grid->Cells(2, 1), "2019年01月20日");
    EXPECT_EQ(Grid->RowCount(), 4) << "the layout's rows, for a short list";
    EXPECT_EQ(MessageBoxes(), 0);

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
    EXPECT_EQ(Grid->RowCount(), 13);
    EXPECT_EQ(Grid->Cells(1, 12), "2019年01月12日");
}

TEST_F(Unit1KeptDatesTest, ABadFileIsReportedAndTheNewDatesGoBesideIt) {
    Keep(Header + "\t\n\t\n\t\n\t\n\t\nnot a date\t\n");
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(MessageBoxes(), 1);
    Type(1, 1, "20190104");
    EXPECT_EQ(FileText(File + ".1"), Header + "2019年01月04日\t\n");
    EXPECT_EQ(FileText(), Header + "\t\n\t\n\t\n\t\n\t\nnot a date\t\n");
}

TEST_F(Unit1KeptDatesTest, AFileInUseIsShownButNotEditable) {
    const String text = Header + "2019年01月04日\t\n";
    std::ofstream(File, std::ios::binary) << text;
    TDateStore first(File);
    Keep(text);
    EXPECT_EQ(MessageBoxes(), 1) << "the user is told it is read-only";
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    Type(1, 2, "20200229");
    EXPECT_EQ(Grid->Cells(1, 2), "") << "nothing typed that could not be kept";
    EXPECT_EQ(FileText(), text);
}

TEST_F(Unit1KeptDatesTest, AFifoAtThePathIsToldInJapaneseAndTheWindowOpens) {
    ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
    Form1->KeepDatesIn(std::make_unique<TDateStore>(File));
    ShowForm();
    String shown;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i)))
            shown = box->Message();
    EXPECT_NE(shown.find("通常のファイルではなく名前付きパイプです"), String::npos) << shown;
    EXPECT_EQ(shown.find("FIFO"), String::npos) << "the English line is for stderr";
    Type(1, 1, "20190104");
    EXPECT_EQ(FileText(File + ".1"), Header + "2019年01月04日\t\n");
}

TEST_F(Unit1KeptDatesTest, TheSessionsEndKeepsAPartlyTypedDateAside) {
    Keep(Header + "2019年01月04日\t\n");
    Application->OnInterrupt = TNotifyEvent(Form1, &TForm1::SessionEnds);
    Type(1, 2, "2020");
    // As the thread that waits for SIGTERM asks it.
    std::thread([] { Application->Interrupt(); }).join();
    Application->HandleMessage();
    EXPECT_TRUE(Application->Terminated()) << "ends without asking";
    ASSERT_NE(Form1->PartialNote(), "");
    EXPECT_TRUE(Form1->PartialNote().starts_with(File + ".partial-")) << Form1->PartialNote();
    EXPECT_EQ(FileText(Form1->PartialNote()), Header + "2019年01月04日\t\n2020年  月  日\t\n");
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t\n") << "the kept file holds whole dates only";
    fs::remove(Form1->PartialNote());
}
