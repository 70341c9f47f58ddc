#pragma once
// The system's clipboard, as text, and with it an HTML form of the same for programs that take
// tables (spreadsheets).

#include "platform/rtl/String.h"

class TBackendClipboard {
public:
    virtual ~TBackendClipboard() = default;
    virtual String ClipboardText() = 0;
    virtual void SetClipboardText(const String& Text) = 0;
    // Both forms at once, each program taking the one it prefers; a clipboard without HTML
    // takes the text alone.
    virtual void SetClipboardTextAndHtml(const String& Text, const String& Html) {
        static_cast<void>(Html);
        SetClipboardText(Text);
    }
};
