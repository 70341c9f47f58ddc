// The message window asking a question: each way of answering gives its button's result.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"

#include <functional>

namespace {

class MessageFormTest : public UiTest {
protected:
    // The modal message window on screen, or nullptr.
    static TMessageForm* ModalBox() {
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i)); box && box->Modal())
                return box;
        return nullptr;
    }
    // Asks with はい / いいえ (いいえ the default) and answers with Act once the window shows.
    TModalResult Ask(std::function<void(TMessageForm*)> Act) {
        Backend->Later([this, Act] { AnswerWhenShown(Act, 100); });
        return MessageDlg("t", "閉じますか？", {{"はい", mrYes}, {"いいえ", mrNo}}, 1);
    }
    void AnswerWhenShown(std::function<void(TMessageForm*)> Act, int RoundsLeft) {
        if (TMessageForm* box = ModalBox(); box && box->Showing()) {
            Act(box);
            return;
        }
        ASSERT_GT(RoundsLeft, 0) << "the question never showed";
        Backend->Later([this, Act, RoundsLeft] { AnswerWhenShown(Act, RoundsLeft - 1); });
    }
};

} // namespace

TEST_F(MessageFormTest, EachAnswerGivesItsResult) {
    auto* main = new TForm(Application);
    main->Show();
    Pump();
    const struct {
        const char* How;
        std::function<void(TMessageForm*)> Act;
        TModalResult Result;
    } cases[] = {
        {"click on はい", [](TMessageForm* b) { b->Button(0)->Click(); }, mrYes},
        {"click on いいえ", [](TMessageForm* b) { b->Button(1)->Click(); }, mrNo},
        {"Enter, the default", [this](TMessageForm*) { Backend->PressKey(VK_RETURN); }, mrNo},
        {"Escape, the last", [this](TMessageForm*) { Backend->PressKey(VK_ESCAPE); }, mrNo},
        {"the close box", [this](TMessageForm* b) { Backend->RequestClose(b->Handle()); },
         mrCancel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ask(c.Act), c.Result) << c.How;
        Pump();
        EXPECT_EQ(ModalBox(), nullptr) << c.How << ": the window is gone";
    }
}

TEST_F(MessageFormTest, AReportWithoutALoopClosesAndFreesItself) {
    auto* box = new TMessageForm(Application, "t", "failed");
    ASSERT_EQ(box->ButtonCount(), 1);
    EXPECT_EQ(box->OkButton()->Caption(), "OK");
    box->Show();
    Pump();
    box->OkButton()->Click();
    Pump();
    for (int i = 0; i < Screen->FormCount(); ++i)
        EXPECT_EQ(dynamic_cast<TMessageForm*>(Screen->Forms(i)), nullptr);
}
