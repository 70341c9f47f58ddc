// The month calendar grid on the headless backend: its cells, its date setters and steps, when
// it raises Click and Change, and how it paints.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/core/ComponentStreaming.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/graphics/TColor.h"
#include "platform/ui/grid/TCalendar.h"

namespace {

// Holds the handlers for its own events, so a test can compare how often each was raised. At gives
// the current cell as "column,row", for example "5,1".
class TCountingCalendar : public TCalendar {
public:
    using TCalendar::TCalendar;
    // Setting the date raises Change too, so tests clear this after they have set their starting
    // date.
    int Changes = 0;
    int Clicks = 0;
    void Changed(TObject*) { ++Changes; }
    void Clicked(TObject*) { ++Clicks; }
    std::string At() const { return std::to_string(Col()) + "," + std::to_string(Row()); }
};

// The setters and steps as plain functions, for the case tables.
template <void (TCalendar::*Setter)(int)> void set(TCalendar& Calendar, int Value) {
    (Calendar.*Setter)(Value);
}
// Taking the method as a template argument makes each instance an ordinary function, which a case
// table can hold as a plain pointer.
template <void (TCalendar::*Stepper)()> void step(TCalendar& Calendar) {
    (Calendar.*Stepper)();
}

// Each test starts with a shown, focused calendar on Friday 4 January 2019, which is cell (5,1)
// while weeks start on Sunday, and with both counters at zero.
class CalendarTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 300, 240);
        Calendar = new TCountingCalendar(Form);
        Calendar->SetParent(Form);
        Calendar->SetBounds(0, 0, 221, 160);
        Calendar->OnChange = TNotifyEvent(Calendar, &TCountingCalendar::Changed);
        Calendar->OnClick = TNotifyEvent(Calendar, &TCountingCalendar::Clicked);
        Form->Show();
        Pump();
        // Keys go to the focused control, so the keyboard test relies on this.
        Calendar->SetFocus();
        Calendar->SetCalendarDate(EncodeDate(2019, 1, 4));
        // The date set just above has already raised Change once.
        Calendar->Changes = 0;
    }
    TPoint CellCenter(int ACol, int ARow) const {
        const TRect r = Calendar->CellRect(ACol, ARow);
        return Calendar->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }

    // Neither pointer is deleted here: the form is created with the application as its owner and
    // the calendar with the form as its owner.
    TForm* Form = nullptr;
    TCountingCalendar* Calendar = nullptr;
};

TEST_F(CalendarTest, ShowsTheMonthFromItsFirstWeekdayForEveryStartOfWeek) {
    // January 2019 begins on a Tuesday and ends on a Thursday.
    struct Case {
        int StartOfWeek;
        const char* FirstName;
        int FirstDayCol;
    };
    // Tuesday is weekday 2 counted from Sunday, so the column of the 1st is (2 - StartOfWeek + 7)
    // % 7: a start of 6 gives 3.
    for (const Case& c : {Case{0, "日", 2}, Case{1, "月", 1}, Case{2, "火", 0}, Case{6, "土", 3}}) {
        Calendar->SetStartOfWeek(c.StartOfWeek);
        EXPECT_EQ(Calendar->CellText(0, 0), c.FirstName) << c.StartOfWeek;
        EXPECT_EQ(Calendar->CellText(c.FirstDayCol, 1), "1") << c.StartOfWeek;
        // In column 0 the 1st has no cell to its left in its row.
        if (c.FirstDayCol > 0) {
            EXPECT_EQ(Calendar->CellText(c.FirstDayCol - 1, 1), "") << c.StartOfWeek;
        }
        // Cells are counted from (0,1), row by row. With a Sunday start the 1st is cell 2 and the
        // 31st is cell 32, which is column 32 % 7 = 4 and row 32 / 7 + 1 = 5.
        const int last = c.FirstDayCol + 30; // the 31st
        EXPECT_EQ(Calendar->CellText(last % 7, last / 7 + 1), "31") << c.StartOfWeek;
        EXPECT_EQ(Calendar->CellText((last + 1) % 7, (last + 1) / 7 + 1), "") << c.StartOfWeek;
        // The date is still the 4th, three cells after the 1st, so changing the start of the week
        // must move the current cell along with it.
        const int fourth = c.FirstDayCol + 3;
        EXPECT_EQ(Calendar->At(), std::to_string(fourth % 7) + "," + std::to_string(fourth / 7 + 1))
            << "the current cell follows the day";
    }
    Calendar->SetStartOfWeek(0);
    std::string names;
    for (int col = 0; col < 7; ++col)
        names += Calendar->CellText(col, 0);
    EXPECT_EQ(names, "日月火水木金土");
    EXPECT_EQ(Calendar->ColCount(), 7);
    EXPECT_EQ(Calendar->RowCount(), 7);
    EXPECT_EQ(Calendar->FixedRows(), 1);
    EXPECT_EQ(Calendar->FixedCols(), 0);
}

