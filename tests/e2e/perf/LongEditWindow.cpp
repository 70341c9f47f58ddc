// A window "long-edit-window" with one edit control of our own holding LENGTH characters (default
// 11), the caret in their middle, for timing what a key costs in a long text.
//   long-edit-window [LENGTH]

#include "platform/backend/qt/QtBackend.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"

#include <cstdlib>

class TLongEditForm : public TForm {
    WZ_CLASS(TLongEditForm, TForm)

public:
    explicit TLongEditForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("long-edit-window");
        SetBorderIcons({biSystemMenu});
        SetClientWidth(320);
        SetClientHeight(40);
        SetPosition(poScreenCenter);
        Edit = new TEdit(this);
        Edit->SetParent(this);
        Edit->SetBounds(10, 10, 300, 21);
        // The caret stays where it was put when the window takes the focus.
        Edit->SetAutoSelect(false);
        SetActiveControl(Edit);
    }

    TEdit* Edit = nullptr;
};

WZ_REGISTER(TLongEditForm) {}

int main(int argc, char** argv) {
    const long length = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 11;
    if (!InstallQtBackend("long-edit-window"))
        return 1;
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    TLongEditForm* form = nullptr;
    Application->CreateForm(form);
    String text;
    for (long i = 0; i < length; ++i)
        text += static_cast<char>('a' + i % 26);
    form->Edit->SetText(text);
    form->Edit->SetSelStart(static_cast<int>(length / 2));
    Application->Run();
    TApplicationRef::Destroy();
    return 0;
}
