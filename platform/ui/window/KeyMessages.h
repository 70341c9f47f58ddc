#pragma once
// The keyboard's messages, read and written through typed views. WM_KEYDOWN, WM_KEYUP and
// their WM_SYS* forms carry the virtual key in WParam (and the key's flags in LParam,
// KF_ALTDOWN_LPARAM); WM_CHAR and WM_SYSCHAR the character in WParam. A handler that takes a
// key or changes it writes it back, so that the handling after it sees what it left.
// CM_DIALOGKEY, a key the focused control does not want, asks its form: the virtual key in
// WParam, the keys held (MK_*) in LParam.

#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

class TWMKey {
public:
    explicit TWMKey(TMessage& Message) : FMessage(Message) {}

    int CharCode() const { return static_cast<int>(FMessage.WParam); }
    void SetCharCode(int Value) { FMessage.WParam = static_cast<WPARAM>(Value); }
    // WM_CHAR's character, a code point.
    char32_t Character() const { return static_cast<char32_t>(FMessage.WParam); }
    void SetCharacter(char32_t Value) { FMessage.WParam = Value; }

private:
    TMessage& FMessage;
};

class TCMDialogKey : public TMessageView {
public:
    using TMessageView::TMessageView;

    int CharCode() const { return static_cast<int>(FMessage.WParam); }
    WPARAM Keys() const { return static_cast<WPARAM>(FMessage.LParam); }
};
