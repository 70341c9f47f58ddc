// Closing the main window never drops a date silently: a whole one in the open editor is kept,
// one that cannot be kept is dropped only when the user says so.

#include "Unit1Fixture.h"

#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Unit1CloseTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        File = (fs::path(testing::TempDir()) /
                ("wz-close-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".tsv"))
                   .string();
        std::ofstream(File, std::ios::binary) << Header + "2019年01月04日\t\n";
        Form1->KeepDatesIn(std::make_unique<TDateStore>(File));
        ShowForm();
    }
    void TearDown() override {
        Unit1Test::TearDown();
        fs::remove(File);
    }
    String FileText() const {
        std::ifstream in(File, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void TypeInto(int ACol, int ARow, const String& Digits) {
        const TRect r = Grid->CellRect(ACol, ARow);
        Backend->Click(Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
        Backend->TypeText(Digits);
        Application->ProcessMessages();
    }
    // Closes the window as its close box does; a question that comes up is answered with the
    // button captioned Answer. Returns the question, empty when none came.
    String Close(const String& Answer) {
        String question;
        Answer_ = Answer;
        Question_ = &question;
        Backend->Later([this] { AnswerQuestion(100); });
        Backend->RequestClose(Form1->Handle());
        Application->ProcessMessages();
        return question;
    }
    // The question may come up some loop rounds later: until it does, this waits its turn again.
    void AnswerQuestion(int RoundsLeft) {
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i)); box && box->Modal())
                for (int b = 0; b < box->ButtonCount(); ++b)
                    if (box->Button(b)->Caption() == Answer_) {
                        *Question_ = box->Message();
                        box->Button(b)->Click();
                        return;
                    }
        if (RoundsLeft > 0)
            Backend->Later([this, RoundsLeft] { AnswerQuestion(RoundsLeft - 1); });
    }

    String Answer_;
    String* Question_ = nullptr;
    TwzMyDropStringGrid* Grid = nullptr;
    String File;
    const String Header = "開始年月日\t終了年月日\n";
};

} // namespace

TEST_F(Unit1CloseTest, AWholeDateInTheOpenEditorIsKept) {
    TypeInto(2, 1, "20190120");
    ASSERT_TRUE(Grid->EditorMode());
    EXPECT_EQ(Close("はい"), "") << "nothing to ask";
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t2019年01月20日\n");
}

TEST_F(Unit1CloseTest, ADateThatCannotBeKeptIsDroppedOnlyWhenTheUserSaysSo) {
    const struct { const char* Digits; } cases[] = {{"2019012"}, {"20190230"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Digits);
        TypeInto(2, 1, c.Digits);
        EXPECT_EQ(Close("いいえ"), "入力中の日付は不完全です。破棄して閉じますか？");
        EXPECT_FALSE(Application->Terminated()) << "いいえ keeps the window";
        EXPECT_TRUE(Grid->EditorMode());
        EXPECT_EQ(Grid->InplaceEditor()->Text().substr(0, 4), "2019") << "and the typing";
        Backend->PressKey(VK_ESCAPE);
        Application->ProcessMessages();
    }
    TypeInto(2, 1, "2019012");
    EXPECT_NE(Close("はい"), "");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(FileText(), Header + "2019年01月04日\t\n") << "the kept dates stay as they were";
}
