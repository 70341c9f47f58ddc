#pragma once
// The focus's and the activation's messages. WM_SETFOCUS carries the window that lost the focus
// in WParam, WM_KILLFOCUS the one that gains it (0: none, or outside the program). WM_ACTIVATE
// carries the state (WA_*) in the low word of WParam (and the window that loses or gains the
// activation in LParam).

#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

class TWMFocus : public TMessageView {
public:
    using TMessageView::TMessageView;

    HWND OtherWnd() const { return static_cast<HWND>(FMessage.WParam); }
};

class TWMActivate : public TMessageView {
public:
    using TMessageView::TMessageView;

    bool Inactive() const { return LOWORD(FMessage.WParam) == WA_INACTIVE; }
};
