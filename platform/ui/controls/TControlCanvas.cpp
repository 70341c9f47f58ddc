/*
 * Borrows a device context on demand and remembers it with its window, so that FreeHandle can
 * return exactly that pair.
 */
#include "platform/ui/controls/TControlCanvas.h"

#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/window/TWindowManager.h"

WZ_REGISTER(TControlCanvas) {}

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::SetControl(TControl* Value) {
    if (Value == FControl)
        return;
    // Must come before the switch: the context belongs to the old control's window.
    FreeHandle();
    FControl = Value;
}

void TControlCanvas::FreeHandle() {
    if (FOwnDC == 0)
        return;
    // A handle set from elsewhere, such as a paint's, stays in place.
    if (HandleAllocated() && TCanvas::Handle() == FOwnDC)
        SetHandle(0);
    WindowManager().ReleaseDC(FDCWnd, FOwnDC);
    FOwnDC = 0;
    FDCWnd = 0;
}

void TControlCanvas::CreateHandle() {
    if (!FControl)
        return;
    auto* w = dynamic_cast<TWinControl*>(FControl);
    // A control without its own window borrows its parent's.
    if (!w)
        w = FControl->Parent();
    if (!w || !w->HandleAllocated())
        return;
    FDCWnd = w->Handle();
    FOwnDC = WindowManager().GetDC(FDCWnd);
    SetHandle(FOwnDC);
}
