// The popup calendar form and its month grid on the headless backend: creation from the layout,
// placement in the work area, the close kinds of every way of closing, the activation steps, the
// colours of the days and the month and year buttons.

#include "tests/components/MarkedIfToday.h"
#include "tests/platform/ui/DesktopPalettes.h"
#include "tests/platform/ui/UiTestFixture.h"

#include "components/wzCalendarFormUnit.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/access/TCalendarAccessible.h"
#include "platform/ui/access/TSpeedButtonAccessible.h"
#include "platform/ui/forms/TMessageHint.h"
#include "platform/ui/graphics/TColor.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The popup's owner: a form that writes down each OnClose with the close kind and the date.
class TOwnerForm : public TForm {
public:
    explicit TOwnerForm(TComponent* AOwner) : TForm(AOwner) {}
    // One entry for each OnClose, the close kind and then the grid's date, as in "13 2019/01/20".
    // Tests compare whole lists, so order and repeats count.
    std::vector<std::string> Closes;
    void CalFormClose(TObject* Sender, TCloseAction& Action) {
        auto* form = static_cast<TwzCalendarForm*>(Sender);
        EXPECT_EQ(Action, caHide);
        Closes.push_back(std::to_string(form->KindOfClose()) + " " +
                         FormatDateTime("yyyy/mm/dd", form->Calendar->CalendarDate()));
    }
};

// Application owns the owner form and the owner form owns the popup, so freeing Owner frees Cal as
// well. The popup is created hidden, and each test opens it when it needs it.
class CalendarFormTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Owner = new TOwnerForm(Application);
        Owner->SetBounds(100, 100, 400, 300);
        Cal = static_cast<TwzCalendarForm*>(TwzCalendarForm::StaticClass()->Create(Owner));
        Cal->OnClose = TCloseEvent(Owner, &TOwnerForm::CalFormClose);
        Owner->Show();
        // The messages of showing and focusing are handled here, before the test body. One effect
        // stays on the popup: its close kind is already 27.
        Pump();
        Owner->SetFocus();
        Pump();
    }
    // Opens the popup on 4 January 2019 below the owner's client point (10, 50).
    void Open(TDateTime Date = EncodeDate(2019, 1, 4)) {
        Cal->ShowPopUp(Owner, 10, 50, 20);
        Cal->Calendar->SetCalendarDate(Date);
        Pump();
        // Cleared last, so that a test sees only the closes that follow the opening.
        Owner->Closes.clear();
    }
    // Row 0 holds the weekday names, so days start at row 1. With weeks from Sunday, January 2019
    // starts in column 2, and (0, 4) is the 20th. The result is in screen coordinates, as the
    // backend's mouse calls take them.
    TPoint DayCenter(int ACol, int ARow) const {
        const TRect r = Cal->Calendar->CellRect(ACol, ARow);
        return Cal->Calendar->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // The font colour each text of the month grid was painted in.
    std::map<std::string, TColorRef> TextColours() {
        // A text painted twice keeps its last colour. Looking up a text that was not painted
        // through operator[] gives 0, which is black, not an error.
        std::map<std::string, TColorRef> colours;
        for (const TPaintOp& op : Backend->Paint(Cal->Handle()))
            if (op.Kind == poText)
                colours[op.Text] = op.Color;
        return colours;
    }

    TOwnerForm* Owner = nullptr;
    TwzCalendarForm* Cal = nullptr;
};

using TLog = std::vector<std::string>;

TEST_F(CalendarFormTest, CreatedHiddenFromItsLayoutWithTheReplacementGrid) {
    EXPECT_FALSE(Cal->Visible());
    EXPECT_EQ(Cal->Owner(), Owner);
    // The cast proves the run-time class: the field alone would accept a plain calendar as well.
    auto* grid = dynamic_cast<TwzCalendarFormCalendar*>(Cal->Calendar);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Name(), "Calendar");
    EXPECT_EQ(grid->Parent(), Cal);
    EXPECT_EQ(Cal->FindComponent("Calendar"), grid);
    EXPECT_EQ(Cal->Color(), clWindow);
    EXPECT_EQ(Cal->ClientWidth(), 219);
    EXPECT_EQ(Cal->ClientHeight(), 237);
    EXPECT_EQ(Cal->Width(), 221) << "the one-pixel border is the form's";
    // The grid is 221 wide in a client area of 219, so it reaches one pixel past it on the left
    // and on the right.
    EXPECT_EQ(grid->BoundsRect(), Rect(-1, 31, 220, 191));
    EXPECT_EQ(grid->Align(), alNone);
    const int lefts[] = {3, 42, 88, 144, 181};
    TSpeedButton* buttons[] = {Cal->btnPrevYear, Cal->btnPrevMonth, Cal->btnToday,
                               Cal->btnNextMonth, Cal->btnNextYear};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons[i]->Left(), lefts[i]) << i;
        EXPECT_EQ(buttons[i]->Top(), 197) << i;
    }
    EXPECT_EQ(Cal->KindOfClose(), 27) << "the application's activation reached it, hidden";
    // This one is created after the activation in SetUp and has received none, so it shows the
    // value a new popup starts with.
    auto* fresh =
        static_cast<TwzCalendarForm*>(TwzCalendarForm::StaticClass()->Create(Application));
    EXPECT_EQ(fresh->KindOfClose(), 0);
    EXPECT_EQ(Cal->PanelFormatDate(), "yyyy年 M月");
    EXPECT_EQ(Cal->Panel->Caption(), FormatDateTime("yyyy年 M月", Date()));
    const auto* window = Backend->Window(Cal->Handle());
    ASSERT_NE(window, nullptr);
    // The whole style is compared, not single bits, so a caption, a sizing border or any other
    // added style would fail.
    EXPECT_EQ(window->Params.Style, WS_POPUP | WS_BORDER);
    EXPECT_TRUE(window->Params.ExStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(window->Params.ClassStyle & CS_DROPSHADOW);
    EXPECT_EQ(window->Params.Owner, Owner->Handle());
}

TEST_F(CalendarFormTest, PlacesItselfInTheWorkAreaOfTheMonitorAtThePoint) {
    // Two monitors side by side; the first one's work area ends at 1040.
    Backend->SetScreens({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)},
                         {Rect(1920, 0, 3200, 1024), Rect(1950, 30, 3200, 1000)}});
    // The popup's size is read from the form, so the limits in the table follow it. A popup of
    // height h at 1040 - h ends exactly on the work area's bottom and still fits.
    const int w = Cal->Width();
    const int h = Cal->Height();
    struct Case {
        const char* What;
        int Left, Top, Height;
        int X, Y;
    };
    // Height is that of the control the popup belongs to. When there is no room below, the popup
    // goes above it, to Top - Height - h. With Top 1000 and Height 900 that would be 100 - h,
    // above the screen, so it is set to the work area's top, 0.
    const Case cases[] = {
        {"fits below", 500, 300, 20, 500, 300},
        {"bottom on the work area's bottom", 500, 1040 - h, 20, 500, 1040 - h},
        {"one pixel more: above", 500, 1041 - h, 20, 500, 1041 - h - 20 - h},
        {"no room above either: inside the work area", 500, 1000, 900, 500, 0},
        {"left of the work area", -30, 300, 20, 0, 300},
        {"right edge on the work area's", 1920 - w, 300, 20, 1920 - w, 300},
        {"past the right edge", 1900, 300, 20, 1920 - w, 300},
        {"second monitor's work area", 1930, 900, 20, 1950, 900 - 20 - h},
        {"outside every monitor: the nearest", 3300, 1100, 20, 3200 - w, 1100 - 20 - h},
    };
    for (const Case& c : cases) {
        Cal->ShowPopUp(c.Left, c.Top, c.Height);
        EXPECT_EQ(Cal->BoundsRect(), Bounds(c.X, c.Y, w, h)) << c.What;
        EXPECT_TRUE(Cal->Visible()) << c.What;
        EXPECT_EQ(Backend->Window(Cal->Handle())->Bounds, Bounds(c.X, c.Y, w, h)) << c.What;
        // Closed after each case, so the next one places a hidden popup and not one that is
        // already open.
        Cal->Close();
    }
    // Without a control there is no point to convert, and the popup is not shown.
    Cal->ShowPopUp(nullptr, 0, 0, 20);
    EXPECT_FALSE(Cal->Visible());
    // The control form converts from the control's client area.
    Cal->ShowPopUp(Owner, 10, 50, 20);
    const TPoint p = Owner->ClientToScreen({10, 50});
    EXPECT_EQ(Cal->Left(), p.X);
    EXPECT_EQ(Cal->Top(), p.Y);
}

