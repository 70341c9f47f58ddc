#pragma once
// The system's clipboard, as text.

#include "platform/rtl/String.h"

class TBackendClipboard {
public:
    virtual ~TBackendClipboard() = default;
    virtual String ClipboardText() = 0;
    virtual void SetClipboardText(const String& Text) = 0;
};
