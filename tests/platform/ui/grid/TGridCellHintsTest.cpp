// The cell hints on their own, over a plain control: which cell's hint is asked for and when,
// and when the hint waits, shows and goes.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TPanel.h"
#include "platform/ui/forms/TMessageHint.h"
#include "platform/ui/grid/TGridCellHints.h"

#include <memory>

namespace {

class GridCellHintsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        Control = new TPanel(Form);
        Control->SetParent(Form);
        Control->SetBounds(0, 0, 300, 200);
        Form->Show();
        Pump();
        Hints = std::make_unique<TGridCellHints>(*Control);
    }
    // Tracks the pointer at P over Cell, with a hint on every cell of row 1.
    void Track(TGridCoord Cell, TPoint P = {10, 10}) {
        Hints->Track(Cell, P, [this](const TGridCoord& C) {
            Asked.push_back(C);
            return C.Y == 1 ? "hint " + std::to_string(C.X) : String();
        });
    }
    bool Shows(const String& Text) const {
        const TMessageHint* window = Hints->Window();
        return window && window->Visible() && window->Caption() == Text;
    }
    bool ShowsAny() const { return Hints->Window() && Hints->Window()->Visible(); }

    TForm* Form = nullptr;
    TPanel* Control = nullptr;
    std::unique_ptr<TGridCellHints> Hints;
    std::vector<TGridCoord> Asked;
};

TEST_F(GridCellHintsTest, AsksOncePerCellAndShowsAfterThePause) {
    Track({-1, -1});
    Track({2, 2});
    EXPECT_EQ(Asked, (std::vector<TGridCoord>{{2, 2}})) << "no cell: nothing asked";
    EXPECT_EQ(Hints->Window(), nullptr) << "no window before the first hint";

    Track({1, 1}, {20, 30});
    Track({1, 1}, {25, 31});
    EXPECT_EQ(Asked.size(), 2u) << "within the cell it is not asked again";
    Backend->AdvanceTime(HintPause - 1);
    EXPECT_FALSE(ShowsAny());
    Backend->AdvanceTime(1);
    ASSERT_TRUE(Shows("hint 1"));
    EXPECT_EQ(Hints->Window()->Owner(), Control);
    EXPECT_EQ(Hints->Window()->Left(), Control->ClientToScreen({20, 30}).X)
        << "where the pointer reached the cell";

    Track({3, 1});
    EXPECT_FALSE(ShowsAny()) << "another cell waits its own pause";
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(Shows("hint 3"));
    Track({-1, -1});
    EXPECT_FALSE(ShowsAny());
}

TEST_F(GridCellHintsTest, APressHidesTheHintUntilAnotherCell) {
    Track({1, 1});
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(Shows("hint 1"));
    Hints->Pressed({1, 1});
    EXPECT_FALSE(ShowsAny());
    Track({1, 1});
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(ShowsAny()) << "the pressed cell does not show it again";
    Track({2, 1});
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(Shows("hint 2"));

    // Cancelled (the pointer left the control): the same cell shows it again.
    Hints->Cancel();
    EXPECT_FALSE(ShowsAny());
    Track({2, 1});
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(Shows("hint 2"));
}

} // namespace
