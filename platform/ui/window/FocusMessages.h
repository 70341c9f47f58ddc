#pragma once
// The focus's and the activation's messages. WM_SETFOCUS carries the window that lost the focus
// in WParam, WM_KILLFOCUS the one that gains it (0: none, or outside the program). WM_ACTIVATE
// carries the state (WA_*) in the low word of WParam and the window that loses or gains the
// activation in LParam.

#include "platform/ui/window/Messages.h"

#include <cstdint>

class TWMFocus {
public:
    explicit TWMFocus(const TMessage& Message) : FMessage(Message) {}

    HWND OtherWnd() const { return static_cast<HWND>(FMessage.WParam); }

private:
    const TMessage& FMessage;
};

using TWMSetFocus = TWMFocus;
using TWMKillFocus = TWMFocus;

class TWMActivate {
public:
    explicit TWMActivate(const TMessage& Message) : FMessage(Message) {}

    std::uint16_t State() const { return LOWORD(FMessage.WParam); }
    bool Inactive() const { return State() == WA_INACTIVE; }

private:
    const TMessage& FMessage;
};
