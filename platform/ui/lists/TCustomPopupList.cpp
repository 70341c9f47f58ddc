#include "platform/ui/lists/TCustomPopupList.h"

#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/window/WinApi.h"

TCustomPopupList::TCustomPopupList(TComponent* AOwner) : TCustomListBox(AOwner) {
    // The list takes the mouse itself while it is open, not only while a button is down.
    SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse});
    SetTabStop(false);
    SetVisible(false);
}

void TCustomPopupList::CreateParams(TCreateParams& Params) {
    TCustomListBox::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    if (auto* opener = dynamic_cast<TControl*>(Owner()))
        if (TCustomForm* form = GetParentForm(opener))
            if (form->HandleAllocated())
                Params.WndParent = form->Handle();
}

void TCustomPopupList::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (!PtInRect(ClientRect(), {X, Y})) {
        PressOutside(Button);
        return;
    }
    TCustomListBox::MouseDown(Button, Shift, X, Y);
}

// Unlike the list box it derives from, it never takes the focus by Tab, and it starts hidden.
WZ_REGISTER(TCustomPopupList) {
    Published.Property("TabStop", &TCustomPopupList::TabStop, &TCustomPopupList::SetTabStop)
        .Default(false);
    Published.Property("Visible", &TCustomPopupList::Visible, &TCustomPopupList::SetVisible)
        .Default(false);
}
