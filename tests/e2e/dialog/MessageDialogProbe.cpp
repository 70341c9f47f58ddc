// A small program for the message dialog's end-to-end test: a main form "DialogProbe" with a
// 284 x 182 client area, sizeable and placed at the screen's centre as the program's main form
// is. Each report below goes through the application's exception handling, as a fault of the
// program would, and so comes up as its message dialog:
//   message-dialog-probe [--at-start] TEXT
//     --at-start  the main form's OnCreate fails with TEXT: the dialog comes with the main form
//     F5          on the main form, a key handler fails with TEXT
// It prints "main X Y W H" (the main form's bounds) once the main form is shown.

#include "platform/backend/qt/QtBackend.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"

#include <cstdio>
#include <cstring>

namespace {
String gText;
bool gFailAtStart = false;
} // namespace

class TDialogProbeForm : public TForm {
    WZ_CLASS(TDialogProbeForm, TForm)

public:
    explicit TDialogProbeForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("DialogProbe");
        SetBorderIcons({biSystemMenu});
        SetClientWidth(284);
        SetClientHeight(182);
        SetPosition(poScreenCenter);
        SetKeyPreview(true);
        OnCreate = TNotifyEvent(this, &TDialogProbeForm::FormCreate);
        OnShow = TNotifyEvent(this, &TDialogProbeForm::FormShow);
        OnKeyDown = TKeyEvent(this, &TDialogProbeForm::FormKeyDown);
    }

private:
    void FormCreate(TObject*) {
        if (gFailAtStart)
            throw Exception(gText);
    }
    void FormShow(TObject*) {
        std::printf("main %d %d %d %d\n", Left(), Top(), Width(), Height());
        std::fflush(stdout);
    }
    void FormKeyDown(TObject*, int& Key, TShiftState) {
        if (Key == VK_F5)
            throw Exception(gText);
    }
};

WZ_REGISTER(TDialogProbeForm) {}

int main(int argc, char** argv) {
    int next = 1;
    if (next < argc && std::strcmp(argv[next], "--at-start") == 0) {
        gFailAtStart = true;
        ++next;
    }
    if (next + 1 != argc) {
        std::fputs("usage: message-dialog-probe [--at-start] TEXT\n", stderr);
        return 2;
    }
    gText = argv[next];
    if (!InstallQtBackend("message-dialog-probe"))
        return 1;
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    TDialogProbeForm* form = nullptr;
    Application->CreateForm(form);
    Application->Run();
    TApplicationRef::Destroy();
    ShutdownQtBackend();
    return 0;
}
