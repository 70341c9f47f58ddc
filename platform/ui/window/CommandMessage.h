#pragma once
// WM_COMMAND as a child window sends it to its parent (an edit's EN_CHANGE): the notification
// code in the high word of WParam, the child's id in the low word, the child's window in LParam.

#include "platform/ui/window/Messages.h"

#include <cstdint>

class TWMCommand {
public:
    explicit TWMCommand(const TMessage& Message) : FMessage(Message) {}

    std::uint16_t NotifyCode() const { return HIWORD(FMessage.WParam); }
    std::uint16_t ItemID() const { return LOWORD(FMessage.WParam); }
    HWND Ctl() const { return static_cast<HWND>(FMessage.LParam); }

    static WPARAM WParamFor(std::uint16_t NotifyCode, std::uint16_t ItemID = 0) {
        return MAKEWPARAM(ItemID, NotifyCode);
    }
    static LPARAM LParamFor(HWND Ctl) { return static_cast<LPARAM>(Ctl); }

private:
    const TMessage& FMessage;
};