TEST_F(CalendarFormTest, ShowingGivesTheGridTheFocusAndKeepsTheOwnersFrameActive) {
    TLog log;
    TMessageSpy ownerSpy(Owner, "owner", log);
    TMessageSpy popupSpy(Cal, "popup", log);
    Cal->ShowPopUp(Owner, 10, 50, 20);
    // Focus and active window are checked before the queue is pumped, so they have to be set by
    // ShowPopUp itself.
    EXPECT_TRUE(Cal->Calendar->Focused());
    EXPECT_EQ(GetActiveWindow(), Cal->Handle());
    Pump();
    // Gives the index of an entry's first occurrence, or the log's size when it is missing. The
    // check that CM_ACTIVATE is there comes first; after it, a missing entry fails the order
    // checks, since the size is never less than a found index.
    const auto at = [&](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    };
    ASSERT_LT(at("popup CM_ACTIVATE"), static_cast<long>(log.size()));
    EXPECT_LT(at("popup CM_SHOWINGCHANGED"), at("popup CM_ACTIVATE"));
    EXPECT_LT(at("owner WM_NCACTIVATE 0"), at("popup CM_ACTIVATE"));
    // The owner's frame is first drawn inactive, as its window loses the activation. The message
    // that draws it active again is posted, so it has to come after that and be the last entry.
    EXPECT_EQ(log.back(), "owner WM_NCACTIVATE 1") << "posted after the activation";
    // Shown again while visible: moved and brought to the front.
    Cal->ShowPopUp(300, 300, 20);
    EXPECT_EQ(Cal->Left(), 300);
    // The last window in the backend's order is the one in front.
    EXPECT_EQ(Backend->ZOrder().back(), Cal->Handle());
}

TEST_F(CalendarFormTest, EveryWayOfClosingRecordsItsKind) {
    struct Case {
        const char* What;
        std::function<void()> Act;
        TLog Closes;
    };
    // A kind of 13 is a pick and 27 a dismissal. Each way here gives two entries: the first has
    // the kind of the act itself, the second is 27 with the same date.
    const Case cases[] = {
        {"a click on the 20th",
         [&] { Backend->Click(DayCenter(0, 4)); },
         {"13 2019/01/20", "27 2019/01/20"}},
        {"Enter", [&] { Backend->PressKey(VK_RETURN); }, {"13 2019/01/04", "27 2019/01/04"}},
        {"Escape", [&] { Backend->PressKey(VK_ESCAPE); }, {"27 2019/01/04", "27 2019/01/04"}},
        {"arrows, then Enter",
         [&] {
             // From the 4th, Right goes to the 5th, Down to the 12th and Ctrl+Left to the 11th.
             // The popup must still be open then, as arrows do not pick.
             Backend->PressKey(VK_RIGHT);
             Backend->PressKey(VK_DOWN);
             Backend->PressKey(VK_LEFT, {ssCtrl});
             EXPECT_TRUE(Cal->Visible());
             Backend->PressKey(VK_RETURN);
         },
         {"13 2019/01/11", "27 2019/01/11"}},
        {"End picks the row's last day",
         [&] { Backend->PressKey(VK_END); },
         {"13 2019/01/05", "27 2019/01/05"}},
        {"Page Down aims at a cell without a day: today's cell",
         [&] { Backend->PressKey(VK_NEXT); },
         {"13 2019/01/04", "27 2019/01/04"}},
        {"Right, then Alt+F4: a dismissal",
         [&] {
             Backend->PressKey(VK_RIGHT);
             Backend->PressKey(VK_F4, {ssAlt});
         },
         {"27 2019/01/05", "27 2019/01/05"}},
        {"a click on a cell without a day",
         [&] { Backend->Click(DayCenter(0, 1)); },
         {"13 2019/01/04", "27 2019/01/04"}},
    };
    for (const Case& c : cases) {
        Open();
        c.Act();
        Pump();
        EXPECT_EQ(Owner->Closes, c.Closes) << c.What;
        EXPECT_FALSE(Cal->Visible()) << c.What;
        EXPECT_EQ(GetActiveWindow(), Owner->Handle()) << c.What;
    }
    // A press in the header row picks nothing.
    Open();
    // Row 0 is the row of weekday names. The popup stays open and no close is recorded.
    Backend->Click(DayCenter(3, 0));
    EXPECT_TRUE(Cal->Visible());
    EXPECT_TRUE(Owner->Closes.empty());
}

TEST_F(CalendarFormTest, LosingTheFocusClosesUnlessTheCursorIsInTheExceptRectangle) {
    // Right of the popup, which opens at the owner's client point (10, 50).
    ASSERT_TRUE(Cal->SetExceptRect(Owner, Rect(300, 10, 320, 30)));
    const TPoint topLeft = Owner->ClientToScreen({300, 10});
    struct Case {
        const char* What;
        TPoint At;
        bool StaysOpen;
    };
    // The rectangle holds its left and top edges but not its right and bottom ones: an offset of 0
    // is inside, one of 20 is outside.
    const Case cases[] = {
        {"inside", {topLeft.X + 5, topLeft.Y + 5}, true},
        {"on the left and top edges", topLeft, true},
        {"on the right edge", {topLeft.X + 20, topLeft.Y + 5}, false},
        {"on the bottom edge", {topLeft.X + 5, topLeft.Y + 20}, false},
        {"outside", {topLeft.X + 50, topLeft.Y + 50}, false},
    };
    for (const Case& c : cases) {
        Open();
        Backend->MouseDown(c.At);
        Backend->MouseUp(c.At);
        Pump();
        EXPECT_EQ(Cal->Visible(), c.StaysOpen) << c.What;
        // The kind is written as 27 even when the cursor's place keeps the popup open. An open
        // popup can therefore already carry a close kind.
        EXPECT_EQ(Cal->KindOfClose(), 27) << c.What;
        EXPECT_EQ(Owner->Closes.size(), c.StaysOpen ? 0u : 1u) << c.What;
        // Where the popup stayed open it is closed here, so that every case starts from a new
        // opening.
        Cal->Close();
    }
    // An empty rectangle keeps nothing open; a nil control leaves the rectangle as it was.
    EXPECT_FALSE(Cal->SetExceptRect(nullptr, Rect(0, 0, 0, 0)));
    Open();
    Backend->Click({topLeft.X + 5, topLeft.Y + 5});
    EXPECT_TRUE(Cal->Visible());
    Cal->Close();
    // With a control the empty rectangle does replace the old one, and the same click now closes
    // the popup.
    ASSERT_TRUE(Cal->SetExceptRect(Owner, 0, 0, 0, 0));
    Open();
    Backend->Click({topLeft.X + 5, topLeft.Y + 5});
    EXPECT_FALSE(Cal->Visible());
}

