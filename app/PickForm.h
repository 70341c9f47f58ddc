#pragma once
// The calendar alone, for scripts: a small window centred on the screen that holds the popup
// calendar open on one date. A pick prints the date on stdout and ends the program with 0;
// Escape, a click beside the calendar or closing the window end it with 1.

#include "app/TPickFormat.h"
#include "components/holidays/THolidayFiles.h"
#include "components/wzCalendarFormUnit.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/forms/TForm.h"

#include <optional>

class TPickForm : public TForm {
    WZ_CLASS(TPickForm, TForm)

public:
    explicit TPickForm(TComponent* AOwner);

    // Shows the window and the calendar on Date; a pick is printed in Format (TPickFormat's,
    // which raises EConvertError for a format it does not read). Title, when not empty, names
    // the window; Text, when not empty, stands in a strip above the calendar.
    void Open(TDateTime Date, const String& Format, const String& Title = String(),
              const String& Text = String());
    TPanel* TextPanel() const { return FText; }
    // The line under the calendar that says how to close it, shown where the window system tells
    // the program of no click beside it; nullptr while not shown.
    TPanel* CloseHint() const { return FCloseHint; }
    // The calendar shows the holidays and days off of Files, read now. A file that cannot be used
    // is told on stderr only: a message box would take the activation from the calendar, and so
    // close it.
    void UseHolidayFiles(THolidayFiles& Files);
    int ExitCode() const { return FExitCode; }
    TwzCalendarForm* CalendarForm() const { return FCalendar; }

protected:
    // The calendar opens once this window's activation is over: opened before, or while it
    // goes on, the activation would take the focus from the popup and close it.
    void Activate() override;
    void Dispatch(TMessage& Message) override;

private:
    void ShowText(const String& Text);
    void ShowCloseHint();
    // A strip of one line of Text at Align, with the window grown to hold it.
    TPanel* AddLine(TAlign Align, const String& Text);
    // Posted by Activate; opens the calendar unless it was answered already.
    void OpenCalendar(TMessage& Message);
    void CalendarClose(TObject* Sender, TCloseAction& Action);

    TwzCalendarForm* FCalendar = nullptr;
    TPanel* FText = nullptr;
    TPanel* FCloseHint = nullptr;
    std::optional<TPickFormat> FFormat;
    int FExitCode = 1;
    bool FAnswered = false;
    bool FOpened = false;
};
