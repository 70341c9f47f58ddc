// The main form with holiday files: a file that cannot be used is told once, on stderr and in
// a message box, and the calendar reads a changed file when it next opens.

#include "Unit1Fixture.h"
#include "tests/components/MarkedIfToday.h"

#include "components/holidays/THolidayFiles.h"
#include "platform/ui/window/WinApi.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A folder of its own holds the two holiday files for each test. SetUp only works out their paths,
// so neither file exists until a test calls Write.
class Unit1HolidayFilesTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        // The process id keeps two test processes running at once apart. An id can come round
        // again, so leftovers are cleared before the folder is made.
        Folder = fs::path(testing::TempDir()) / ("wz-unit1-holidays-" + std::to_string(::getpid()));
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        List = (Folder / "holidays.csv").string();
        Days = (Folder / "days-off.tsv").string();
    }
    void TearDown() override {
        Unit1Test::TearDown();
        fs::remove_all(Folder);
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on file
    // before the next line runs. Binary mode keeps them as given.
    static void Write(const String& Path, std::string_view Bytes) {
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
    }
    // Opens the calendar on the start cell's date with Alt+Down, and closes it with Escape.
    void OpenAndCloseCalendar() {
        TwzMyDropStringGrid* grid = Form1->DropGrid();
        // The cell is filled first so that the calendar has a date to open on. F2 then opens the
        // cell's editor, where Alt+Down drops the calendar.
        grid->SetCells(1, 1, "2027年01月04日");
        const TRect r = grid->CellRect(1, 1);
        Backend->Click(grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
        Backend->PressKey(VK_F2);
        Backend->PressKey(VK_DOWN, {ssAlt});
        Application->ProcessMessages();
        EXPECT_TRUE(Form1->CalendarForm()->Visible());
        Backend->PressKey(VK_ESCAPE);
        Application->ProcessMessages();
    }
    // Moves the calendar's selection to Date and reads the hint of the cell it lands on. The
    // calendar stays on that date afterwards.
    String HintOf(TDateTime Date) {
        auto* grid = static_cast<TCalendar*>(Form1->CalendarForm()->Calendar);
        grid->SetCalendarDate(Date);
        return grid->CellHint(grid->Col(), grid->Row());
    }

    fs::path Folder;
    String List, Days;
};

TEST_F(Unit1HolidayFilesTest, ABrokenFileIsToldOnceAndTheCalendarReadsItAgainWhenItChanged) {
    Write(List, "2027/1/1,元日\n2027/1/15\n");
    Write(Days, "2027-01-04\t仕事始め休業\n");
    THolidayFiles files(List, Days);
    // Capturing starts before the files are handed over and ends after the form is shown, so a
    // line written at either step is seen, and a repeated one would fail the comparison.
    testing::internal::CaptureStderr();
    Form1->UseHolidayFiles(files);
    ShowForm();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, Application->Title() + ": " + List +
                       ": line 2: no comma between the date and the name; the holidays follow "
                       "the built-in rules\n");
    ASSERT_EQ(MessageBoxes(), 1);
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i))) {
            EXPECT_EQ(box->Message(), "祝日の一覧 " + List +
                                          " の 2 行目を使えません：日付と名称の間にカンマがありま"
                                          "せん。祝日は組み込みの規則で示します。");
            // Closed here so that the count of 0 at the end shows that no further box was opened.
            box->Close();
        }
    Application->ProcessMessages();
    // The days-off file still counts while the list is refused. 2027 is Reiwa 9, since 2027 - 2018
    // = 9.
    EXPECT_EQ(HintOf(EncodeDate(2027, 1, 4)),
              MarkedIfToday(EncodeDate(2027, 1, 4), "令和9年1月4日 仕事始め休業（休業日）"));
    EXPECT_EQ(HintOf(EncodeDate(2027, 1, 15)),
              MarkedIfToday(EncodeDate(2027, 1, 15), "令和9年1月15日"))
        << "the rules";

    testing::internal::CaptureStderr();
    OpenAndCloseCalendar();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an unchanged file is told once";

    Write(List, "2027/1/1,元日\n2027/1/15,新しい祝日\n");
    OpenAndCloseCalendar();
    EXPECT_EQ(HintOf(EncodeDate(2027, 1, 15)),
              MarkedIfToday(EncodeDate(2027, 1, 15), "令和9年1月15日 新しい祝日"));
    // 11 January 2027 is the second Monday, a holiday by the rules. The list has entries for 2027
    // without this day, so it shows no name: the list replaces the rules for that year and does
    // not add to them.
    EXPECT_EQ(HintOf(EncodeDate(2027, 1, 11)),
              MarkedIfToday(EncodeDate(2027, 1, 11), "令和9年1月11日"))
        << "the list decides 2027";
    EXPECT_EQ(MessageBoxes(), 0);
}

} // namespace