TEST_F(CalendarFormTest, TheApplicationsActivationClosesAVisiblePopupOnly) {
    TLog log;
    TMessageSpy ownerSpy(Owner, "owner", log);
    Open();
    // Opening the popup also sends frame messages to the owner, so the log starts again here.
    log.clear();
    Backend->SetNativeFocus(0); // another program takes the activation
    Pump();
    EXPECT_FALSE(Cal->Visible());
    EXPECT_EQ(Owner->Closes, TLog{"27 2019/01/04"});
    EXPECT_NE(std::find(log.begin(), log.end(), "owner WM_NCACTIVATE 0"), log.end());
    EXPECT_EQ(log.back(), "owner WM_NCACTIVATE 0") << "the posted frame state follows the app's";
    // Hidden: the close kind is written, nothing else happens.
    Owner->Closes.clear();
    log.clear();
    // The message goes straight to the hidden popup. Neither an OnClose nor a frame message to the
    // owner may come of it.
    Cal->Perform(WM_ACTIVATEAPP, 1, 0);
    Pump();
    EXPECT_EQ(Cal->KindOfClose(), 27);
    EXPECT_TRUE(Owner->Closes.empty());
    EXPECT_TRUE(log.empty());
}

// Watches a popup that outlives the test's owner form.
class TCloseWatch : public TObject {
public:
    // It is a plain object on the test's stack, outside the component tree, so its count can still
    // be read after the owner form has been freed.
    int Closes = 0;
    void Closed(TObject*, TCloseAction&) { ++Closes; }
};

TEST_F(CalendarFormTest, AnOpenPopupDestroyedWithItsOwnerRaisesNoClose) {
    // The owner's later components go before the popup: an OnClose then could reach them.
    Open();
    TCloseWatch watch;
    // The handler is moved off the owner form, whose own list of closes would be gone by the time
    // it is checked.
    Cal->OnClose = TCloseEvent(&watch, &TCloseWatch::Closed);
    // This frees the popup too. Owner and Cal point at nothing from here on, so nothing after this
    // line may use them.
    Owner->Free();
    EXPECT_EQ(watch.Closes, 0);
}

TEST_F(CalendarFormTest, PaintsWeekendsAndHolidaysForEveryStartOfWeek) {
    // May 2019: 3 (Fri), 4 (Sat), 5 (Sun) are holidays, 6 (Mon) is the substitute holiday.
    const TColorRef red = ColorToRGB(clRed);
    // A TColorRef has blue in the high byte and red in the low one: here blue C8, green 66, red
    // 15. In the same way 0x0000C0 is a pure, darker red.
    const TColorRef blue = 0xC86615;
    const TColorRef text = ColorToRGB(clWindowText);
    Open(EncodeDate(2019, 5, 7));
    // The week starts on Sunday, Monday and Saturday in turn, which moves each weekday to another
    // column. The colours must follow the date and not the column.
    for (int start : {0, 1, 6}) {
        Cal->Calendar->SetStartOfWeek(start);
        auto colours = TextColours();
        EXPECT_EQ(colours["日"], red) << start;
        EXPECT_EQ(colours["土"], blue) << start;
        EXPECT_EQ(colours["月"], text) << start;
        EXPECT_EQ(colours["3"], red) << start;
        EXPECT_EQ(colours["4"], red) << start << ": a Saturday holiday is red";
        EXPECT_EQ(colours["6"], red) << start;
        EXPECT_EQ(colours["11"], blue) << start;
        EXPECT_EQ(colours["12"], red) << start;
        EXPECT_EQ(colours["8"], text) << start;
        EXPECT_EQ(colours["7"], text) << start << ": selected weekday";
        Cal->Calendar->SetDay(11);
        EXPECT_EQ(TextColours()["11"], blue) << start << ": selected Saturday keeps its colour";
        Cal->Calendar->SetDay(12);
        EXPECT_EQ(TextColours()["12"], 0x0000C0u) << start << ": selected Sunday, a deeper red";
        // Back to a weekday for the next round, which checks the 11th and the 12th as days that
        // are not selected.
        Cal->Calendar->SetDay(7);
    }
}

