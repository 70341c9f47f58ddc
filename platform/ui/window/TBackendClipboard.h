#pragma once
// The system's clipboard, as text, and with it an HTML form of the same for programs that take
// tables (spreadsheets); the primary selection where the system has one.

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
    // X11's primary selection: the text last selected in any program, which a middle click
    // pastes. Empty where the system has none.
    virtual String SelectionText() { return String(); }
};
