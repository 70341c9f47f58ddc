// A cell's hint on the headless backend: it waits for the hint delay while the pointer rests on
// the cell, shows below the pointer inside the work area without taking the focus or the
// activation, and goes when the pointer leaves the cell or the window and when the grid hides.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/forms/TMessageHint.h"
#include "platform/ui/grid/TStringGrid.h"
#include "platform/ui/window/WinApi.h"

namespace {

class THintGrid : public TStringGrid {
public:
    explicit THintGrid(TComponent* AOwner) : TStringGrid(AOwner) {}

protected:
    String GetCellHint(int ACol, int ARow) override {
        return ARow == 1 && ACol <= 2 && ACol >= 1 ? "hint " + std::to_string(ACol) : String();
    }
};

class GridCellHintTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        Grid = new THintGrid(Form);
        Grid->SetParent(Form);
        Grid->SetBounds(0, 0, 380, 200);
        Form->Show();
        Pump();
        Grid->SetFocus();
    }
    TPoint CellPoint(int ACol, int ARow) const {
        const TRect r = Grid->CellRect(ACol, ARow);
        return Grid->ClientToScreen({r.Left + 5, r.Top + 5});
    }
    // The application's hint window, once it made one.
    static TMessageHint* Hint() { return Application->Hints().Window(); }
    bool HintShows(const String& Text) const {
        TMessageHint* hint = Hint();
        return hint && hint->Visible() && hint->Caption() == Text;
    }
    bool HintShows() const { return Hint() && Hint()->Visible(); }

    TForm* Form = nullptr;
    THintGrid* Grid = nullptr;
};

TEST_F(GridCellHintTest, ShowsAfterTheDelayWithoutTakingTheFocusOrTheActivation) {
    Backend->MouseMove(CellPoint(1, 1));
    Backend->AdvanceTime(HintPause - 1);
    EXPECT_FALSE(HintShows());
    Backend->AdvanceTime(1);
    ASSERT_TRUE(HintShows("hint 1"));
    EXPECT_TRUE(Grid->Focused());
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
    EXPECT_TRUE(Hint()->WindowParams().ExStyle & WS_EX_NOACTIVATE);
    const TRect bounds = Hint()->BoundsRect();
    EXPECT_EQ(bounds.Left, CellPoint(1, 1).X);
    EXPECT_GT(bounds.Top, CellPoint(1, 1).Y) << "below the pointer";

    // Within the cell it stays; on another cell with a hint, that one waits its own delay.
    Backend->MouseMove({CellPoint(1, 1).X + 3, CellPoint(1, 1).Y + 2});
    EXPECT_TRUE(HintShows("hint 1"));
    Backend->MouseMove(CellPoint(2, 1));
    EXPECT_FALSE(HintShows());
    Backend->AdvanceTime(HintPause);
    EXPECT_TRUE(HintShows("hint 2"));
    Backend->MouseMove(CellPoint(3, 1));
    EXPECT_FALSE(HintShows()) << "a cell without a hint";
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(HintShows());
}

TEST_F(GridCellHintTest, GoesWhenThePointerLeavesTheWindowAtAPressAndWhenTheGridHides) {
    const std::function<void()> ends[] = {
        [&] {
            Backend->MouseMove({50, 50});
        }, // off every window of the application
        [&] { Backend->Click(CellPoint(1, 1)); },
        [&] { Form->Hide(); },
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(&end - ends);
        Form->Show();
        Backend->MouseMove(CellPoint(3, 3));
        Backend->MouseMove(CellPoint(1, 1));
        Backend->AdvanceTime(HintPause);
        ASSERT_TRUE(HintShows("hint 1"));
        end();
        EXPECT_FALSE(HintShows());
        Backend->AdvanceTime(HintPause);
        EXPECT_FALSE(HintShows()) << "nothing waits to come back";
    }
    // Leaving before the delay: nothing shows.
    Form->Show();
    Backend->MouseMove(CellPoint(1, 1));
    Backend->MouseMove({50, 50});
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(HintShows());
}

TEST_F(GridCellHintTest, StaysInsideTheWorkArea) {
    // The work area ends at 1040: a form at its bottom right corner.
    Form->SetBounds(1920 - 400, 1040 - 230, 400, 230);
    Pump();
    const TPoint at = CellPoint(2, 1);
    Backend->MouseMove(at);
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(HintShows("hint 2"));
    const TRect bounds = Hint()->BoundsRect();
    EXPECT_LE(bounds.Right, 1920);
    EXPECT_LE(bounds.Bottom, 1040);
    Form->SetBounds(1920 - 170, 1040 - 60, 400, 230);
    Pump();
    Backend->MouseMove({0, 0});
    Backend->MouseMove(CellPoint(2, 1));
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(HintShows("hint 2"));
    const TRect flipped = Hint()->BoundsRect();
    EXPECT_LE(flipped.Right, 1920);
    EXPECT_LE(flipped.Bottom, CellPoint(2, 1).Y)
        << "above the pointer where there is no room below";
}

} // namespace
