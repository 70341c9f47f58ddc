// The message window: each way of answering a question gives its button's result; the window is
// sized to its message, every line drawn whole inside it, the buttons below the text, the window
// inside the work area, for one line and several, ASCII and Japanese.

#include "tests/platform/ui/AskWithMessageBox.h"
#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/graphics/DrawFocusRect.h"

#include <algorithm>
#include <functional>

namespace {

// Drives a real TMessageForm on the headless backend along two paths. The answering test opens a
// question once per row through Ask and compares the modal result that comes back. The layout
// tests go through Check, which shows a message without waiting for an answer, measures its
// panels, buttons and paint operations, closes it and hands back the captions, so a test only has
// to state how its text should be split. Pump runs after each show and close, before the next
// state is looked at.
class MessageFormTest : public UiTest {
protected:
    TModalResult Ask(std::function<void(TMessageForm*)> Act) { return AskAndThen(*Backend, Act); }
    // Shows the dialog for Text and checks how it is laid out and drawn; returns its lines.
    std::vector<String> Check(const String& Text) {
        auto* box = new TMessageForm(Application, "Error", Text);
        box->Show();
        Pump();
        const TRect area = Screen->WorkareaRect();
        const TRect bounds = box->BoundsRect();
        EXPECT_TRUE(bounds.Left >= area.Left && bounds.Top >= area.Top &&
                    bounds.Right <= area.Right && bounds.Bottom <= area.Bottom)
            << "the dialog " << bounds.Width() << "x" << bounds.Height() << " at " << bounds.Left
            << "," << bounds.Top << " leaves the work area";
        const TRect client = box->ClientRect();
        // Grows to the lowest bottom edge among the lines, so the buttons are measured against the
        // last line even if the panels are not listed from top to bottom.
        int textBottom = 0;
        std::vector<String> lines;
        for (const TPanel* line : box->MessageLines()) {
            lines.push_back(line->Caption());
            EXPECT_GE(line->Left(), 0);
            EXPECT_LE(line->Left() + line->Width(), client.Right);
            textBottom = std::max(textBottom, line->Top() + line->Height());
        }
        for (int i = 0; i < box->ButtonCount(); ++i) {
            const TSpeedButton* button = box->Button(i);
            EXPECT_GE(button->Top(), textBottom) << "the button covers the text";
            EXPECT_LE(button->Top() + button->Height(), client.Bottom);
            EXPECT_GE(button->Left(), 0);
            EXPECT_LE(button->Left() + button->Width(), client.Right);
        }
        // What is drawn: each line's whole text cell inside the clip it was drawn in.
        std::vector<String> drawn;
        for (const TPaintOp& op : Backend->Paint(box->Handle())) {
            // The button's caption is a text operation too and is left out here by its wording. A
            // message given to Check must therefore have no line that reads exactly "OK", or it
            // would be missing from the comparison below.
            if (op.Kind != poText || op.Text == "OK")
                continue;
            drawn.push_back(op.Text);
            TRect inside;
            // The intersection equals the cell only when the clip holds all of it: a cell from 0
            // to 100 under a clip from 0 to 80 gives 0 to 80, and the comparison fails.
            IntersectRect(inside, op.Rect, op.Clip);
            EXPECT_EQ(inside, op.Rect) << "\"" << op.Text << "\" is cut off";
        }
        // A blank line has its panel but is expected to draw no text, so it is dropped before
        // comparing. The comparison is by order as well as by content.
        std::vector<String> expectedDrawn;
        for (const String& line : lines)
            if (!line.empty())
                expectedDrawn.push_back(line);
        EXPECT_EQ(drawn, expectedDrawn);
        // The box is not to be touched from here on, since closing may free it. The captions in
        // lines are copies and outlive it.
        box->Close();
        Pump();
        return lines;
    }
};

} // namespace