TEST_F(CalendarTest, SettersChangeTheDateOnlyForANewValidValue) {
    struct Case {
        const char* What;
        TDateTime From;
        void (*Set)(TCalendar&, int);
        int Value;
        TDateTime To;
    };
    const TDateTime mar31 = EncodeDate(2019, 3, 31);
    const TDateTime feb29 = EncodeDate(2020, 2, 29);
    // A day the month lacks is refused outright, as 30 is in February. A new month or year is
    // accepted and shortens the day instead: 31 March becomes 28 February.
    const Case cases[] = {
        {"Day 20", mar31, set<&TCalendar::SetDay>, 20, EncodeDate(2019, 3, 20)},
        {"Day 31 again", mar31, set<&TCalendar::SetDay>, 31, mar31},
        {"Day 0", mar31, set<&TCalendar::SetDay>, 0, mar31},
        {"Day 32", mar31, set<&TCalendar::SetDay>, 32, mar31},
        {"Day 30 in February", feb29, set<&TCalendar::SetDay>, 30, feb29},
        {"Month 2 from the 31st", mar31, set<&TCalendar::SetMonth>, 2, EncodeDate(2019, 2, 28)},
        {"Month 13", mar31, set<&TCalendar::SetMonth>, 13, mar31},
        {"Year 2019 from 29 February", feb29, set<&TCalendar::SetYear>, 2019,
         EncodeDate(2019, 2, 28)},
        {"Year 10000", feb29, set<&TCalendar::SetYear>, 10000, feb29},
        {"Year 0", feb29, set<&TCalendar::SetYear>, 0, feb29},
    };
    for (const Case& c : cases) {
        // Half a day is noon. It has an exact binary form, so the sums below can be compared for
        // equality.
        Calendar->SetCalendarDate(c.From + 0.5);
        Calendar->Changes = 0;
        c.Set(*Calendar, c.Value);
        EXPECT_EQ(Calendar->CalendarDate(), c.To + 0.5) << c.What << ": the time of day stays";
        // A refused value and a value equal to the present one both count as no change, so neither
        // raises Change.
        EXPECT_EQ(Calendar->Changes, c.To == c.From ? 0 : 1) << c.What;
        EXPECT_EQ(Calendar->CellText(Calendar->Col(), Calendar->Row()),
                  std::to_string(Calendar->Day()))
            << c.What;
    }
}

TEST_F(CalendarTest, MonthAndYearStepsKeepTheDayWhereTheTargetMonthHasIt) {
    struct Case {
        TDateTime From;
        void (*Step)(TCalendar&);
        TDateTime To;
    };
    // The day is cut to the length of the target month, which depends on the year: from 31 March
    // it becomes 28 in 2019 and 29 in 2020. Stepping back from January also takes the year back.
    const Case cases[] = {
        {EncodeDate(2019, 3, 31), step<&TCalendar::PrevMonth>, EncodeDate(2019, 2, 28)},
        {EncodeDate(2020, 3, 31), step<&TCalendar::PrevMonth>, EncodeDate(2020, 2, 29)},
        {EncodeDate(2019, 1, 31), step<&TCalendar::PrevMonth>, EncodeDate(2018, 12, 31)},
        {EncodeDate(2019, 12, 15), step<&TCalendar::NextMonth>, EncodeDate(2020, 1, 15)},
        {EncodeDate(2019, 1, 31), step<&TCalendar::NextMonth>, EncodeDate(2019, 2, 28)},
        {EncodeDate(2020, 2, 29), step<&TCalendar::PrevYear>, EncodeDate(2019, 2, 28)},
        {EncodeDate(2020, 2, 29), step<&TCalendar::NextYear>, EncodeDate(2021, 2, 28)},
        {EncodeDate(2019, 6, 30), step<&TCalendar::NextYear>, EncodeDate(2020, 6, 30)},
        // At the ends of the calendar nothing moves.
        {EncodeDate(9999, 12, 31), step<&TCalendar::NextMonth>, EncodeDate(9999, 12, 31)},
        {EncodeDate(1, 1, 1), step<&TCalendar::PrevYear>, EncodeDate(1, 1, 1)},
    };
    for (const Case& c : cases) {
        Calendar->SetCalendarDate(c.From);
        Calendar->Changes = 0;
        c.Step(*Calendar);
        EXPECT_EQ(Calendar->CalendarDate(), c.To) << FormatDateTime("yyyy/mm/dd", c.From);
        // A step that cannot move the date stays silent, as the single setters do.
        EXPECT_EQ(Calendar->Changes, c.To == c.From ? 0 : 1);
    }
}

