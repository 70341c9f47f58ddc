// Closing the main window never drops a date silently: a whole one in the open editor is kept,
// one that cannot be kept is dropped only when the user says so.

#include "Unit1Fixture.h"

#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// These tests type dates into the grid's cells, ask the main window to close and compare what the
// user was asked with what the file then holds. Each test starts from a file of its own with one
// row, a start date without an end date, which SetUp writes before a TDateStore is opened on it.
// Close queues AnswerQuestion first and requests the close second, so that the answer comes from
// inside the question's own loop. Answer_ and Question_ carry the wanted caption in and the
// message out between the two.
class Unit1CloseTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        // Process id and test name together keep runs side by side, and the tests within one run,
        // from sharing a file.
        File = (fs::path(testing::TempDir()) /
                ("wz-close-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".tsv"))
                   .string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the store opens the file on the next line.
        std::ofstream(File, std::ios::binary) << Header + "2019年01月04日\t\n";
        Form1->KeepDatesIn(std::make_unique<TDateStore>(File));
        ShowForm();
    }
    void TearDown() override {
        // The base fixture is torn down first, so a write it may still cause cannot leave the file
        // behind.
        Unit1Test::TearDown();
        fs::remove(File);
    }
    // Binary mode makes the comparison exact to the byte, line ends included. A missing file reads
    // as an empty text, which matches none of the expectations because they all begin with Header.
    String FileText() const {
        std::ifstream in(File, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    TPoint CellCenter(int ACol, int ARow) const {
        const TRect r = Grid->CellRect(ACol, ARow);
        return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    void TypeInto(int ACol, int ARow, const String& Digits) {
        Backend->Click(CellCenter(ACol, ARow));
        Backend->TypeText(Digits);
        Application->ProcessMessages();
    }
    // Closes the window as its close box does; a question that comes up is answered with the
    // button captioned Answer. Returns the question, empty when none came.
    String Close(const String& Answer) {
        String question;
        Answer_ = Answer;
        Question_ = &question;
        // A modal question holds up the caller until it is answered, so the answerer has to be in
        // the queue before the close is requested.
        Backend->Later([this] { AnswerQuestion(100); });
        Backend->RequestClose(Form1->Handle());
        Application->ProcessMessages();
        return question;
    }
    // The question may come up some loop rounds later: until it does, this waits its turn again.
    void AnswerQuestion(int RoundsLeft) {
        // Only modal boxes count: a notice that is merely open must not be taken for the question.
        // The caption is compared by its beginning, so whatever follows the word on the button
        // does not matter.
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i)); box && box->Modal())
                for (int b = 0; b < box->ButtonCount(); ++b)
                    if (box->Button(b)->Caption().starts_with(Answer_)) {
                        *Question_ = box->Message();
                        // The message has been copied by now, as the click may close the box.
                        // Returning ends the chain, with no further turn queued.
                        box->Button(b)->Click();
                        return;
                    }
        // Starting from 100 the forms are looked through at most 101 times. When no question comes
        // the chain runs out and Close returns an empty string.
        if (RoundsLeft > 0)
            Backend->Later([this, RoundsLeft] { AnswerQuestion(RoundsLeft - 1); });
    }

    String Answer_;
    // Points at the local string of the Close call in progress, so it means something only while
    // that call runs.
    String* Question_ = nullptr;
    TwzMyDropStringGrid* Grid = nullptr;
    String File;
    const String Header = "開始年月日\t終了年月日\n";
};

} // namespace

// The eight digits fill the mask, and the editor is still open when the close comes. The new end
// date must reach the file without Enter and without a question.
TEST_F(Unit1CloseTest, AWholeDateInTheOpenEditorIsKept) {
    TypeInto(2, 1, "20190120");
    ASSERT_TRUE(Grid->EditorMode());
    EXPECT_EQ(Close("はい"), "") << "nothing to ask";
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t2019年01月20日\n");
}

TEST_F(Unit1CloseTest, ADateThatCannotBeKeptIsDroppedOnlyWhenTheUserSaysSo) {
    // Seven digits leave the last place of the day blank; 30 February is fully typed but does not
    // exist. Both count as dates that cannot be kept.
    const struct { const char* Digits; } cases[] = {{"2019012"}, {"20190230"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Digits);
        TypeInto(2, 1, c.Digits);
        EXPECT_EQ(Close("いいえ"), "入力中の日付は不完全です。破棄して閉じますか？");
        EXPECT_FALSE(Application->Terminated()) << "いいえ keeps the window";
        EXPECT_TRUE(Grid->EditorMode());
        EXPECT_EQ(Grid->InplaceEditor()->Text().substr(0, 4), "2019") << "and the typing";
        Backend->PressKey(VK_ESCAPE);
        EXPECT_EQ(Grid->InplaceEditor()->Text(), "    年  月  日")
            << "Escape brings back the cell's text of before the close";
        // The first Escape restored the text, this one closes the editor. The next case needs the
        // cell empty and the application still running.
        Backend->PressKey(VK_ESCAPE);
        Application->ProcessMessages();
        EXPECT_FALSE(Grid->EditorMode());
        EXPECT_EQ(Grid->Cells(2, 1), "");
    }
    TypeInto(2, 1, "2019012");
    EXPECT_NE(Close("はい"), "");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t\n") << "the kept dates stay as they were";
}