TEST_F(MessageFormTest, EachAnswerGivesItsResult) {
    auto* main = new TForm(Application);
    main->Show();
    Pump();
    // The keyboard rows all start from いいえ, the default at index 1. With two buttons a single step
    // either way lands on はい, which is why Tab, Shift+Tab and Left all expect mrYes.
    const struct {
        const char* How;
        std::function<void(TMessageForm*)> Act;
        TModalResult Result;
    } cases[] = {
        {"click on はい", [](TMessageForm* b) { b->Button(0)->Click(); }, mrYes},
        {"click on いいえ", [](TMessageForm* b) { b->Button(1)->Click(); }, mrNo},
        {"Enter, the default", [this](TMessageForm*) { Backend->PressKey(VK_RETURN); }, mrNo},
        {"Escape, the last", [this](TMessageForm*) { Backend->PressKey(VK_ESCAPE); }, mrNo},
        {"Space, on the default", [this](TMessageForm*) { Backend->PressKey(VK_SPACE); }, mrNo},
        {"Tab, then Enter",
         [this](TMessageForm*) {
             Backend->PressKey(VK_TAB);
             Backend->PressKey(VK_RETURN);
         },
         mrYes},
        {"Shift+Tab, then Space",
         [this](TMessageForm*) {
             Backend->PressKey(VK_TAB, {ssShift});
             Backend->PressKey(VK_SPACE);
         },
         mrYes},
        {"Left, then Enter",
         [this](TMessageForm*) {
             Backend->PressKey(VK_LEFT);
             Backend->PressKey(VK_RETURN);
         },
         mrYes},
        {"Tab twice goes round",
         [this](TMessageForm*) {
             // From 1 to 0 and back to 1, so Enter answers with the default again.
             Backend->PressKey(VK_TAB);
             Backend->PressKey(VK_TAB);
             Backend->PressKey(VK_RETURN);
         },
         mrNo},
        {"Alt+Y", [this](TMessageForm*) { Backend->PressKey('Y', {ssAlt}); }, mrYes},
        {"Y alone", [this](TMessageForm*) { Backend->PressKey('Y', {}, "y"); }, mrYes},
        {"N alone", [this](TMessageForm*) { Backend->PressKey('N', {}, "n"); }, mrNo},
        {"the close box", [this](TMessageForm* b) { Backend->RequestClose(b->Handle()); },
         mrCancel},
    };
    for (const auto& c : cases) {
        // Each row asks a new question, so the focus one row has moved does not carry over into
        // the next.
        EXPECT_EQ(Ask(c.Act), c.Result) << c.How;
        Pump();
        EXPECT_EQ(ModalBox(), nullptr) << c.How << ": the window is gone";
    }
}

TEST_F(MessageFormTest, TheKeyboardStartsOnTheDefaultAndShowsWhereItIs) {
    auto* main = new TForm(Application);
    main->Show();
    Pump();
    // The last argument is the index of the default button, here いいえ. The captions are passed
    // bare; the letter in brackets that the next checks expect is added by the form.
    auto* box =
        new TMessageForm(Application, "t", "閉じますか？", {{"はい", mrYes}, {"いいえ", mrNo}}, 1);
    box->Show();
    Pump();
    EXPECT_EQ(box->Button(0)->Caption(), "はい(Y)");
    EXPECT_EQ(box->Button(1)->Caption(), "いいえ(N)");
    EXPECT_EQ(box->FocusedButton(), 1);
    EXPECT_FALSE(box->Button(0)->FocusShown());
    EXPECT_TRUE(box->Button(1)->FocusShown());
    // The focus frame is drawn inside the focused button's face, and in no other.
    const auto framedIn = [&](const TSpeedButton* Button) {
        // A strip of the frame is recognised by its highlight colour and by a shorter side of
        // exactly FocusFrameWidth. The strict comparisons want it more than one pixel inside the
        // face: with the face's left at 10, a strip starting at 11 does not count and one at 12
        // does. Every call paints anew, so the answer follows the current focus.
        const TRect face = Button->BoundsRect();
        for (const TPaintOp& op : Backend->Paint(box->Handle()))
            if (op.Kind == poFillRect && op.Color == ColorToRGB(clHighlight) &&
                std::min(op.Rect.Width(), op.Rect.Height()) == FocusFrameWidth &&
                op.Rect.Left > face.Left + 1 && op.Rect.Right < face.Right - 1 &&
                op.Rect.Top > face.Top + 1 && op.Rect.Bottom < face.Bottom - 1)
                return true;
        return false;
    };
    EXPECT_TRUE(framedIn(box->Button(1)));
    EXPECT_FALSE(framedIn(box->Button(0)));
    // The focus is on the last button, index 1, so a step to the right has to wrap to index 0.
    Backend->PressKey(VK_RIGHT);
    Pump();
    EXPECT_EQ(box->FocusedButton(), 0) << "Right goes round";
    EXPECT_TRUE(framedIn(box->Button(0)));
    EXPECT_FALSE(framedIn(box->Button(1)));
    box->Close();
    Pump();
}

