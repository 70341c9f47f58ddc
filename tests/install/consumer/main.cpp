// Uses the installed components as an outside program would: asks for a holiday, then opens
// the popup calendar on it, on the in-memory window system.

#include "components/wzCalendarFormUnit.h"
#include "components/wzDateEditIsHoliday.h"
#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/forms/TApplication.h"

#include <cstdio>

int main() {
    const TDateTime newYear = EncodeDate(2021, 1, 1);
    String name;
    // New Year's Day must be reported as a holiday and 4 January 2021, a Monday, must not, so an
    // IsHoliday that gives one answer for all dates fails here.
    if (!IsHoliday(newYear, name) || IsHoliday(EncodeDate(2021, 1, 4), name)) {
        std::fprintf(stderr, "consumer: IsHoliday answers wrongly\n");
        return 1;
    }
    // The check on 4 January was handed the same name variable, so New Year's Day is asked for
    // again before name is printed.
    IsHoliday(newYear, name);

    THeadlessBackend::Install();
    auto* owner = new TForm(Application);
    owner->SetBounds(100, 100, 300, 200);
    owner->Show();
    auto* calendar = static_cast<TwzCalendarForm*>(TwzCalendarForm::StaticClass()->Create(owner));
    calendar->Calendar->SetCalendarDate(newYear);
    calendar->ShowPopUp(200, 300, 20);
    Application->ProcessMessages();
    // Being visible is not enough: the form must also stand at the 200, 300 it was asked to pop up
    // at.
    const bool shown = calendar->Visible() && calendar->Left() == 200 && calendar->Top() == 300;
    std::printf("%s %s; calendar %s at %d,%d on %s\n",
                FormatDateTime("yyyy-mm-dd", newYear).c_str(), name.c_str(),
                shown ? "shown" : "not shown", calendar->Left(), calendar->Top(),
                FormatDateTime("yyyy-mm-dd", calendar->Calendar->CalendarDate()).c_str());
    // The application owns owner, which owns calendar, so neither pointer may be used from here
    // on; shown was worked out beforehand.
    TApplicationRef::Destroy();
    return shown ? 0 : 1;
}