// The contrast ratio of two colours, from their relative luminance.
double contrast(TColorRef A, TColorRef B) {
    auto luminance = [](TColorRef c) {
        // Turns a byte of the colour into linear light, from 0 to 1, before the three are
        // weighted. Red is the low byte, so it comes first.
        auto channel = [](unsigned v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
               0.0722 * channel((c >> 16) & 0xFF);
    };
    const double a = luminance(A), b = luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(CalendarFormTest, TheSelectedDayReadsAtLeastFourAndAHalfToOneFramedByTheHighlight) {
    // May 2019: 4 is a Saturday holiday, 11 a Saturday, 12 a Sunday, 6 the substitute holiday.
    Open(EncodeDate(2019, 5, 7));
    for (int day : {7, 11, 12, 6, 4}) {
        SCOPED_TRACE(day);
        // Each change of day needs a new painting, so the operations are fetched again after it
        // and the iterators below belong to this round only.
        Cal->Calendar->SetDay(day);
        const std::vector<TPaintOp>& ops = Backend->Paint(Cal->Handle());
        const auto text = std::find_if(ops.begin(), ops.end(), [&](const TPaintOp& op) {
            return op.Kind == poText && op.Text == IntToStr(day);
        });
        ASSERT_NE(text, ops.end());
        // What lies under the text: the last fill before it that holds the text's centre.
        const TPoint centre{(text->Rect.Left + text->Rect.Right) / 2,
                            (text->Rect.Top + text->Rect.Bottom) / 2};
        // A reverse iterator made from text starts at the operation just before it, so the search
        // runs back through what was painted earlier and stops at the nearest fill.
        const auto under =
            std::find_if(std::make_reverse_iterator(text), ops.rend(), [&](const TPaintOp& op) {
                return op.Kind == poFillRect && PtInRect(op.Rect, centre);
            });
        ASSERT_NE(under, ops.rend());
        EXPECT_GE(contrast(text->Color, under->Color), 4.5)
            << std::hex << text->Color << " on " << under->Color;
        // The frame: the highlight all round it, two pixels wide.
        const TRect& r = under->Rect;
        // The frame is expected as one larger fill with the cell's own fill painted over it, which
        // leaves a border two pixels wide. The larger rectangle is therefore the inner one widened
        // by 2 on each side.
        const TRect framed{r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2};
        EXPECT_TRUE(std::any_of(ops.begin(), text, [&](const TPaintOp& op) {
            return op.Kind == poFillRect && op.Color == ColorToRGB(clHighlight) &&
                   op.Rect == framed;
        }));
        // Nothing covers the frame afterwards, as a focus frame in the highlight's text colour
        // would: white on the white window, no frame left to see.
        EXPECT_TRUE(Cal->Calendar->Focused());
        // Only later fills in another colour are looked at. One that overlaps the framed area is
        // allowed if the overlap stays inside the inner rectangle; anything that touches the
        // border fails.
        EXPECT_FALSE(std::any_of(text, ops.end(), [&](const TPaintOp& op) {
            TRect common;
            return op.Kind == poFillRect && op.Color != ColorToRGB(clHighlight) &&
                   IntersectRect(common, op.Rect, framed) &&
                   !(common.Left >= r.Left && common.Right <= r.Right && common.Top >= r.Top &&
                     common.Bottom <= r.Bottom);
        }));
    }
}

TEST_F(CalendarFormTest, ButtonsMoveTheMonthAndTheCaptionFollows) {
    struct Case {
        TDateTime From;
        TSpeedButton* TwzCalendarForm::*Button;
        TDateTime To;
        const char* Caption;
    };
    // A day the target month lacks becomes that month's last: 31 March goes to 28 February, or to
    // the 29th in 2020. The year buttons do the same with 29 February.
    const Case cases[] = {
        {EncodeDate(2019, 3, 31), &TwzCalendarForm::btnPrevMonth, EncodeDate(2019, 2, 28),
         "2019年 2月"},
        {EncodeDate(2020, 3, 31), &TwzCalendarForm::btnPrevMonth, EncodeDate(2020, 2, 29),
         "2020年 2月"},
        {EncodeDate(2019, 12, 4), &TwzCalendarForm::btnNextMonth, EncodeDate(2020, 1, 4),
         "2020年 1月"},
        {EncodeDate(2020, 2, 29), &TwzCalendarForm::btnPrevYear, EncodeDate(2019, 2, 28),
         "2019年 2月"},
        {EncodeDate(2020, 2, 29), &TwzCalendarForm::btnNextYear, EncodeDate(2021, 2, 28),
         "2021年 2月"},
        {EncodeDate(2019, 1, 4), &TwzCalendarForm::btnNextMonth, EncodeDate(2019, 2, 4),
         "2019年 2月"},
    };
    for (const Case& c : cases) {
        Open(c.From);
        // The table names the button as a pointer to a member, which is resolved on the test's
        // popup here.
        TSpeedButton* button = Cal->*c.Button;
        Backend->Click(button->ClientToScreen({button->Width() / 2, button->Height() / 2}));
        EXPECT_EQ(Cal->Calendar->CalendarDate(), c.To) << c.Caption;
        EXPECT_EQ(Cal->Panel->Caption(), c.Caption);
        EXPECT_TRUE(Cal->Visible()) << "a button takes no focus";
        EXPECT_TRUE(Cal->Calendar->Focused());
    }
    // The time is taken before the click, so the new date can only be equal or later. A date
    // without its time of day would be earlier than this, except at midnight.
    const TDateTime before = Now();
    // The handler is called directly with the button as the sender, which tells it which of the
    // moves to make.
    Cal->btnMoveYearMonthClick(Cal->btnToday);
    EXPECT_GE(Cal->Calendar->CalendarDate(), before) << "today with its time of day";
    EXPECT_EQ(Cal->Panel->Caption(), FormatDateTime("yyyy年 M月", Now()));
    // A new caption format shows at the next change only.
    Cal->SetPanelFormatDate("yyyy/mm");
    EXPECT_EQ(Cal->Panel->Caption(), FormatDateTime("yyyy年 M月", Now()));
    Cal->Calendar->SetCalendarDate(EncodeDate(2019, 12, 1));
    EXPECT_EQ(Cal->Panel->Caption(), "2019/12");
}

TEST_F(CalendarFormTest, ArrowsCrossWeeksMonthsAndYearsAndTheNextClickPicks) {
    struct Case {
        TDateTime From;
        int Key;
        TShiftState Shift;
        TDateTime To;
        const char* Caption;
    };
    // Left and Right move by one day, Up and Down by seven: 5 March up is 26 February. Ctrl and
    // Shift change nothing. At the ends of the range the date stays: 6 January of year 1 has no
    // day a week earlier, and 28 December 9999 none a week later.
    const Case cases[] = {
        {EncodeDate(2019, 1, 1), VK_LEFT, {}, EncodeDate(2018, 12, 31), "2018年 12月"},
        {EncodeDate(2019, 1, 31), VK_RIGHT, {}, EncodeDate(2019, 2, 1), "2019年 2月"},
        {EncodeDate(2019, 3, 3), VK_LEFT, {}, EncodeDate(2019, 3, 2), "2019年 3月"},
        {EncodeDate(2019, 3, 2), VK_RIGHT, {}, EncodeDate(2019, 3, 3), "2019年 3月"},
        {EncodeDate(2019, 3, 5), VK_UP, {}, EncodeDate(2019, 2, 26), "2019年 2月"},
        {EncodeDate(2019, 3, 28), VK_DOWN, {}, EncodeDate(2019, 4, 4), "2019年 4月"},
        {EncodeDate(2020, 2, 28), VK_RIGHT, {}, EncodeDate(2020, 2, 29), "2020年 2月"},
        {EncodeDate(2019, 12, 31), VK_RIGHT, {ssCtrl}, EncodeDate(2020, 1, 1), "2020年 1月"},
        {EncodeDate(2019, 12, 29), VK_DOWN, {ssShift}, EncodeDate(2020, 1, 5), "2020年 1月"},
        {EncodeDate(1, 1, 1), VK_LEFT, {}, EncodeDate(1, 1, 1), "0001年 1月"},
        {EncodeDate(1, 1, 6), VK_UP, {}, EncodeDate(1, 1, 6), "0001年 1月"},
        {EncodeDate(9999, 12, 31), VK_RIGHT, {}, EncodeDate(9999, 12, 31), "9999年 12月"},
        {EncodeDate(9999, 12, 28), VK_DOWN, {}, EncodeDate(9999, 12, 28), "9999年 12月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        Open(c.From);
        Backend->PressKey(c.Key, c.Shift);
        Pump();
        EXPECT_EQ(Cal->Calendar->CalendarDate(), c.To);
        EXPECT_EQ(Cal->Panel->Caption(), c.Caption);
        // The date and the grid's current cell must agree after a move to another month, where the
        // same date sits in a different row or column.
        EXPECT_EQ(Cal->Calendar->CellText(Cal->Calendar->Col(), Cal->Calendar->Row()),
                  IntToStr(Cal->Calendar->Day()))
            << "the current cell follows the date";
        EXPECT_TRUE(Cal->Visible()) << "an arrow only moves";
        EXPECT_TRUE(Owner->Closes.empty());
        // The first click on a day picks it, whatever the arrow did.
        Backend->Click(DayCenter(Cal->Calendar->Col(), Cal->Calendar->Row()));
        Pump();
        EXPECT_FALSE(Cal->Visible());
        ASSERT_FALSE(Owner->Closes.empty());
        // Only the first entry is compared, as a pick is followed by a second close of kind 27.
        EXPECT_EQ(Owner->Closes.front(), "13 " + FormatDateTime("yyyy/mm/dd", c.To));
    }
    // Enter after an arrow into the next month picks the day reached.
    Open(EncodeDate(2019, 1, 31));
    Backend->PressKey(VK_RIGHT);
    Backend->PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(Owner->Closes, (TLog{"13 2019/02/01", "27 2019/02/01"}));
}

TEST_F(CalendarFormTest, TheMonthAndYearKeysTurnWithoutPicking) {
    // All cases start from 4 January 2019. Minus and plus turn the month, with Ctrl the year, on
    // the main keys and the number pad alike. With Alt the key does nothing, so that date is
    // expected back.
    const struct {
        int Key;
        TShiftState Shift;
        TDateTime To;
    } cases[] = {
        {VK_OEM_MINUS, {}, EncodeDate(2018, 12, 4)},
        {VK_SUBTRACT, {}, EncodeDate(2018, 12, 4)},
        {VK_OEM_PLUS, {}, EncodeDate(2019, 2, 4)},
        {VK_OEM_PLUS, {ssShift}, EncodeDate(2019, 2, 4)}, // + is Shift and = on most keyboards
        {VK_ADD, {}, EncodeDate(2019, 2, 4)},
        {VK_OEM_MINUS, {ssCtrl}, EncodeDate(2018, 1, 4)},
        {VK_ADD, {ssCtrl}, EncodeDate(2020, 1, 4)},
        {VK_OEM_MINUS, {ssAlt}, EncodeDate(2019, 1, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        Open();
        Backend->PressKey(c.Key, c.Shift);
        Pump();
        EXPECT_EQ(Cal->Calendar->CalendarDate(), c.To);
        EXPECT_TRUE(Cal->Visible());
        EXPECT_TRUE(Owner->Closes.empty());
    }
    // T is 今日's, without Ctrl; on the buttons the keys work as in the days.
    Open();
    Backend->PressKey('T', {ssCtrl});
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2019, 1, 4));
    Backend->PressKey('T');
    // The date set by T carries the time of day, so both sides are cut to whole days.
    EXPECT_EQ(std::trunc(Cal->Calendar->CalendarDate()), std::trunc(Now()));
    Backend->PressKey(VK_TAB);
    ASSERT_EQ(Cal->FocusedButton(), 0);
    // T has just moved the date to today, so a known one is set before the year key is tried with
    // the keyboard on a button.
    Cal->Calendar->SetCalendarDate(EncodeDate(2019, 1, 4));
    Backend->PressKey(VK_OEM_MINUS, {ssCtrl});
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2018, 1, 4));
    Backend->PressKey('T');
    EXPECT_EQ(std::trunc(Cal->Calendar->CalendarDate()), std::trunc(Now()));
    EXPECT_TRUE(Cal->Visible());
    EXPECT_TRUE(Owner->Closes.empty());
    Backend->PressKey(VK_ESCAPE);
    // The keys of picking keep their meaning: Page Down still picks.
    Open();
    Backend->PressKey(VK_NEXT);
    Pump();
    EXPECT_FALSE(Cal->Visible());
    ASSERT_FALSE(Owner->Closes.empty());
    // Only the kind is compared, the first two characters of the entry.
    EXPECT_EQ(Owner->Closes.front().substr(0, 2), "13");
}

TEST_F(CalendarFormTest, TabLeadsFromTheDaysThroughTheButtonsAndBack) {
    Open();
    TSpeedButton* const order[] = {Cal->btnPrevYear, Cal->btnPrevMonth, Cal->btnToday,
                                   Cal->btnNextMonth, Cal->btnNextYear};
    // FocusedButton counts from 0 in the order the buttons stand, left to right. It is -1 while
    // the keyboard is in the days.
    for (int i = 0; i < 5; ++i) {
        Backend->PressKey(VK_TAB);
        Pump();
        EXPECT_EQ(Cal->FocusedButton(), i);
        EXPECT_TRUE(order[i]->FocusShown());
        EXPECT_TRUE(Cal->Focused()) << "the form holds the focus for its buttons";
        EXPECT_TRUE(Cal->Visible());
    }
    Backend->PressKey(VK_TAB);
    Pump();
    EXPECT_EQ(Cal->FocusedButton(), -1);
    EXPECT_TRUE(Cal->Calendar->Focused()) << "past the last button, back in the days";
    Backend->PressKey(VK_TAB, {ssShift});
    Pump();
    EXPECT_EQ(Cal->FocusedButton(), 4) << "Shift+Tab comes to the last";
    // Enter and Space press the button the keyboard is on; neither picks nor closes.
    Backend->PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2020, 1, 4));
    Backend->PressKey(VK_LEFT);
    Backend->PressKey(VK_SPACE);
    Pump();
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2020, 2, 4));
    EXPECT_TRUE(Cal->Visible());
    EXPECT_TRUE(Owner->Closes.empty());
    // From the next month's button, index 3, four steps back pass 2, 1 and 0 and end in the days.
    Backend->PressKey(VK_TAB, {ssShift});
    Backend->PressKey(VK_TAB, {ssShift});
    Backend->PressKey(VK_TAB, {ssShift});
    Backend->PressKey(VK_TAB, {ssShift});
    Pump();
    EXPECT_TRUE(Cal->Calendar->Focused()) << "Shift+Tab before the first, back in the days";
    for (TSpeedButton* button : order)
        EXPECT_FALSE(button->FocusShown());
    // Escape on a button closes without a pick, as in the days.
    Backend->PressKey(VK_TAB);
    Backend->PressKey(VK_ESCAPE);
    Pump();
    EXPECT_FALSE(Cal->Visible());
    EXPECT_EQ(Owner->Closes, (TLog{"27 2020/02/04", "27 2020/02/04"})) << "as Escape in the days";
    // Opened again, the keyboard is in the days.
    Open();
    // The popup was closed with the keyboard on a button. Opening it again must not bring that
    // state back.
    EXPECT_EQ(Cal->FocusedButton(), -1);
    EXPECT_TRUE(Cal->Calendar->Focused());
}