TEST_F(MessageFormTest, AReportWithoutALoopClosesAndFreesItself) {
    auto* box = new TMessageForm(Application, "t", "failed");
    // An assertion rather than an expectation: the rest of the test relies on that single button.
    ASSERT_EQ(box->ButtonCount(), 1);
    EXPECT_EQ(box->OkButton()->Caption(), "OK");
    box->Show();
    Pump();
    box->OkButton()->Click();
    Pump();
    // The pointer to the box may be dangling by now, so the form is looked for by type among the
    // screen's forms instead of through it.
    for (int i = 0; i < Screen->FormCount(); ++i)
        EXPECT_EQ(dynamic_cast<TMessageForm*>(Screen->Forms(i)), nullptr);
}

TEST_F(MessageFormTest, OneLineFitsWholeInTheDialog) {
    EXPECT_EQ(Check("Grid index out of range"), std::vector<String>{"Grid index out of range"});
    EXPECT_EQ(Check("日付が正しくありません"), std::vector<String>{"日付が正しくありません"});
    EXPECT_EQ(Check(""), std::vector<String>{""});
}

TEST_F(MessageFormTest, ALongMessageWrapsIntoLinesThatAllFit) {
    const String ascii =
        "Line 19, column 25: Cannot create TCalendar: Invalid time 5:55:54.-680: hours 0 to 23, "
        "minutes and seconds 0 to 59, milliseconds 0 to 999";
    const std::vector<String> lines = Check(ascii);
    // Without a real wrap the joined text would match trivially and prove nothing.
    ASSERT_GT(lines.size(), 1u);
    String joined;
    // One space goes back in at each break, so the comparison holds only if wrapping took exactly
    // the space it broke at and left none on either line.
    for (const String& line : lines)
        joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, ascii) << "every word once, in order";

    const String japanese = "保存された日付のファイルを読めません。ファイルが壊れているか、"
                            "別のプログラムの形式です。日付は読み込まれず、表は元のままです。";
    const std::vector<String> jaLines = Check(japanese);
    ASSERT_GT(jaLines.size(), 1u);
    String jaJoined;
    // Joined with nothing between, as this text has no spaces to break at: a break may neither
    // drop nor add a character.
    for (const String& line : jaLines)
        jaJoined += line;
    EXPECT_EQ(jaJoined, japanese);
}

TEST_F(MessageFormTest, TheTextsOwnLinesStayLines) {
    EXPECT_EQ(Check("The file cannot be read.\n\n日付は読み込まれません。"),
              (std::vector<String>{"The file cannot be read.", "", "日付は読み込まれません。"}));
}

TEST_F(MessageFormTest, OnASmallScreenTheDialogStaysInsideAndATallMessageEndsMarked) {
    // Set before the box is created, so that both its sizing and the work area read in Check use
    // the small screen.
    Backend->SetScreens({{Rect(0, 0, 320, 240), Rect(0, 0, 320, 240)}});
    const std::vector<String> lines = Check(
        "A message of many words on a small screen: it wraps to the screen's width and no line "
        "runs past the dialog's edges, which stay inside the screen.");
    EXPECT_GT(lines.size(), 2u);
    String many;
    for (int i = 1; i <= 40; ++i)
        many += "line " + IntToStr(i) + "\n";
    const std::vector<String> cut = Check(many);
    ASSERT_LT(cut.size(), 40u);
    EXPECT_EQ(cut.back(), "line " + IntToStr(static_cast<int>(cut.size())) + "…");
}