// Whatever closes the editor on a half-typed date, the cell is left with what it held before.
TEST_F(Unit1CloseTest, NoHalfTypedDateIsLeftInACellWhateverPathClosesItsEditor) {
    // Each Do is one way to disturb the open editor. It is empty for Escape, because the loop
    // below presses that key in every case anyway.
    const struct {
        const char* Path;
        std::function<void()> Do;
    } cases[] = {
        {"Escape", [] {}},
        {"the close prompt's いいえ", [this] { EXPECT_NE(Close("いいえ"), ""); }},
        {"a click on another cell", [this] { Backend->Click(CellCenter(2, 3)); }},
        {"the window losing the focus to another one and getting it back",
         [this] {
             auto* other = new TForm(Application);
             other->SetBounds(700, 100, 100, 100);
             other->Show();
             Backend->SetNativeFocus(other->Handle());
             Application->ProcessMessages();
             // Proves that the focus really went away; otherwise the return to the main form would
             // test nothing.
             EXPECT_FALSE(Grid->InplaceEditor()->Focused());
             Backend->SetNativeFocus(Form1->Handle());
             Application->ProcessMessages();
             other->Free();
         }},
        {"the editor loaded again for wider row numbers", [this] { Grid->SetRowCount(120); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        // Every case starts from the same single row, whatever the case before did to the grid.
        Grid->SetDates({{"2019年02月28日", ""}});
        Backend->Click(CellCenter(1, 1));
        // Escape closes the editor the click opened, so the digits typed next start a new date
        // instead of going on after the old one.
        Backend->PressKey(VK_ESCAPE);
        Backend->TypeText("2019");
        Application->ProcessMessages();
        // The cell follows the editor while typing, so the half-typed text is already in the grid.
        // That is why closing the editor has to put the old date back.
        ASSERT_EQ(Grid->Cells(1, 1), "2019年  月  日");
        c.Do();
        ASSERT_TRUE(Grid->EditorMode()) << "the half-typed date is not given up by itself";
        int escapes = 0;
        // The limit of 3 ends the loop if the editor never closes, and still lets a needless third
        // Escape show up in the count.
        while (Grid->EditorMode() && escapes < 3) {
            Backend->PressKey(VK_ESCAPE);
            Application->ProcessMessages();
            ++escapes;
        }
        EXPECT_EQ(escapes, 2) << "the first brings back the date, the second closes";
        EXPECT_EQ(Grid->Cells(1, 1), "2019年02月28日");
        // With the editor closed, Ctrl+C copies from the cell itself, a second look at what it
        // holds.
        Backend->PressKey('C', {ssCtrl});
        EXPECT_EQ(Backend->ClipboardText(), "2019年02月28日");
    }
    EXPECT_EQ(Close("はい"), "") << "nothing is left to ask about";
    // The last case grew the grid to 120 rows, yet only the row with a date is written.
    EXPECT_EQ(FileText(), Header + "2019年02月28日\t\n");
}

// Without a place to keep them, dates entered live as long as the window: a close asks first.
TEST_F(Unit1CloseTest, DatesThatCannotBeSavedAreDroppedOnlyWhenTheUserSaysSo) {
    // Replaces the store of SetUp by one without a file. Of the two texts given, the Japanese one
    // turns up in the question below.
    Form1->KeepDatesIn(std::make_unique<TDateStore>(TDateStore::TNoFile{
        "cannot make the folder /home/u/.local: Permission denied",
        "データのフォルダを作れません（cannot make the folder /home/u/.local: Permission "
        "denied）"}));
    EXPECT_EQ(Form1->Caption(), "Form1（保存されません）");
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i)))
            box->Close(); // read, and out of the way of the clicks
    Application->ProcessMessages();
    TypeInto(1, 1, "20190104");
    // Leaving for another cell completes the entry, so the question is about unsaved dates and not
    // about an open editor.
    Backend->Click(CellCenter(2, 2));
    Application->ProcessMessages();
    ASSERT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    const String question = Close("いいえ");
    EXPECT_NE(question.find("入力した日付は保存されていません（データのフォルダを作れません"),
              String::npos)
        << question;
    EXPECT_NE(question.find("閉じると失われます。閉じますか？"), String::npos) << question;
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日") << "nothing lost";
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t\n") << "the old file is not this store's";
    EXPECT_NE(Close("はい"), "");
    EXPECT_TRUE(Application->Terminated());
}
