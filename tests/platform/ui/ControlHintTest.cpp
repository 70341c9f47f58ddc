// A control's hint on the headless backend: it waits for the hint delay while the pointer rests
// on the control, shows below the pointer and the control without taking the focus or the
// activation, and goes when the pointer leaves, at a press, at a key and when the control or
// its form hides, is disabled or goes. ShowHint follows the parent's unless set, and both
// properties stream.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/core/ComponentStreaming.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TMessageHint.h"
#include "platform/ui/window/WinApi.h"

#include <functional>
#include <memory>

namespace {

// A form with three buttons in a row, on which the pointer, the keys and the clock are all driven
// by hand through the backend. A hint shows only when AdvanceTime has carried the clock over the
// pause, so the tests can stop just short of it.
class ControlHintTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 300, 200);
        Left = AddButton("左", 10, "left hint");
        Right = AddButton("右", 60, "right hint");
        Plain = AddButton("無", 110, "");
        Form->Show();
        Pump();
    }
    // ShowHint is on for all three buttons, so what keeps Plain from showing a hint is its empty
    // text alone.
    TSpeedButton* AddButton(const String& Caption, int X, const String& Hint) {
        auto* button = new TSpeedButton(Form);
        button->SetParent(Form);
        button->SetBounds(X, 20, 40, 22);
        button->SetCaption(Caption);
        button->SetHint(Hint);
        button->SetShowHint(true);
        return button;
    }
    // The backend's mouse takes screen positions, while the tests think in positions on the
    // control.
    static TPoint Inside(const TControl* Control, int Dx = 5, int Dy = 5) {
        return Control->ClientToScreen({Dx, Dy});
    }
    // The detour over the screen's corner, which lies off the form, makes the next move a fresh
    // arrival even if the pointer was already on the control. Without it a hint held back by a
    // press would stay away.
    void RestOn(const TControl* Control) {
        Backend->MouseMove({0, 0});
        Backend->MouseMove(Inside(Control));
        Backend->AdvanceTime(HintPause);
    }
    // Null before there is a hint window and again once its form is freed, which is why both
    // HintShows check it first.
    static TMessageHint* Hint() { return Application->Hints().Window(); }
    static bool HintShows(const String& Text) {
        return Hint() && Hint()->Visible() && Hint()->Caption() == Text;
    }
    static bool HintShows() { return Hint() && Hint()->Visible(); }

    TForm* Form = nullptr;
    TSpeedButton* Left = nullptr;
    TSpeedButton* Right = nullptr;
    TSpeedButton* Plain = nullptr;
};

TEST_F(ControlHintTest, ShowsAfterThePauseBelowTheControlWithoutTakingTheActivation) {
    // Near its top edge, so that below the pointer's arrow is not yet below the button.
    Backend->MouseMove(Inside(Left, 9, 1));
    // The pause runs from the first move: HintPause - 1 here and 1 after the second move make it
    // whole. If the second move started it again, the hint would not be up yet.
    Backend->AdvanceTime(HintPause - 1);
    EXPECT_FALSE(HintShows());
    Backend->MouseMove(Inside(Left, 5, 1)); // a move on it keeps the pause going
    Backend->AdvanceTime(1);
    ASSERT_TRUE(HintShows("left hint"));
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
    EXPECT_EQ(Hint()->Owner(), Form) << "it goes with the form";
    const TRect bounds = Hint()->BoundsRect();
    // The left edge is at the pointer's X, 5 pixels into the button, where it last rested.
    EXPECT_EQ(bounds.Left, Inside(Left).X);
    // The button is 22 high and the pointer is in row 1, so the 20 pixels kept for the arrow end
    // at row 21. The button's lower edge is the bound that decides here.
    EXPECT_GT(bounds.Top, Left->ClientToScreen({0, Left->Height()}).Y) << "below the button";
    EXPECT_GE(bounds.Top, Inside(Left, 5, 1).Y + 20) << "below the pointer's arrow";

    Backend->MouseMove(Inside(Left, 20, 10));
    EXPECT_TRUE(HintShows("left hint")) << "a move on the control leaves it";
    // Straight from one button to the next, with no gap: the old hint goes at once and the new one
    // does not take over its place.
    Backend->MouseMove(Inside(Right));
    EXPECT_FALSE(HintShows()) << "the next control waits for its own pause";
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(HintShows("right hint"));
    Backend->MouseMove(Inside(Plain));
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(HintShows()) << "a control without a hint";
}