TEST_F(CalendarFormTest, TheWheelTurnsTheMonthAndNeverPicks) {
    struct Case {
        TDateTime From;
        int Delta;
        TDateTime To;
        const char* Caption;
    };
    // A notch of the wheel is 120, and a negative delta goes to the next month. Two notches at
    // once turn two months, and half a notch turns none. A day the new month lacks becomes its
    // last, as 31 March becomes 30 April. At the first and the last month the date stays.
    const Case cases[] = {
        {EncodeDate(2019, 3, 13), -120, EncodeDate(2019, 4, 13), "2019年 4月"},
        {EncodeDate(2019, 3, 13), 120, EncodeDate(2019, 2, 13), "2019年 2月"},
        {EncodeDate(2019, 3, 31), -120, EncodeDate(2019, 4, 30), "2019年 4月"},
        {EncodeDate(2019, 12, 4), -240, EncodeDate(2020, 2, 4), "2020年 2月"},
        {EncodeDate(2019, 1, 4), 60, EncodeDate(2019, 1, 4), "2019年 1月"},
        {EncodeDate(9999, 12, 4), -120, EncodeDate(9999, 12, 4), "9999年 12月"},
        {EncodeDate(1, 1, 4), 120, EncodeDate(1, 1, 4), "0001年 1月"},
    };
    for (const Case& c : cases) {
        Open(c.From);
        // The cell in the middle of the third week holds a day in every month, so the click below
        // always lands on a day.
        Backend->Wheel(DayCenter(3, 3), c.Delta);
        Pump();
        EXPECT_EQ(Cal->Calendar->CalendarDate(), c.To) << c.Caption;
        EXPECT_EQ(Cal->Panel->Caption(), c.Caption);
        EXPECT_TRUE(Cal->Visible()) << c.Caption;
        EXPECT_TRUE(Owner->Closes.empty()) << c.Caption;
        // A click on a day still picks it after the wheel.
        Backend->Click(DayCenter(3, 3));
        Pump();
        EXPECT_FALSE(Cal->Visible()) << c.Caption;
        ASSERT_FALSE(Owner->Closes.empty());
        EXPECT_EQ(Owner->Closes.front().substr(0, 2), "13") << c.Caption;
    }
}

// The hint window a component made, once it made one.
TMessageHint* hintOf(TComponent* Owner) {
    for (int i = 0; i < Owner->ComponentCount(); ++i)
        if (auto* hint = dynamic_cast<TMessageHint*>(Owner->Components(i)))
            return hint;
    return nullptr;
}

