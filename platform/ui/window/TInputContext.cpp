/*
 * Keeps an input mode for each window and one open flag that all windows share, and passes
 * compositions between the backend and the focused control. Requests from controls change the mode
 * or the flag, may end a composition by message, and reach the backend through Changed. Calls from
 * the backend go the other way, through Query and Compose, and count only when the focus lies in
 * the top-level window named. The focus is not stored here but read from the window manager at
 * each call.
 */
#include "platform/ui/window/TInputContext.h"

#include "platform/ui/window/TWindowManager.h"
#include "platform/ui/window/TWindowTarget.h"
#include "platform/ui/window/WinApi.h"

namespace {

// The top-level window of a window with a handle; 0 for none.
HWND topLevelOf(HWND Window) {
    TWindowTarget* window = WindowManager().FindTarget(Window);
    return window ? window->TopLevel()->Handle() : 0;
}

bool isOpenMode(TImeMode Mode) {
    return Mode != imDisable && Mode != imClose && Mode != imDontCare;
}

} // namespace

TInputContext& InputContext() {
    // As long-lived as the window manager whose windows it serves.
    static TInputContext* context = new TInputContext;
    return *context;
}

// The new mode is stored before any message goes out, so a handler that asks for the mode already
// gets the new one.
void TInputContext::SetMode(HWND Window, TImeMode Mode) {
    if (Window == 0)
        return;
    const TImeMode before = this->Mode(Window);
    FModes[Window] = Mode;
    const HWND focus = WindowManager().Focus();
    if (Mode == imDisable && Window == focus && before != imDisable)
        SendMessage(focus, WM_IME_ENDCOMPOSITION, 1, 0);
    if (Mode == imClose)
        SetOpen(false);
    else if (isOpenMode(Mode))
        SetOpen(true);
    if (Mode != before)
        Changed(Window);
}

TImeMode TInputContext::Mode(HWND Window) const {
    const auto found = FModes.find(Window);
    return found == FModes.end() ? imDontCare : found->second;
}

void TInputContext::SetOpen(bool Value) {
    if (Value == FOpen)
        return;
    FOpen = Value;
    const HWND focus = WindowManager().Focus();
    // FOpen has already changed when this message runs. The handler may also move the focus, so
    // the focus is read again for Changed.
    if (!FOpen && focus != 0)
        SendMessage(focus, WM_IME_ENDCOMPOSITION, 1, 0);
    Changed(WindowManager().Focus());
}

bool TInputContext::ToggleKey(int Key, TShiftState Shift) {
    // The shift state must be exactly Alt: Alt+Shift with the same key does not toggle.
    const bool altGrave = Key == 0xC0 && Shift == TShiftState{ssAlt};
    if (Key != VK_KANJI && !altGrave)
        return false;
    const HWND focus = WindowManager().Focus();
    if (focus == 0 || Mode(focus) == imDisable)
        return false;
    SetOpen(!FOpen);
    return true;
}

TImeQuery TInputContext::Query(HWND TopLevel) {
    TImeQuery query;
    const HWND focus = WindowManager().Focus();
    TWindowTarget* control = WindowManager().FindTarget(focus);
    if (control == nullptr || control->TopLevel()->Handle() != TopLevel)
        return query;
    // A result of 0 means the control gave no answer, so whatever it wrote is thrown away.
    if (SendMessage(focus, WM_IME_REQUEST, 0, TWMImeRequest::Param(&query)) == 0)
        query = {};
    query.Mode = Mode(focus);
    query.Open = FOpen;
    if (query.Mode == imDisable)
        query.Accepts = false;
    // The handler may have destroyed the control, so the pointer is used again only if the handle
    // still leads to it.
    if (WindowManager().FindTarget(focus) != control)
        return {};
    // The caret moves from client to surface coordinates: with the origin at (10, 30), a caret at
    // x 5 is reported at x 15.
    const TPoint origin = control->SurfaceClientOrigin();
    OffsetRect(query.CaretRect, origin.X, origin.Y);
    return query;
}

void TInputContext::Compose(HWND TopLevel, const TImeComposition& Composition) {
    const HWND focus = WindowManager().Focus();
    if (focus == 0 || topLevelOf(focus) != TopLevel || Mode(focus) == imDisable)
        return;
    SendMessage(focus, WM_IME_COMPOSITION, 0, TWMImeComposition::Param(&Composition));
}

void TInputContext::Changed(HWND Window) {
    if (Window == 0 || Window != WindowManager().Focus())
        return;
    TBackend* backend = GetBackend();
    if (const HWND top = topLevelOf(Window); backend != nullptr && top != 0)
        backend->Input().ImeChanged(top);
}

void TInputContext::Cancel(HWND Window) {
    TBackend* backend = GetBackend();
    if (const HWND top = topLevelOf(Window); backend != nullptr && top != 0)
        backend->Input().ImeCancel(top);
}

void TInputContext::WindowDestroyed(HWND Window) {
    FModes.erase(Window);
}

void SetImeMode(HWND Window, TImeMode Mode) {
    InputContext().SetMode(Window, Mode);
}

TImeMode GetImeModeOf(HWND Window) {
    return InputContext().Mode(Window);
}
