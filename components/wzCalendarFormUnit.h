#pragma once
// The popup calendar: a borderless, top-most window with a month caption, a month grid that
// marks Sundays and holidays red, Saturdays blue and the office's days off with a tint and a
// corner mark of their own, and buttons that move it by a month or a
// year or jump to today. Its owner makes it once, hidden, opens it next to a control with
// ShowPopUp and reads in OnClose why it closed:
//
//   KindOfClose 13  a day was picked (a click in the grid) or Enter was pressed: take
//                   Calendar->CalendarDate
//   KindOfClose 27  Escape, another form of the application took the focus (outside the except
//                   rectangle), the application gained or lost the activation, or the system
//                   asked the window to close (Alt+F4): keep what was there
//
// The latest write wins and nothing resets it. Closing only hides the form. After a pick the
// hidden popup loses the focus to its owner's form and closes once more, so OnClose comes
// twice: first with 13, then with 27.

#include "components/holidays/THolidaySource.h"
#include "platform/ui/controls/TButtonRow.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TForm.h"
#include "platform/ui/grid/TCalendar.h"

class TwzCalendarForm;

// The popup's month grid: weekend, holiday and day-off marks, today's number underlined, a click
// that picks the day and closes the popup, Enter and Escape that close it, arrow keys that only
// move, and the month caption rewritten at every change of the date.
class TwzCalendarFormCalendar : public TCalendar {
    WZ_CLASS(TwzCalendarFormCalendar, TCalendar)

public:
    explicit TwzCalendarFormCalendar(TComponent* AOwner) : TCalendar(AOwner) {}

protected:
    // The selected day's frame (PaintSelectedDay) marks the focus: the grid's frame in the
    // highlight's text colour would cover it, white on a white window.
    void DrawFocusFrame(const TRect&, TColor, TColor) override {}
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    void Click() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void Change() override;
    // Over a day its era date, on a holiday the holiday's name, on a day off the office's name
    // for it, after 今日 on today: 令和元年5月1日 天皇の即位, 令和8年12月29日 年末年始（休業日）.
    String GetCellHint(int ACol, int ARow) override;

private:
    // What the popup's source says of the day a cell shows.
    const THolidaySource& Days() const;
    // The selected day's background: the day's own framed by the highlight.
    void PaintSelectedDay(const TRect& ARect, TColor Background);
    // The office's days off: a triangle in the cell's top-right corner over a tinted background.
    void PaintDayOffMark(const TRect& ARect, TColor Tint);
    // Today: its number underlined.
    void PaintTodayMark(const TRect& ARect, const String& Text);

    TwzCalendarForm* FCalForm = nullptr;
    // Whether a Click picks the current day and closes the popup: false only while an arrow key
    // is handled, so that the Click of its keyboard step only moves the selection.
    bool FCanClose = false;

    friend class TwzCalendarForm;
};

class TwzCalendarForm : public TForm {
    WZ_CLASS(TwzCalendarForm, TForm)

public:
    // Made through its class (TwzCalendarForm::StaticClass()->Create(Owner)), which reads the
    // layout; hidden until ShowPopUp.
    explicit TwzCalendarForm(TComponent* AOwner) : TForm(AOwner) {}

    // Bound by name to the layout's components.
    TPanel* Panel = nullptr;
    TSpeedButton* btnPrevYear = nullptr;
    TSpeedButton* btnPrevMonth = nullptr;
    TSpeedButton* btnToday = nullptr;
    TSpeedButton* btnNextMonth = nullptr;
    TSpeedButton* btnNextYear = nullptr;
    // After creation the TwzCalendarFormCalendar that replaced the layout's grid.
    TCalendar* Calendar = nullptr;

    // Shows the popup with its top-left at (ALeft, ATop) in screen coordinates, inside the work
    // area of the monitor at that point; when it does not fit below, it goes above the thing of
    // height AHeight that it hangs from.
    void ShowPopUp(int ALeft, int ATop, int AHeight);
    // The same with ALeft and ATop in AControl's client coordinates; nothing for a nil control.
    void ShowPopUp(TWinControl* AControl, int ALeft, int ATop, int AHeight);
    // While the cursor is inside the rectangle (AControl's client coordinates), losing the
    // focus does not close the popup. False, and nothing changed, for a nil control.
    bool SetExceptRect(TWinControl* AControl, const TRect& ARect);
    bool SetExceptRect(TWinControl* AControl, int ALeft, int ATop, int ARight, int ABottom);

    int KindOfClose() const { return FKindOfClose; }
    // The two kinds of close KindOfClose tells (see the top of this file).
    static constexpr int ClosedByPick = 13;
    static constexpr int ClosedByDismissal = 27;
    // The caption's date format; a new one shows at the next change of the date.
    const String& PanelFormatDate() const { return FPanelFormatDate; }
    void SetPanelFormatDate(const String& Value) { FPanelFormatDate = Value; }
    // What the month grid asks of each day: its holidays and the office's days off. Nil (the
    // value after creation) is the rules alone. The source is not owned and must outlive the
    // form or be set back to nil; a change of its days shows at the next paint.
    void SetHolidaySource(const THolidaySource* Source);
    const THolidaySource& HolidaySource() const;

    // The five buttons' OnClick.
    void btnMoveYearMonthClick(TObject* Sender);
    // The button a key of the month grid or of the button row presses, nullptr for none: the
    // keys that picking leaves free, - and + (either row of keys) for the month, with Ctrl for
    // the year, T for today. Each button's hint names its key.
    TSpeedButton* ButtonOfKey(int Key, TShiftState Shift) const;
    // The button the keyboard is on (Tab from the month grid leads to the buttons and back),
    // -1 while it is in the month grid.
    int FocusedButton() const { return FButtonRow.Focused(); }

protected:
    void Dispatch(TMessage& Message) override;
    void CreateParams(TCreateParams& Params) override;
    void DoCreate() override;
    void DoShow() override;
    void Deactivate() override;
    bool DialogKey(int Key, TShiftState Shift) override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    void CMActivate(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void WMActivateApp(TMessage& Message);
    void WMClose(TMessage& Message);
    // The month caption, and its hint: the era year of the month, 平成31年, or both in the month
    // an era began (昭和64年 / 平成元年).
    void ShowMonthCaption();
    // True while the form is being destroyed: the activation changes that causes close nothing.
    bool Closing() const;
    void PlaceButtons(int ATop);

    TwzCalendarFormCalendar* FwzCalendar = nullptr;
    HWND FhActivePrevForm = 0; // the window active before the popup; 0: none
    TRect FExceptRect;         // screen coordinates
    int FKindOfClose = 0;
    String FPanelFormatDate = "yyyy年 M月";
    const THolidaySource* FHolidaySource = nullptr;
    TButtonRow FButtonRow{false};

    friend class TwzCalendarFormCalendar;
};