TEST_F(CalendarFormTest, APointerRestingOnADayShowsItsEraDateAndHolidayAndThePopupStaysOpen) {
    struct Case {
        TDateTime Month;
        int Day;
        const char* Hint; // nullptr: none
    };
    const Case cases[] = {
        {EncodeDate(2019, 5, 7), 1, "令和元年5月1日 天皇の即位"},
        {EncodeDate(2019, 1, 4), 14, "平成31年1月14日 成人の日"},
        {EncodeDate(2019, 5, 7), 6, "令和元年5月6日 振替休日"},
        {EncodeDate(2019, 4, 1), 30, "平成31年4月30日 国民の休日"},
        {EncodeDate(2019, 1, 4), 6, "平成31年1月6日"}, // a Sunday: red, but no holiday
        {EncodeDate(2019, 1, 4), 4, "平成31年1月4日"},
        {EncodeDate(1989, 1, 4), 7, "昭和64年1月7日"},
        {EncodeDate(1989, 1, 4), 8, "平成元年1月8日"},
        {EncodeDate(1873, 1, 4), 1, "明治6年1月1日"},
        {EncodeDate(1872, 12, 4), 31, nullptr}, // no era date before the Gregorian calendar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatDateTime("yyyy/mm/", c.Month) + std::to_string(c.Day));
        Open(c.Month);
        TCalendar* grid = Cal->Calendar;
        // An X of -1 marks that the day was not found. The search looks for the day's text and
        // starts at row 1, below the weekday names.
        TPoint at{-1, -1};
        for (int row = 1; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col)
                if (grid->CellText(col, row) == std::to_string(c.Day))
                    at = DayCenter(col, row);
        ASSERT_NE(at.X, -1);
        // The pointer first leaves the popup, so that coming to the day counts as a new arrival
        // even if it rested there in the case before.
        Backend->MouseMove({0, 0});
        Backend->MouseMove(at);
        Backend->AdvanceTime(HintPause);
        TMessageHint* hint = hintOf(Cal);
        if (!c.Hint) {
            // Both are right for a day without a hint: no hint window yet, or one that is hidden.
            EXPECT_TRUE(!hint || !hint->Visible());
            continue;
        }
        ASSERT_TRUE(hint && hint->Visible());
        EXPECT_EQ(hint->Caption(), c.Hint);
        EXPECT_TRUE(Cal->Visible());
        EXPECT_TRUE(grid->Focused());
        EXPECT_EQ(GetActiveWindow(), Cal->Handle());
        EXPECT_TRUE(Owner->Closes.empty());
        Backend->PressKey(VK_ESCAPE);
        EXPECT_FALSE(hint->Visible()) << "the hint goes with the popup";
    }
}

TEST_F(CalendarFormTest, APointerRestingOnTheMonthCaptionShowsTheMonthsEraYears) {
    struct Case {
        TDateTime Month;
        const char* Hint; // nullptr: none
    };
    // The hint is about the whole month, whatever day is selected: December 1926 names both eras
    // though the selected day is the 1st, and April 2019 names only the old one though it is the
    // 30th.
    const Case cases[] = {
        {EncodeDate(2019, 4, 30), "平成31年"},
        {EncodeDate(2019, 5, 1), "令和元年"},
        {EncodeDate(2020, 1, 1), "令和2年"},
        {EncodeDate(1989, 1, 31), "昭和64年 / 平成元年"},
        {EncodeDate(1926, 12, 1), "大正15年 / 昭和元年"},
        {EncodeDate(1912, 7, 1), "明治45年 / 大正元年"},
        {EncodeDate(1873, 1, 1), "明治6年"},
        {EncodeDate(1872, 12, 31), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatDateTime("yyyy/mm", c.Month));
        Open(c.Month);
        const TRect r = Cal->Panel->ClientRect();
        const TPoint caption = Cal->Panel->ClientToScreen({r.Right / 2, r.Bottom / 2});
        Backend->MouseMove({0, 0});
        Backend->MouseMove(caption);
        Backend->MouseMove({caption.X + 3, caption.Y}); // a move on it keeps the delay going
        Backend->AdvanceTime(HintPause);
        TMessageHint* hint = hintOf(Cal);
        if (!c.Hint) {
            EXPECT_TRUE(!hint || !hint->Visible());
            // The popup is closed here too, since this case skips the Escape at the end of the
            // loop.
            Backend->PressKey(VK_ESCAPE);
            continue;
        }
        ASSERT_TRUE(hint && hint->Visible());
        EXPECT_EQ(hint->Caption(), c.Hint);
        EXPECT_EQ(GetActiveWindow(), Cal->Handle());
        Backend->MouseMove({caption.X + 6, caption.Y});
        EXPECT_TRUE(hint->Visible()) << "a move on the caption leaves it";
        Backend->MouseMove(DayCenter(3, 3));
        EXPECT_FALSE(hint->Visible()) << "it goes when the pointer leaves the caption";
        Backend->PressKey(VK_ESCAPE);
    }
}

TEST_F(CalendarFormTest, TheCaptionsHintGoesAtAPressAChangeOfMonthAndAClose) {
    Open(EncodeDate(2019, 4, 10));
    const TRect r = Cal->Panel->ClientRect();
    const TPoint caption = Cal->Panel->ClientToScreen({r.Right / 2, r.Bottom / 2});
    // Leaves the caption, comes back to it and waits. Leaving matters: after a press the hint
    // returns only once the pointer has been away.
    auto restOnCaption = [&] {
        Backend->MouseMove({0, 0});
        Backend->MouseMove(caption);
        Backend->AdvanceTime(HintPause);
        return hintOf(Cal);
    };
    TMessageHint* hint = restOnCaption();
    ASSERT_TRUE(hint && hint->Visible());
    Backend->Click(caption);
    EXPECT_FALSE(hint->Visible()) << "a press";
    Backend->MouseMove({caption.X + 3, caption.Y});
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(hint->Visible()) << "not back before the pointer leaves the caption";

    ASSERT_TRUE(restOnCaption()->Visible());
    Cal->Calendar->NextMonth(); // as the wheel turns it, the pointer resting where it was
    EXPECT_FALSE(hint->Visible()) << "a change of month";
    // After a change of month a small move on the caption is enough to bring the hint back. After
    // a press, above, the same move was not.
    Backend->MouseMove({caption.X + 3, caption.Y});
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(hint->Visible());
    EXPECT_EQ(hint->Caption(), "令和元年") << "the new month's era";

    Backend->PressKey(VK_ESCAPE);
    EXPECT_FALSE(hint->Visible()) << "the popup's close";
}

TEST_F(CalendarFormTest, EachButtonsHintAndDescriptionNameTheKeyThatPressesIt) {
    // The hint, the key and the accessible description are checked from one table, so none of them
    // can change alone. The plus key is given with Shift, as it is typed, also together with Ctrl.
    const struct {
        TSpeedButton* Button;
        const char* Hint;
        int Key;
        TShiftState Shift;
    } cases[] = {
        {Cal->btnPrevYear, "前年 (Ctrl+-)", VK_OEM_MINUS, {ssCtrl}},
        {Cal->btnPrevMonth, "前月 (-)", VK_OEM_MINUS, {}},
        {Cal->btnToday, "今日 (T)", 'T', {}},
        {Cal->btnNextMonth, "翌月 (+)", VK_OEM_PLUS, {ssShift}},
        {Cal->btnNextYear, "翌年 (Ctrl++)", VK_OEM_PLUS, {ssCtrl, ssShift}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hint);
        EXPECT_EQ(c.Button->Hint(), c.Hint);
        EXPECT_TRUE(c.Button->ShowHint());
        EXPECT_EQ(Cal->ButtonOfKey(c.Key, c.Shift), c.Button);
        EXPECT_EQ(TSpeedButtonAccessible(*c.Button).Description(), c.Hint);
    }
}