TEST_F(ControlHintTest, GoesOnLeavingAPressAKeyAndWhenTheControlOrItsFormGoes) {
    // Each End does one thing that must take the hint away; the loop puts everything back before
    // the next.
    const struct {
        const char* What;
        std::function<void()> End;
    } ends[] = {
        {"off every window",
         [&] {
             Backend->MouseMove({50, 50});
         }},
        {"onto the form around it",
         [&] {
             // The buttons end at row 42, so row 150 is bare form.
             Backend->MouseMove(Form->ClientToScreen({5, 150}));
         }},
        {"a press", [&] { Backend->Click(Inside(Left)); }},
        {"a right press", [&] { Backend->Click(Inside(Left), mbRight); }},
        {"a key", [&] { Backend->PressKey('A'); }},
        {"the button hides", [&] { Left->Hide(); }},
        {"the button is disabled", [&] { Left->SetEnabled(false); }},
        {"ShowHint goes off", [&] { Left->SetShowHint(false); }},
        {"the form hides", [&] { Form->Hide(); }},
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(c.What);
        // The ends before may have hidden the form or the button, disabled it or turned ShowHint
        // off, so each round undoes all of these, whichever came last.
        Form->Show();
        Left->Show();
        Left->SetEnabled(true);
        Left->SetShowHint(true);
        RestOn(Left);
        ASSERT_TRUE(HintShows("left hint"));
        c.End();
        EXPECT_FALSE(HintShows());
        // A pause left running would only be seen now, so the clock goes on by a whole one.
        Backend->AdvanceTime(HintPause);
        EXPECT_FALSE(HintShows()) << "nothing waits to come back";
    }
    // Leaving before the pause: nothing shows.
    Form->Show();
    // No time passes between arriving and leaving, so the pause must be dropped with the hint not
    // yet up.
    Backend->MouseMove(Inside(Left));
    Backend->MouseMove({50, 50});
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(HintShows());
}

TEST_F(ControlHintTest, AfterAPressItComesBackOnlyFromAnotherControlAfterAKeyAtTheNextMove) {
    RestOn(Left);
    Backend->Click(Inside(Left));
    // Still the same button, so moving and waiting are not enough after a press.
    Backend->MouseMove(Inside(Left, 8, 8));
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(HintShows()) << "not back on the pressed control";
    // Passing over the other button is enough; the pointer need not wait there.
    Backend->MouseMove(Inside(Right));
    Backend->MouseMove(Inside(Left));
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(HintShows("left hint"));

    Backend->PressKey('A');
    EXPECT_FALSE(HintShows());
    // Unlike after a press, a move within the same button starts the pause again after a key.
    Backend->MouseMove(Inside(Left, 8, 8));
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(HintShows("left hint")) << "a key hides it until the pointer moves";
}

TEST_F(ControlHintTest, ANewHintUnderTheRestingPointerShowsAfterThePause) {
    RestOn(Left);
    ASSERT_TRUE(HintShows("left hint"));
    // The hint on screen has the old text, so it goes at once and the new text waits its own
    // pause, without the pointer moving.
    Left->SetHint("changed");
    EXPECT_FALSE(HintShows());
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(HintShows("changed"));
    Right->SetHint("elsewhere"); // not under the pointer: nothing changes
    EXPECT_TRUE(HintShows("changed"));
}

TEST_F(ControlHintTest, AControlFreedUnderThePointerTakesItsHintWithIt) {
    RestOn(Left);
    ASSERT_TRUE(HintShows("left hint"));
    // Only the button goes; the form stays, so the other button can still show its hint.
    Left->Free();
    EXPECT_FALSE(HintShows());
    Backend->MouseMove(Inside(Right));
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(HintShows("right hint"));
    // The form owns its buttons and the hint's window. After this Form and the buttons are
    // dangling and must not be used.
    Form->Free(); // and its window with the form
    EXPECT_EQ(Hint(), nullptr);
    // One more move, to see that nothing still reaches for the freed control or window.
    Backend->MouseMove({60, 60});
}

// The hint's window belongs to the form of the control under the pointer, so it has to change
// owner when the pointer goes to another form. It dies with that form, and the next hint needs a
// new one.
TEST_F(ControlHintTest, AHintOnAnotherFormShowsInAWindowOfThatForm) {
    auto* other = new TForm(Application);
    // The fixture's form ends at X = 400, so the two do not overlap and the pointer is on one at a
    // time.
    other->SetBounds(500, 100, 200, 100);
    auto* button = new TSpeedButton(other);
    button->SetParent(other);
    button->SetHint("other form");
    button->SetShowHint(true);
    other->Show();
    Pump();
    RestOn(Left);
    ASSERT_TRUE(HintShows("left hint"));
    RestOn(button);
    ASSERT_TRUE(HintShows("other form"));
    EXPECT_EQ(Hint()->Owner(), other);
    other->Free();
    RestOn(Right);
    EXPECT_TRUE(HintShows("right hint"));
}

