#pragma once
// The layer's answers to a backend's accessibility bridge: its controls by window and by focus,
// and a reader's requests run as the layer runs input.

#include "platform/ui/access/TAccessibilitySink.h"

class TLayerAccessibility final : public TAccessibilitySink {
public:
    TControl* WindowControl(HWND Wnd) override;
    TControl* FocusControl() override;
    HWND NativeWindowOf(TControl& Control) override;
    void Press(TAccessible& Describer, int Part) override;
    void Select(TEditAccessible& Edit, int Start, int Length) override;
    void ReplaceText(TEditAccessible& Edit, int Start, int End, const String& Text) override;
};

// The one the backends are given.
TLayerAccessibility& LayerAccessibility();
