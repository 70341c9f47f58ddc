#pragma once
// A backend that is each of its parts itself, as the headless and the Qt backends are: it
// implements every part's methods and hands itself out for each. A backend made of separate
// part objects derives from TBackend alone.

#include "platform/ui/window/Backend.h"

class TWholeBackend : public TBackend,
                      public TBackendLoop,
                      public TBackendWindows,
                      public TBackendInput,
                      public TBackendFonts,
                      public TBackendDesktop,
                      public TBackendClipboard {
public:
    TBackendLoop& Loop() final { return *this; }
    TBackendWindows& Windows() final { return *this; }
    TBackendInput& Input() final { return *this; }
    TBackendFonts& Fonts() final { return *this; }
    TBackendDesktop& Desktop() final { return *this; }
    TBackendClipboard& Clipboard() final { return *this; }
};
