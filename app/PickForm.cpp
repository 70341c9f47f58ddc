/*
 * Shows a window around a popup calendar and turns its first close into the program's output and
 * exit status. Open prepares the format, texts and date, then shows the window; its activation
 * posts a message, and handling that message opens the popup. Closing the popup reaches
 * CalendarClose, which prints a picked date and ends the application. FOpened and FAnswered make
 * the opening and the answer happen once each, although activations and closes can repeat.
 */
#include "app/PickForm.h"

#include "platform/rtl/Exception.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr UINT openCalendar = WM_USER + 1;
// Between the text above the calendar and the window's edges.
constexpr int textMargin = 6;

} // namespace

WZ_REGISTER(TPickForm) {}

TPickForm::TPickForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("日付を選ぶ");
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    FCalendar = static_cast<TwzCalendarForm*>(TwzCalendarForm::StaticClass()->Create(this));
    FCalendar->OnClose = TCloseEvent(this, &TPickForm::CalendarClose);
    // The window starts at the calendar's size; AddLine enlarges it for each strip.
    SetClientSize(FCalendar->Width(), FCalendar->Height());
}

void TPickForm::Open(TDateTime Date, const String& Format, const String& Title,
                     const String& Text) {
    // First, so that a format that cannot be read raises before the window changes or shows.
    FFormat.emplace(Format);
    if (!Title.empty())
        SetCaption(Title);
    if (!Text.empty())
        ShowText(Text);
    // Set before Show, whose activation leads to the popup opening.
    FCalendar->Calendar->SetCalendarDate(Date);
    Show();
}

void TPickForm::ShowText(const String& Text) {
    if (FText)
        FText->SetCaption(Text);
    else
        FText = AddLine(alTop, Text);
}

void TPickForm::ShowCloseHint() {
    if (!FCloseHint)
        FCloseHint = AddLine(alBottom, "Esc キーで閉じます");
}

TPanel* TPickForm::AddLine(TAlign Align, const String& Text) {
    auto* line = new TPanel(this);
    line->SetParent(this);
    line->SetBevelOuter(bvNone);
    line->SetAlignment(taLeftJustify);
    line->SetAlign(Align);
    line->SetBorderWidth(textMargin);
    line->SetCaption(Text);
    // A line of the text's font, with room around it; the window as wide as the text needs.
    const int height = line->Canvas()->TextHeight(Text) + textMargin * 2;
    // With the margin of 6 on both sides, text 200 wide and 16 high needs 212 by 28. A window 180
    // wide grows to 212, one 240 wide keeps its width, and both get 28 higher.
    const int width = line->Canvas()->TextWidth(Text) + textMargin * 2;
    line->SetHeight(height);
    SetClientSize(std::max(ClientWidth(), width), ClientHeight() + height);
    return line;
}

void TPickForm::UseHolidayFiles(THolidayFiles& Files) {
    // The calendar is given the source before Refresh reads the files.
    FCalendar->SetHolidaySource(&Files.Source());
    for (const TDayFileNotice& notice : Files.Refresh())
        std::fprintf(stderr, "%s: %s\n", Application->Title().c_str(), notice.Line.c_str());
    std::fflush(stderr);
}

void TPickForm::Activate() {
    TForm::Activate();
    // The window can be activated again, for instance on the user's return to it; only the first
    // time may post.
    if (FOpened || FAnswered)
        return;
    FOpened = true;
    // PostMessage queues and returns, so the popup opens from the message loop after this
    // activation has finished. SendMessage would open it in the middle.
    PostMessage(Handle(), openCalendar, 0, 0);
}

void TPickForm::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TPickForm> handlers[] = {
        {openCalendar, &TPickForm::OpenCalendar},
    };
    // Messages without an entry in the table go on to TForm, which the window needs for its
    // ordinary work.
    if (!DispatchByTable(*this, handlers, Message))
        TForm::Dispatch(Message);
}

void TPickForm::OpenCalendar(TMessage& Message) {
    // The answer can come while the posted message is still queued; a popup opened then would
    // belong to a program that is ending.
    if (FAnswered) {
        TForm::Dispatch(Message);
        return;
    }
    // The popup is moved down by the height of the text strip so that it does not cover it;
    // without a strip the offset is 0.
    FCalendar->ShowPopUp(this, 0, FText ? FText->Height() : 0, 0);
    // A click beside a popup that could not take the input reaches neither it nor this window.
    if (!FCalendar->HearsClicksOutside())
        ShowCloseHint();
}

// After a pick the hidden popup closes once more as it loses the focus: the first close is
// the answer.
void TPickForm::CalendarClose(TObject*, TCloseAction&) {
    if (FAnswered)
        return;
    // Set before anything else, so a further close during the steps below prints nothing.
    FAnswered = true;
    if (FCalendar->KindOfClose() == TwzCalendarForm::ClosedByPick) {
        try {
            // FFormat has a value only after Open, so a pick relies on Open having run.
            std::fputs((FFormat->Format(FCalendar->Calendar->CalendarDate()) + "\n").c_str(),
                       stdout);
            // The status starts at 1 and becomes 0 only here, once the date has been flushed; a
            // close without a pick or a date the format refuses leaves it at 1.
            FExitCode = std::fflush(stdout) == 0 ? 0 : 1;
        } catch (const EConvertError& e) {
            std::fprintf(stderr, "%s: %s\n", Application->Title().c_str(), e.what());
        }
    }
    // Reached after a failed print as well, so the program ends whatever the answer was.
    Application->Terminate();
}