TEST_F(CalendarFormTest, AButtonsHintShowsBelowItAndADaysOwnOverTheDay) {
    Open(EncodeDate(2019, 1, 4));
    const TPoint onButton = Cal->btnNextMonth->ClientToScreen({4, 2});
    // The pointer comes from a day, whose own hint is then waiting. After the pause the button's
    // must be the one that shows.
    Backend->MouseMove(DayCenter(3, 5));
    Backend->MouseMove(onButton);
    Backend->AdvanceTime(HintPause);
    TMessageHint* hint = hintOf(Cal);
    ASSERT_TRUE(hint && hint->Visible());
    EXPECT_EQ(hint->Caption(), "翌月 (+)");
    EXPECT_GT(hint->Top(), Cal->btnNextMonth->ClientToScreen({0, 22}).Y) << "below the button";
    EXPECT_EQ(hint->Left(), onButton.X);
    EXPECT_EQ(GetActiveWindow(), Cal->Handle());
    EXPECT_TRUE(Cal->Calendar->Focused());

    // The same hint window serves the buttons and the days, so hint is used again here without a
    // new search.
    Backend->MouseMove(DayCenter(1, 3)); // 14 January, 成人の日
    EXPECT_FALSE(hint->Visible()) << "the button's goes off the button";
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(hint->Visible());
    EXPECT_EQ(hint->Caption(), "平成31年1月14日 成人の日") << "the day's own";

    // A click on the button takes its hint away and turns the month; a key does too.
    Backend->MouseMove(onButton);
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(hint->Visible());
    Backend->Click(onButton);
    EXPECT_FALSE(hint->Visible());
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2019, 2, 4));
    Backend->MouseMove({onButton.X + 2, onButton.Y});
    Backend->AdvanceTime(HintPause);
    EXPECT_FALSE(hint->Visible()) << "not back on the pressed button";
    // The press holds back the hint of the pressed button only; the next button shows its own
    // after the usual pause.
    Backend->MouseMove(Cal->btnToday->ClientToScreen({4, 4}));
    Backend->AdvanceTime(HintPause);
    ASSERT_TRUE(hint->Visible());
    EXPECT_EQ(hint->Caption(), "今日 (T)");
    Backend->PressKey(VK_OEM_MINUS);
    EXPECT_FALSE(hint->Visible());
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2019, 1, 4));
    Backend->PressKey(VK_ESCAPE);
    EXPECT_FALSE(hint->Visible());
}

// A source with a holiday the rules lack (15 January 2027) and the office's days off: the year's
// end and start, 4 January, and every Wednesday.
THolidaySource officeSource() {
    THolidaySource source;
    // 1 January is in this list and also among the days off below, so one day can have both a
    // holiday's name and the office's.
    source.SetHolidayList(THolidayList({{EncodeDate(2027, 1, 1), "元日"},
                                        {EncodeDate(2027, 1, 11), "成人の日"},
                                        {EncodeDate(2027, 1, 15), "新しい祝日"}}));
    TDaysOff days;
    days.AddDays(EncodeDate(2026, 12, 29), EncodeDate(2027, 1, 3), "年末年始");
    days.AddDays(EncodeDate(2027, 1, 4), EncodeDate(2027, 1, 4), "休業日");
    // Weekdays are counted from 1 for Sunday, so 4 is Wednesday.
    days.AddWeekday(4, "定休日");
    source.SetDaysOff(std::move(days));
    return source;
}

// The cell a day of the displayed month is in.
TRect dayCell(TCalendar* grid, int Day) {
    for (int row = 1; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col)
            if (grid->DayAt(col, row) == Day)
                return grid->CellRect(col, row);
    return {};
}

TEST_F(CalendarFormTest, TheSourcesHolidaysAreRedAndItsDaysOffTintedAndMarkedInTheCorner) {
    const THolidaySource source = officeSource();
    // The popup gets the source's address, so the source has to stay alive while the popup uses
    // it.
    Cal->SetHolidaySource(&source);
    Open(EncodeDate(2027, 1, 20));
    auto colours = TextColours();
    EXPECT_EQ(colours["15"], ColorToRGB(clRed)) << "the list's holiday";
    EXPECT_EQ(colours["3"], 0x0000C0u) << "a Sunday on a day off: the deeper red";
    EXPECT_EQ(colours["2"], 0xC86615u) << "a Saturday on a day off keeps its blue";
    EXPECT_EQ(colours["6"], ColorToRGB(clWindowText)) << "a Wednesday off keeps the text colour";
    EXPECT_EQ(colours["7"], ColorToRGB(clWindowText));
    // Marked: the tint under the text and a triangle of the mark's colour in the top-right.
    const std::vector<TPaintOp>& ops = Backend->Paint(Cal->Handle());
    // Painting is recorded in the coordinates of the popup's window, its border included.
    const TPoint screen = Cal->Calendar->ClientToScreen({0, 0});
    const TPoint origin{screen.X - Cal->Left(), screen.Y - Cal->Top()};
    // Counts the fills of one colour that lie wholly inside the day's cell. The cell is first
    // moved from the grid's coordinates to those of the painting.
    const auto marks = [&](int Day, TColorRef Colour) {
        const TRect cell = dayCell(Cal->Calendar, Day);
        const TRect onScreen{cell.Left + origin.X, cell.Top + origin.Y, cell.Right + origin.X,
                             cell.Bottom + origin.Y};
        return std::count_if(ops.begin(), ops.end(), [&](const TPaintOp& op) {
            return op.Kind == poFillRect && op.Color == Colour && op.Rect.Left >= onScreen.Left &&
                   op.Rect.Right <= onScreen.Right && op.Rect.Top >= onScreen.Top &&
                   op.Rect.Bottom <= onScreen.Bottom;
        });
    };
    const TColorRef tint = 0xCDF3FF, mark = 0x0066CC;
    // The selected day, Wednesday the 20th, is marked like the other days off.
    for (int day : {1, 2, 3, 4, 6, 13, 20})
        EXPECT_EQ(marks(day, mark), 7) << day << ": a triangle of seven rows";
    // The 15th is a holiday but not a day off of the office, so it is red without a tint or a
    // mark.
    for (int day : {5, 7, 15, 21})
        EXPECT_EQ(marks(day, mark) + marks(day, tint), 0) << day << ": a working day";
    EXPECT_EQ(marks(2, tint), 1);
    Cal->SetHolidaySource(nullptr);
    // Without a source the built-in rules decide again. They have no holiday on 15 January 2027, a
    // Friday, so it is painted as a weekday.
    EXPECT_EQ(TextColours()["15"], ColorToRGB(clWindowText)) << "the rules again";
}

// The last fill before At that holds Point: what lies under what At draws there.
const TPaintOp* fillUnder(const std::vector<TPaintOp>& Ops,
                          std::vector<TPaintOp>::const_iterator At, TPoint Point) {
    const auto under =
        std::find_if(std::make_reverse_iterator(At), Ops.rend(), [&](const TPaintOp& op) {
            // Fills of a single pixel are passed over, so a part of a mark is never taken for the
            // background. The result points into Ops and is good only as long as that list is
            // unchanged.
            return op.Kind == poFillRect && PtInRect(op.Rect, Point) &&
                   (op.Rect.Width() > 1 || op.Rect.Height() > 1);
        });
    return under == Ops.rend() ? nullptr : &*under;
}