TEST_F(CalendarTest, CalendarDateKeepsItsTimeAndAlwaysRaisesChange) {
    Calendar->SetCalendarDate(EncodeDate(2019, 1, 4) + 0.75);
    // The same value again still raises Change, unlike SetDay, SetMonth and SetYear, so the count
    // reaches 2.
    Calendar->SetCalendarDate(EncodeDate(2019, 1, 4) + 0.75);
    EXPECT_EQ(Calendar->Changes, 2);
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2019, 1, 4) + 0.75);
    EXPECT_EQ(Calendar->Day(), 4);
    // The refused date must leave the old one in place, time of day included, which the next check
    // confirms.
    EXPECT_THROW(Calendar->SetCalendarDate(MaxDateTime + 1), EConvertError);
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2019, 1, 4) + 0.75);
    auto* fresh = new TCalendar(Form);
    EXPECT_EQ(fresh->CalendarDate(), Date()) << "today when created";
}

TEST_F(CalendarTest, MouseSelectionClicksOnDayRowsOnlyAndNeverLeavesADay) {
    // The first row ends with Saturday the 5th, so two rows further down the same column holds 5 +
    // 14 = 19.
    Backend->Click(CellCenter(6, 3)); // Saturday 19 January
    EXPECT_EQ(Calendar->Clicks, 1);
    EXPECT_EQ(Calendar->Day(), 19);
    EXPECT_EQ(Calendar->Changes, 1);
    // A cell without a day is refused, the press still ends in a Click.
    Backend->Click(CellCenter(0, 1));
    EXPECT_EQ(Calendar->Clicks, 2);
    EXPECT_EQ(Calendar->Day(), 19);
    EXPECT_EQ(Calendar->At(), "6,3");
    // The header row differs from an empty day cell: the press there raises no Click at all.
    Backend->Click(CellCenter(3, 0)); // the header
    EXPECT_EQ(Calendar->Clicks, 2);
    EXPECT_EQ(Calendar->At(), "6,3");
    // Nor does the program move it off the days.
    Calendar->SetRow(0);
    // Row 0 is the header and row 6 holds no day in January 2019, so both assignments are refused
    // and the cell stays.
    Calendar->SetRow(6);
    EXPECT_EQ(Calendar->At(), "6,3");
}

TEST_F(CalendarTest, KeyboardStepsTowardsAnotherCellClickAlsoWhenRefused) {
    struct Case {
        int Key;
        TShiftState Shift;
        int Clicks;
        int Day;
    };
    // From Friday 4 January (5,1); Tuesday 1 January is (2,1), row 6 holds no day.
    const Case cases[] = {
        {VK_RIGHT, {}, 1, 5}, {VK_DOWN, {}, 1, 11},
        {VK_UP, {}, 1, 28},  // a week back: 28 December
        {VK_HOME, {}, 1, 4}, // (0,1) has no day: refused, clicked all the same
        {VK_END, {}, 1, 5},   {VK_LEFT, {ssCtrl}, 1, 3},
        {VK_NEXT, {}, 1, 4},  {VK_END, {ssCtrl}, 1, 4},
        {'A', {}, 0, 4},
    };
    // Every case starts again from the 4th, since the previous key may have moved the date, even
    // into December. Clicks is cleared afterwards so that only the key counts.
    for (const Case& c : cases) {
        Calendar->SetCalendarDate(EncodeDate(2019, 1, 4));
        Calendar->Clicks = 0;
        Backend->PressKey(c.Key, c.Shift);
        EXPECT_EQ(Calendar->Clicks, c.Clicks) << c.Key;
        EXPECT_EQ(Calendar->Day(), c.Day) << c.Key;
        // Whether the key moved the date or was refused, the current cell must be one that shows a
        // day.
        EXPECT_FALSE(Calendar->CellText(Calendar->Col(), Calendar->Row()).empty()) << c.Key;
    }
    // Home on the first column aims at no other cell.
    Calendar->SetCalendarDate(EncodeDate(2019, 1, 6));
    // The 6th is a Sunday at (0,2), so Home already has its target. This is not the refused Home
    // in the table, which aimed at another cell and did click.
    Calendar->Clicks = 0;
    Backend->PressKey(VK_HOME);
    EXPECT_EQ(Calendar->Clicks, 0);
}

