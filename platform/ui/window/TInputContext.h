#pragma once
// The input context of the application: what the window system's input method (an IME that
// composes Japanese, a compose-key table) may do in which window, and the road of what it
// composes to the focused control.
//
// Each window has a mode (SetImeMode): imDisable keeps composition out of that window. Open or
// closed is one state the windows share, as the system's default input context is shared:
// imClose closes it, the open modes open it, imDontCare leaves it, and the input method's
// toggle key (半角/全角, or Alt+` on other keyboards) flips it for a window that is not
// disabled. While it is closed, keys reach the controls as typed.
//
// The backend reports compositions for a top-level window; the context hands them to the
// focused control as WM_IME_COMPOSITION and answers the input method's questions by asking
// that control (WM_IME_REQUEST). The control keeps the composition and ends it itself (on the
// loss of focus, on a click) by committing or dropping it, then has the backend drop its copy.

#include "platform/ui/window/InputMethod.h"

#include <map>

class TInputContext {
public:
    void SetMode(HWND Window, TImeMode Mode);
    // The mode last set for the window; imDontCare when none was.
    TImeMode Mode(HWND Window) const;
    bool Open() const { return FOpen; }
    // Opening or closing ends a composition in progress, committing it.
    void SetOpen(bool Value);
    // Flips the open state when Key (with Shift) is the toggle key and the focused window is
    // not disabled; true when it did.
    bool ToggleKey(int Key, TShiftState Shift);

    // For the backend: the focused control's answer, when it lies in TopLevel.
    TImeQuery Query(HWND TopLevel);
    // For the backend: hands what the input method composed in TopLevel to the focused control.
    void Compose(HWND TopLevel, const TImeComposition& Composition);

    // Tells the backend that what Window answers changed (its caret, its text, the focus, its
    // mode); nothing unless Window has the focus.
    void Changed(HWND Window);
    // Has the backend drop what the input method composes in Window's top-level window.
    void Cancel(HWND Window);
    void WindowDestroyed(HWND Window);

private:
    std::map<HWND, TImeMode> FModes;
    bool FOpen = true;
};

TInputContext& InputContext();

// The platform's calls on a window's input method: the window's mode, as TInputContext has it.
void SetImeMode(HWND Window, TImeMode Mode);
TImeMode GetImeModeOf(HWND Window);
