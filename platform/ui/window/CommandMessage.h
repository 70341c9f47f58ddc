#pragma once
// WM_COMMAND as a child window sends it to its parent (an edit's EN_CHANGE): the notification
// code in the high word of WParam, the child's id in the low word, the child's window in LParam.

#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

#include <cstdint>

class TWMCommand : public TMessageView {
public:
    using TMessageView::TMessageView;

    std::uint16_t NotifyCode() const { return HIWORD(FMessage.WParam); }
    HWND Ctl() const { return static_cast<HWND>(FMessage.LParam); }

    // The layer's child windows have no id: it is 0.
    static WPARAM WParamFor(std::uint16_t NotifyCode) { return MAKEWPARAM(0, NotifyCode); }
    static LPARAM LParamFor(HWND Ctl) { return static_cast<LPARAM>(Ctl); }
};