// A control with a hint for each half, as a grid has one for each cell.
class THalvesControl : public TPanel {
public:
    explicit THalvesControl(TComponent* AOwner) : TPanel(AOwner) {}
    // Every position the control was asked about; its size shows when the answer was kept and when
    // it was asked again.
    std::vector<TPoint> Asked;
    // Area tells the caller how far the answer holds. As long as the pointer stays inside it, the
    // control is not asked again.
    String HintAt(const TPoint& Client, TRect& Area) override {
        Asked.push_back(Client);
        const bool left = Client.X < Width() / 2;
        // The right half is given as an area too although it has no hint, so that its empty answer
        // holds for all of it.
        Area = left ? Rect(0, 0, Width() / 2, Height()) : Rect(Width() / 2, 0, Width(), Height());
        return left ? "left half" : String();
    }
};

TEST_F(ControlHintTest, APartOfAControlKeepsItsHintWhileThePointerStaysInIt) {
    auto* halves = new THalvesControl(Form);
    halves->SetParent(Form);
    // 100 wide, so the halves meet at 50: X = 5, 8 and 20 are left and 70 is right.
    halves->SetBounds(10, 100, 100, 40);
    Backend->MouseMove(Inside(halves, 5, 5));
    Backend->MouseMove(Inside(halves, 20, 30));
    EXPECT_EQ(halves->Asked.size(), 1u) << "asked once for the part";
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(HintShows("left half"));
    // The pointer came in at 5 and moved on to 20; the hint takes the last position, not the
    // first.
    EXPECT_EQ(Hint()->Left(), Inside(halves, 20, 30).X) << "where the pointer rested";
    Backend->MouseMove(Inside(halves, 70, 5));
    EXPECT_FALSE(HintShows()) << "the other half has none";
    EXPECT_EQ(halves->Asked.size(), 2u);

    // A press keeps it away from its part until the pointer has been in another.
    Backend->MouseMove(Inside(halves, 5, 5));
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(HintShows("left half"));
    Backend->Click(Inside(halves, 5, 5));
    Backend->MouseMove(Inside(halves, 8, 8));
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(HintShows());
    // The pointer never leaves the control here: another part of it counts like another control.
    Backend->MouseMove(Inside(halves, 70, 5));
    Backend->MouseMove(Inside(halves, 8, 8));
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(HintShows("left half"));
}

TEST_F(ControlHintTest, ShowHintFollowsTheParentUntilItIsSet) {
    auto* panel = new TPanel(Form);
    panel->SetParent(Form);
    // Owned by the form but placed on the panel: ShowHint follows the parent, not the owner.
    auto* child = new TSpeedButton(Form);
    child->SetParent(panel);
    child->SetHint("child");
    EXPECT_TRUE(child->ParentShowHint());
    EXPECT_FALSE(child->ShowHint());
    panel->SetShowHint(true);
    EXPECT_TRUE(child->ShowHint()) << "the parent's";
    EXPECT_FALSE(panel->ParentShowHint());
    // To stop following does not change the value: the child keeps the true it had from the panel,
    // and the panel's later change passes it by.
    child->SetParentShowHint(false);
    EXPECT_TRUE(child->ShowHint()) << "keeps what it followed";
    panel->SetShowHint(false);
    EXPECT_TRUE(child->ShowHint());
    child->SetShowHint(false);
    // Following again gives up the child's own false for the panel's value.
    child->SetParentShowHint(true);
    panel->SetShowHint(true);
    EXPECT_TRUE(child->ShowHint());
    child->SetShowHint(false);
    EXPECT_FALSE(child->ParentShowHint()) << "setting ShowHint stops following";
    EXPECT_FALSE(child->ShowHint());
}

TEST_F(ControlHintTest, HintAndShowHintStreamAsPublishedProperties) {
    using TComponentPtr = std::unique_ptr<TComponent, TFreeDeleter>;
    // Made without an owner, so the smart pointer is the only one to free it.
    TComponentPtr button(TSpeedButton::StaticClass()->Create(nullptr));
    const String plain = WriteComponentText(button.get());
    // Searching for "Hint" covers Hint, ShowHint and ParentShowHint at once: at their defaults
    // none of them is written.
    EXPECT_EQ(plain.find("Hint"), String::npos) << plain;

    auto* b = static_cast<TSpeedButton*>(button.get());
    b->SetHint("翌年 (Ctrl++)");
    b->SetShowHint(true);
    const String text = WriteComponentText(button.get());
    EXPECT_NE(text.find("ShowHint = True"), String::npos) << text;
    TComponentPtr again(ReadComponentText(text, nullptr));
    auto* read = static_cast<TSpeedButton*>(again.get());
    EXPECT_EQ(read->Hint(), "翌年 (Ctrl++)");
    EXPECT_TRUE(read->ShowHint());
    // Reading sets ShowHint like any caller, and that ends the following.
    EXPECT_FALSE(read->ParentShowHint());
}

} // namespace
