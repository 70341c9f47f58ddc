/*
 * Finds controls for an accessibility bridge and runs the requests it passes on. Press, Select and
 * ReplaceText share one pattern: Guarded outside, a dispatch scope inside, then the describer's
 * own method, which does the work.
 */
#include "platform/ui/access/TLayerAccessibility.h"

#include "platform/core/TDispatchScope.h"
#include "platform/ui/access/TEditAccessible.h"
#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/window/TWindowManager.h"

TControl* TLayerAccessibility::WindowControl(HWND Wnd) {
    return FindControl(Wnd);
}

TControl* TLayerAccessibility::FocusControl() {
    const HWND focus = WindowManager().Focus();
    return focus ? FindControl(focus) : nullptr;
}

HWND TLayerAccessibility::NativeWindowOf(TControl& Control) {
    auto* win = dynamic_cast<TWinControl*>(&Control);
    // A child control has a parent and so gets 0, even when it has a window handle of its own.
    if (!win || win->Parent() || !win->HandleAllocated())
        return 0;
    return win->Handle();
}

void TLayerAccessibility::Press(TAccessible& Describer, int Part) {
    WindowManager().Guarded([&] {
        // The scope lives inside the guarded call, so it has ended before an escaping exception
        // reaches Guarded.
        const TDispatchScope scope;
        Describer.Press(Part);
    });
}

void TLayerAccessibility::Select(TEditAccessible& Edit, int Start, int Length) {
    WindowManager().Guarded([&] {
        const TDispatchScope scope;
        Edit.Select(Start, Length);
    });
}

void TLayerAccessibility::ReplaceText(TEditAccessible& Edit, int Start, int End,
                                      const String& Text) {
    WindowManager().Guarded([&] {
        const TDispatchScope scope;
        // The result is dropped: the caller is not told whether the text changed.
        Edit.ReplaceText(Start, End, Text);
    });
}

TLayerAccessibility& LayerAccessibility() {
    static TLayerAccessibility accessibility;
    return accessibility;
}
