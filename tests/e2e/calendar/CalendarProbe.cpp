// A small program for the popup calendar's end-to-end test: a form "CalendarProbe" with a
// focusable box "Anchor" at (20, 20), 120 x 24. Keys on the box open the popup on 4 January 2019:
//   F5  below the box, its bottom-left corner being the popup's top-left, the box being the
//       except rectangle
//   F6  asked for at the work area's bottom, 100 pixels in from its left
//   F7  asked for at the screen point (100, 500), hanging from 24 pixels
// It prints "shown X Y W H" once the popup is shown and "close KIND yyyy/mm/dd CAPTION" at each
// OnClose, CAPTION being the popup's month caption.

#include "components/wzCalendarFormUnit.h"
#include "platform/backend/qt/QtBackend.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/controls/TCustomControl.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TScreen.h"

#include <cstdio>

class TProbeForm;

class TAnchorBox : public TCustomControl {
    WZ_CLASS(TAnchorBox, TCustomControl)

public:
    explicit TAnchorBox(TComponent* AOwner) : TCustomControl(AOwner) { SetTabStop(true); }
    TNotifyEvent OnOpenBelow;
    TNotifyEvent OnOpenAtBottom;
    TNotifyEvent OnOpenAtPoint;

protected:
    void KeyDown(int& Key, TShiftState Shift) override {
        TCustomControl::KeyDown(Key, Shift);
        if (Key == VK_F5 && OnOpenBelow)
            OnOpenBelow(this);
        if (Key == VK_F6 && OnOpenAtBottom)
            OnOpenAtBottom(this);
        if (Key == VK_F7 && OnOpenAtPoint)
            OnOpenAtPoint(this);
    }
    void Paint() override {
        Canvas()->Brush()->SetColor(clWindow);
        Canvas()->FillRect(ClientRect());
        Canvas()->TextOut(4, 4, "Anchor");
    }
};

WZ_REGISTER(TAnchorBox) {}

class TProbeForm : public TForm {
    WZ_CLASS(TProbeForm, TForm)

public:
    explicit TProbeForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("CalendarProbe");
        SetBorderIcons({biSystemMenu});
        SetClientWidth(320);
        SetClientHeight(200);
        SetPosition(poScreenCenter);
        Anchor = new TAnchorBox(this);
        Anchor->SetParent(this);
        Anchor->SetBounds(20, 20, 120, 24);
        Anchor->OnOpenBelow = TNotifyEvent(this, &TProbeForm::OpenBelow);
        Anchor->OnOpenAtBottom = TNotifyEvent(this, &TProbeForm::OpenAtBottom);
        Anchor->OnOpenAtPoint = TNotifyEvent(this, &TProbeForm::OpenAtPoint);
        SetActiveControl(Anchor);
        CalForm = static_cast<TwzCalendarForm*>(TwzCalendarForm::StaticClass()->Create(this));
        CalForm->OnClose = TCloseEvent(this, &TProbeForm::CalFormClose);
    }

private:
    void OpenBelow(TObject*) {
        CalForm->ShowPopUp(Anchor, 0, Anchor->Height(), Anchor->Height());
        CalForm->SetExceptRect(Anchor, Anchor->ClientRect());
        Shown();
    }
    void OpenAtBottom(TObject*) {
        const TRect area = Screen->WorkareaRect();
        CalForm->ShowPopUp(area.Left + 100, area.Bottom - 40, 24);
        CalForm->SetExceptRect(Anchor, Rect(0, 0, 0, 0));
        Shown();
    }
    void OpenAtPoint(TObject*) {
        CalForm->ShowPopUp(100, 500, 24);
        Shown();
    }
    void Shown() {
        CalForm->Calendar->SetCalendarDate(EncodeDate(2019, 1, 4));
        std::printf("shown %d %d %d %d\n", CalForm->Left(), CalForm->Top(), CalForm->Width(),
                    CalForm->Height());
        std::fflush(stdout);
    }
    void CalFormClose(TObject*, TCloseAction&) {
        std::printf("close %d %s %s\n", CalForm->KindOfClose(),
                    FormatDateTime("yyyy/mm/dd", CalForm->Calendar->CalendarDate()).c_str(),
                    CalForm->Panel->Caption().c_str());
        std::fflush(stdout);
    }

    TAnchorBox* Anchor = nullptr;
    TwzCalendarForm* CalForm = nullptr;
};

WZ_REGISTER(TProbeForm) {}

int main() {
    if (!InstallQtBackend("calendar-probe"))
        return 1;
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    TProbeForm* form = nullptr;
    Application->CreateForm(form);
    Application->Run();
    TApplicationRef::Destroy();
    ShutdownQtBackend();
    return 0;
}