TEST_F(CalendarTest, PaintsTheBackgroundBeforeDrawCellAndTheTextCentred) {
    const TPoint o = Calendar->ClientToScreen({0, 0});
    const TPoint f = Form->ClientToScreen({0, 0});
    const TRect selected = Calendar->CellRect(5, 1); // the 4th
    const TRect header = Calendar->CellRect(0, 0);
    bool selectedFill = false;
    bool headerFill = false;
    bool four = false;
    for (const TPaintOp& op : Backend->Paint(Form->Handle())) {
        TRect r = op.Rect;
        // Paint operations are in the form's client coordinates and CellRect is in the calendar's.
        // Shifting by the difference of the two origins brings them together: if the calendar's
        // client area begins 2 pixels in, each rectangle moves by -2.
        OffsetRect(r, f.X - o.X, f.Y - o.Y);
        // Each fill of exactly this rectangle sets the flag anew, so the last one decides the
        // result.
        if (op.Kind == poFillRect && r == selected)
            selectedFill = op.Color == ColorToRGB(clHighlight);
        if (op.Kind == poFillRect && r == header)
            headerFill = op.Color == ColorToRGB(clBtnFace);
        if (op.Kind != poText)
            continue;
        if (op.Text == "4") {
            four = true;
            EXPECT_EQ(op.Color, ColorToRGB(clHighlightText));
            // One pixel of tolerance allows for the halves lost in the integer divisions.
            EXPECT_NEAR((r.Left + r.Right) / 2, (selected.Left + selected.Right) / 2, 1);
            EXPECT_NEAR((r.Top + r.Bottom) / 2, (selected.Top + selected.Bottom) / 2, 1);
        }
        // The 5th stands for an unselected day; the whole text is compared, so 15 and 25 do not
        // match.
        if (op.Text == "5") {
            EXPECT_EQ(op.Color, ColorToRGB(clWindowText));
        }
    }
    // Without this, the checks on colour and position inside the loop could pass by never having
    // run.
    EXPECT_TRUE(four);
    EXPECT_TRUE(selectedFill);
    EXPECT_TRUE(headerFill);
}

TEST_F(CalendarTest, CellsShareTheClientAreaAndFollowItsSize) {
    for (TSize size : {TSize{221, 160}, TSize{300, 200}, TSize{150, 120}}) {
        Calendar->SetBounds(0, 0, size.cx, size.cy);
        const TRect client = Calendar->ClientRect();
        int width = 0;
        int height = 0;
        // One index serves columns and rows because the grid is seven by seven, the header row
        // included.
        for (int i = 0; i < 7; ++i) {
            width += Calendar->ColWidths(i) + Calendar->GridLineWidth();
            height += Calendar->RowHeights(i) + Calendar->GridLineWidth();
            // Seven rarely divides the width evenly, so the spare pixels are spread and columns
            // may differ by one, but no more.
            EXPECT_LE(std::abs(Calendar->ColWidths(i) - Calendar->ColWidths(0)), 1);
        }
        // Cells and their lines must fill the client area exactly, with no strip left over and
        // nothing to scroll.
        EXPECT_EQ(width, client.Width()) << size.cx;
        EXPECT_EQ(height, client.Height()) << size.cy;
        EXPECT_FALSE(Calendar->VertScrollBarVisible());
        EXPECT_FALSE(Calendar->HorzScrollBarVisible());
    }
}

TEST_F(CalendarTest, ReadsItsPublishedPropertiesFromALayout) {
    auto* read = new TCalendar(Form);
    ReadComponentText("object Calendar: TCalendar\n"
                      "  Left = 0\n  Top = 31\n  Width = 219\n  Height = 160\n"
                      "  Align = alTop\n  Font.Height = -13\n  ParentFont = False\n"
                      "  StartOfWeek = 1\n  TabOrder = 1\nend\n",
                      read);
    EXPECT_EQ(read->StartOfWeek(), 1);
    EXPECT_EQ(read->Align(), alTop);
    EXPECT_EQ(read->Font()->Height(), -13);
    EXPECT_EQ(read->TabOrder(), 1);
    // The text names neither the border nor the colour, so these two show what the constructor
    // sets.
    EXPECT_EQ(read->BorderStyle(), bsSingle);
    EXPECT_EQ(read->Color(), clWindow);
    // The class must be registered by name for a layout to be able to create it.
    EXPECT_NE(GetClass("TCalendar"), nullptr);
}

} // namespace
