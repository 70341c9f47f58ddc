// The rectangle routines the popup's close decision rests on, and the wheel's way to a window.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TCustomControl.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

TEST(RectRoutines, EdgesEmptinessAndMoves) {
    const TRect r = Rect(10, 20, 30, 40);
    struct TCase {
        TPoint P;
        bool Inside;
    };
    // Left and top edges are inside, right and bottom edges outside.
    const TCase points[] = {
        {{10, 20}, true}, {{29, 39}, true},  {{30, 25}, false}, {{15, 40}, false},
        {{9, 25}, false}, {{15, 19}, false}, {{30, 40}, false}, {{20, 30}, true},
    };
    for (const TCase& c : points)
        EXPECT_EQ(PtInRect(r, c.P), c.Inside) << c.P.X << "," << c.P.Y;

    struct TEmptyCase {
        TRect R;
        bool Empty;
    };
    // A rectangle is empty as soon as one side has no positive length: (9, 5, 5, 9) is 4 high but
    // -4 wide. The sign of the coordinates themselves does not matter, as the last row shows.
    const TEmptyCase rects[] = {
        {Rect(0, 0, 0, 0), true},      {Rect(5, 5, 5, 9), true}, {Rect(5, 5, 9, 5), true},
        {Rect(9, 5, 5, 9), true},      {Rect(5, 9, 9, 5), true}, {Rect(5, 5, 6, 6), false},
        {Rect(-9, -9, -8, -8), false},
    };
    for (const TEmptyCase& c : rects) {
        EXPECT_EQ(IsRectEmpty(c.R), c.Empty)
            << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
        // An empty rectangle does not even contain its own top left corner, though that edge
        // counts as inside otherwise. For the rows that are not empty the condition holds by
        // itself.
        EXPECT_FALSE(PtInRect(c.R, c.R.TopLeft()) && c.Empty);
    }

    TRect x;
    SetRect(x, 30, 40, 10, 20); // kept as given, not reordered
    EXPECT_EQ(x, Rect(30, 40, 10, 20));
    EXPECT_TRUE(IsRectEmpty(x));
    // Both corners move by the same amount, 30 - 5 = 25 and 10 - 5 = 5 across, 40 + 7 = 47 and 20
    // + 7 = 27 down, so the reversed order of the sides survives the move.
    OffsetRect(x, -5, 7);
    EXPECT_EQ(x, Rect(25, 47, 5, 27));
    SetRectEmpty(x);
    EXPECT_EQ(x, TRect{});
}

// A control that takes the focus and keeps what reaches it of the wheel.
class TWheelBox : public TCustomControl {
public:
    explicit TWheelBox(TComponent* AOwner) : TCustomControl(AOwner) { SetTabStop(true); }
    struct TTurn {
        int Delta;
        WPARAM Keys;
        TPoint Pos;
        friend bool operator==(const TTurn&, const TTurn&) = default;
    };
    std::vector<TTurn> Turns;
    // Chooses whether this box ends the wheel message or lets it go on to the inherited handling.
    bool Handles = false;

    void Dispatch(TMessage& Message) override {
        static constexpr TMessageHandler<TWheelBox> handlers[] = {
            {WM_MOUSEWHEEL, &TWheelBox::WMMouseWheel},
        };
        if (!DispatchByTable(*this, handlers, Message))
            TCustomControl::Dispatch(Message);
    }
    // The turn is recorded before the choice, so a message passed on is counted too. Passing on
    // calls the base class's Dispatch directly: this class's own would find the handler in the
    // table again and never end.
    void WMMouseWheel(TMessage& Message) {
        const TWMMouseWheel wheel(Message);
        Turns.push_back({wheel.WheelDelta(), wheel.Keys(), wheel.Pos()});
        if (Handles)
            Message.Result = 1;
        else
            TCustomControl::Dispatch(Message);
    }
};

class WheelTest : public UiTest {};

TEST_F(WheelTest, TheFocusedWindowTurnsFirstAndWhatItLeavesGoesToItsParent) {
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 300, 200);
    auto* outer = new TWheelBox(form);
    outer->SetBounds(10, 10, 200, 100);
    outer->SetParent(form);
    auto* inner = new TWheelBox(form);
    inner->SetBounds(5, 5, 50, 20);
    inner->SetParent(outer);
    form->Show();
    inner->SetFocus();
    Pump();
    const TPoint at = inner->ClientToScreen({3, 4});
    Backend->Wheel(at, -240, {ssCtrl});
    // The position is the same for both boxes because it stays in screen coordinates on its way
    // up, though the two have different client origins.
    const TWheelBox::TTurn turn{-240, MK_CONTROL, at};
    EXPECT_EQ(inner->Turns, std::vector<TWheelBox::TTurn>{turn}) << "position in screen pixels";
    EXPECT_EQ(outer->Turns, std::vector<TWheelBox::TTurn>{turn}) << "not handled: passed up";

    inner->Handles = true;
    Backend->Wheel(at, 120);
    EXPECT_EQ(inner->Turns.size(), 2u);
    EXPECT_EQ(outer->Turns.size(), 1u) << "handled where it arrived";
}

class PostTest : public UiTest {};

TEST_F(PostTest, AMessageForAWindowThatIsGoneIsDroppedNotDeliveredElsewhere) {
    auto* gone = new TForm(Application);
    gone->Show();
    const HWND handle = gone->Handle();
    // Posting only queues the message. The form is freed before Pump runs, so the queue then holds
    // a message for a handle without a window.
    ASSERT_TRUE(PostMessageW(handle, WM_CLOSE, 0, 0));
    gone->Free();
    auto* next = new TForm(Application);
    next->Show();
    std::vector<std::string> log;
    TMessageSpy spy(next, "next", log);
    // Were the handle given out again, the queued WM_CLOSE would reach the new form and close it.
    EXPECT_NE(next->Handle(), handle) << "handles are not used again";
    Pump();
    EXPECT_TRUE(next->Visible());
    EXPECT_EQ(std::count(log.begin(), log.end(), "next WM_CLOSE"), 0);
    // Once the window is gone, posting to its handle reports failure at once.
    EXPECT_FALSE(PostMessageW(handle, WM_CLOSE, 0, 0));
}

} // namespace