TEST_F(CalendarFormTest, OnADesktopsPaletteEveryTextAndMarkReadsOnWhatLiesUnderIt) {
    // January 2027: 2 a Saturday off, 3 a Sunday off, 15 the list's holiday, 20 a Wednesday off.
    const THolidaySource source = officeSource();
    Cal->SetHolidaySource(&source);
    Open(EncodeDate(2027, 1, 20));
    // Taken before any palette is set. The lookup with at() below throws for a text that is
    // missing here, so the light palette must also paint no new texts.
    const auto standard = TextColours();
    Backend->SetSystemColors(LightPalette.Colors);
    for (const auto& [text, colour] : TextColours())
        EXPECT_EQ(colour, standard.at(text)) << text << ": a light theme on a white window";
    for (const TDesktopPalette* palette : {&DarkPalette, &HighContrastPalette}) {
        Backend->SetSystemColors(palette->Colors);
        // Each kind of day is selected once: a working day off, a Saturday and a Sunday off, a
        // holiday and a plain weekday. The other days are checked unselected in the same painting.
        for (int day : {20, 2, 3, 15, 21}) {
            SCOPED_TRACE(testing::Message() << palette->Name << ", selected " << day);
            Cal->Calendar->SetDay(day);
            const std::vector<TPaintOp>& ops = Backend->Paint(Cal->Handle());
            for (auto op = ops.begin(); op != ops.end(); ++op) {
                const TPoint centre{(op->Rect.Left + op->Rect.Right) / 2,
                                    (op->Rect.Top + op->Rect.Bottom) / 2};
                // A mark is recognised by its fill of one pixel by one. Marks need a contrast of
                // 3, texts 4.5.
                const bool markPixel =
                    op->Kind == poFillRect && op->Rect.Width() == 1 && op->Rect.Height() == 1;
                if (op->Kind != poText && !markPixel)
                    continue;
                const TPaintOp* under = fillUnder(ops, op, centre);
                ASSERT_NE(under, nullptr) << op->Text;
                EXPECT_GE(contrast(op->Color, under->Color), markPixel ? 3.0 : 4.5)
                    << op->Text << ": " << std::hex << op->Color << " on " << under->Color;
            }
            // The selected day's frame against the cell inside it.
            const auto text = std::find_if(ops.begin(), ops.end(), [&](const TPaintOp& op) {
                return op.Kind == poText && op.Text == IntToStr(day);
            });
            ASSERT_NE(text, ops.end());
            const TPaintOp* inner = fillUnder(
                ops, text, {(text->Rect.Left + text->Rect.Right) / 2, text->Rect.Top + 1});
            ASSERT_NE(inner, nullptr);
            const TRect& r = inner->Rect;
            const TRect framed{r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2};
            // The frame is found by its size alone, two pixels larger than the inner fill on each
            // side. Its colour may differ between palettes, so only the contrast is asked for.
            const auto frame =
                std::find_if(std::make_reverse_iterator(text), ops.rend(), [&](const TPaintOp& op) {
                    return op.Kind == poFillRect && op.Rect == framed;
                });
            ASSERT_NE(frame, ops.rend());
            EXPECT_GE(contrast(frame->Color, inner->Color), 3.0)
                << std::hex << frame->Color << " around " << inner->Color;
        }
    }
}

TEST_F(CalendarFormTest, ADaysHintAndAccessibleNameSayItsHolidayAndTheOfficesName) {
    const THolidaySource source = officeSource();
    Cal->SetHolidaySource(&source);
    Open(EncodeDate(2027, 1, 20));
    const struct {
        int Day;
        const char* Hint;
    } cases[] = {
        {15, "令和9年1月15日 新しい祝日"},
        {1, "令和9年1月1日 元日 年末年始（休業日）"},
        {4, "令和9年1月4日 休業日"},
        {6, "令和9年1月6日 定休日（休業日）"},
        {7, "令和9年1月7日"},
    };
    TCalendar* grid = Cal->Calendar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Day);
        const TRect cell = dayCell(grid, c.Day);
        Backend->MouseMove({0, 0});
        Backend->MouseMove(
            grid->ClientToScreen({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}));
        Backend->AdvanceTime(HintPause);
        TMessageHint* hint = hintOf(Cal);
        ASSERT_TRUE(hint && hint->Visible());
        // If the test runs on one of these very days, the hint has today's mark as well, so the
        // expected text goes through the same rule.
        EXPECT_EQ(hint->Caption(), MarkedIfToday(EncodeDate(2027, 1, c.Day), c.Hint));
    }
    TCalendarAccessible access(*grid);
    // Accessible cells are counted from 0 without the row of weekday names. The second column of
    // the second week is Monday the 4th, which is row 2 in the grid itself.
    EXPECT_EQ(access.Part(access.CellPart(1, 1)).Name,
              "2027年1月4日 月曜日 " +
                  MarkedIfToday(EncodeDate(2027, 1, 4), "令和9年1月4日 休業日"));
}

// Today's number is underlined in its own colour, a mark that does not lean on colour alone, and
// its hint begins with 今日.
TEST_F(CalendarFormTest, TodayIsUnderlinedAndItsHintSaysSo) {
    const TDateTime today = std::trunc(Now());
    Open(today);
    TCalendar* grid = Cal->Calendar;
    std::uint16_t year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(today, year, month, dayOfMonth);
    const int day = dayOfMonth;
    // The day before today, or the 2nd when today is the 1st, so the comparison day is always in
    // the month on show.
    const int other = day == 1 ? 2 : day - 1;
    const TPoint grid0 = grid->ClientToScreen({0, 0});
    const TPoint form0 = Cal->ClientToScreen({0, 0});
    auto underlines = [&](int Day) {
        TRect cell = dayCell(grid, Day);
        OffsetRect(cell, grid0.X - form0.X, grid0.Y - form0.Y);
        const int width = grid->Canvas()->TextWidth(std::to_string(Day));
        int count = 0;
        for (const TPaintOp& op : Backend->Paint(Cal->Handle()))
            count += op.Kind == poFillRect && op.Rect.Height() == 2 && op.Rect.Width() == width &&
                     op.Rect.Top > (cell.Top + cell.Bottom) / 2 && op.Rect.Bottom <= cell.Bottom &&
                     op.Rect.Left >= cell.Left && op.Rect.Right <= cell.Right;
        return count;
    };
    EXPECT_EQ(underlines(day), 1) << "today";
    EXPECT_EQ(underlines(other), 0) << "another day";

    const TRect cell = dayCell(grid, day);
    Backend->MouseMove({0, 0});
    Backend->MouseMove(
        grid->ClientToScreen({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}));
    Backend->AdvanceTime(HintPause);
    TMessageHint* hint = hintOf(Cal);
    ASSERT_TRUE(hint && hint->Visible());
    // rfind with position 0 tests only the beginning, so the era date that follows may be any.
    EXPECT_EQ(hint->Caption().rfind("今日 ", 0), 0u) << hint->Caption();
}

// The wheel turns the month under a resting pointer: the day's hint goes at once, and the day
// now under the pointer shows its own after the pause.
TEST_F(CalendarFormTest, AfterTheWheelTurnedTheMonthTheHintIsOfTheDayUnderThePointer) {
    Open(EncodeDate(2019, 5, 7));
    TCalendar* grid = Cal->Calendar;
    const TRect cell = dayCell(grid, 15);
    const TPoint at =
        grid->ClientToScreen({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
    Backend->MouseMove({0, 0});
    Backend->MouseMove(at);
    Backend->AdvanceTime(HintPause);
    TMessageHint* hint = hintOf(Cal);
    ASSERT_TRUE(hint && hint->Visible());
    ASSERT_EQ(hint->Caption(), "令和元年5月15日");
    Backend->Wheel(at, -120);
    ASSERT_EQ(grid->Month(), 6);
    EXPECT_FALSE(hint->Visible()) << "the old day's hint goes at once";
    // The pointer has not moved since the wheel turned; the time alone must bring the new hint.
    Backend->AdvanceTime(HintPause);
    const TPoint local = grid->ScreenToClient(at);
    const TGridCoord under = grid->MouseCoord(local.X, local.Y);
    ASSERT_TRUE(hint->Visible());
    // The expected day is read from the grid. With weeks from Sunday, the cell of Wednesday 15
    // May, third week, holds 12 June after the turn.
    EXPECT_EQ(hint->Caption(), "令和元年6月" + grid->CellText(under.X, under.Y) + "日");
}

} // namespace
