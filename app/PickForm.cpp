#include "app/PickForm.h"

#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

#include <cstdio>

namespace {

constexpr UINT openCalendar = WM_USER + 1;

} // namespace

WZ_REGISTER(TPickForm) {}

TPickForm::TPickForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("日付を選ぶ");
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    FCalendar = static_cast<TwzCalendarForm*>(TwzCalendarForm::StaticClass()->Create(this));
    FCalendar->OnClose = TCloseEvent(this, &TPickForm::CalendarClose);
    SetClientSize(FCalendar->Width(), FCalendar->Height());
}

void TPickForm::Open(TDateTime Date, const String& Format) {
    FFormat = Format;
    FCalendar->Calendar->SetCalendarDate(Date);
    Show();
}

void TPickForm::UseHolidayFiles(THolidayFiles& Files) {
    FCalendar->SetHolidaySource(&Files.Source());
    for (const TDayFileNotice& notice : Files.Refresh())
        std::fprintf(stderr, "%s: %s\n", Application->Title().c_str(), notice.Line.c_str());
    std::fflush(stderr);
}

void TPickForm::Activate() {
    TForm::Activate();
    if (FOpened || FAnswered)
        return;
    FOpened = true;
    PostMessage(Handle(), openCalendar, 0, 0);
}

void TPickForm::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TPickForm> handlers[] = {
        {openCalendar, &TPickForm::OpenCalendar},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TForm::Dispatch(Message);
}

void TPickForm::OpenCalendar(TMessage& Message) {
    if (FAnswered) {
        TForm::Dispatch(Message);
        return;
    }
    FCalendar->ShowPopUp(this, 0, 0, 0);
}

// After a pick the hidden popup closes once more as it loses the focus: the first close is
// the answer.
void TPickForm::CalendarClose(TObject*, TCloseAction&) {
    if (FAnswered)
        return;
    FAnswered = true;
    if (FCalendar->KindOfClose() == TwzCalendarForm::ClosedByPick) {
        std::fputs((FormatDateTime(FFormat, FCalendar->Calendar->CalendarDate()) + "\n").c_str(),
                   stdout);
        FExitCode = std::fflush(stdout) == 0 ? 0 : 1;
    }
    Application->Terminate();
}
