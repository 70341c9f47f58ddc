#pragma once
// The keyboard focus and the activation of top-level windows, turned into messages in Windows
// order:
//
//   focus moves:          WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one
//   activation:           [WM_ACTIVATEAPP 1 to every top-level window, when the application
//                          was inactive] WM_NCACTIVATE 0 and WM_ACTIVATE WA_INACTIVE to the old
//                          window; when the application's active window changes, CM_DEACTIVATE
//                          to the one it had and CM_ACTIVATE to the new one (the forms'
//                          OnDeactivate and OnActivate); WM_NCACTIVATE 1 and WM_ACTIVATE to the new
//                          window (whose default handling moves the focus into it)
//   application leaves:   WM_NCACTIVATE 0, WM_ACTIVATE WA_INACTIVE to the active window,
//                          WM_ACTIVATEAPP 0 to every top-level window, WM_KILLFOCUS
//   press on an inactive window: the window is activated first, then the press is delivered
//   press on a disabled window: the press is dropped and the active (modal) window is raised
//   hiding the active window: another visible window of the application is activated (its
//                          owner first), or the application gives up the activation
//
// The application's active window is stored here and only here; it is kept while another
// application is active, as the window that gets the activation back. The forms' Active and the
// screen's ActiveForm are read from it.
//
// The backend's own reports of activation only confirm what the layer did, or tell it of a
// change the user made (a click on the title bar, Alt+Tab).

#include "platform/ui/window/Messages.h"

class TWindowTable;
class TWindowTarget;

class TFocusActivation {
public:
    explicit TFocusActivation(TWindowTable& Windows) : FWindows(Windows) {}

    HWND Focus() const { return FFocus; }
    // Moves the focus to Wnd (0: nowhere), activating its top-level window first; returns the
    // window that had it.
    HWND SetFocus(HWND Wnd);

    // The active window; 0 while the application is inactive.
    HWND Active() const { return FAppActive ? FActive : 0; }
    // The application's active window, also while another application is active.
    HWND LastActive() const { return FActive; }
    bool AppActive() const { return FAppActive; }
    // Activates a top-level window (0: the application gives up the activation).
    void SetActiveWindow(HWND Wnd, bool ByClick = false);

    // A top-level window was shown and takes the activation.
    void ActivateShown(HWND Wnd);
    // A top-level window was hidden: when it was active, another one takes the activation.
    void TopLevelHidden(HWND Wnd);
    // The window system closed the popup Wnd: when it was active, the activation moves on as
    // when it is hidden, and the popup hears of the loss (its Deactivate decides whether it
    // closes).
    void PopupDismissed(HWND Wnd);
    // A press on a top-level window activates it when it is not active; false when the window
    // did not survive its activation.
    bool ActivateForPress(HWND Wnd);
    // The backend reports that a window got the native activation, or that the application lost it.
    void NativeActivation(HWND Wnd);
    void NativeAppDeactivation();
    // Wnd is disabled (another window runs modally) and the user went to it: the activation
    // goes to the window that holds it (the modal one), raised, rather than to Wnd.
    void ActivateInPlaceOf(HWND Wnd);
    void HandleFreed(HWND Wnd);

    // False for windows that never take the activation (WS_EX_NOACTIVATE) and for disabled ones.
    static bool Activatable(const TWindowTarget* Window);

private:
    HWND NextActivatable(HWND Except) const;
    // The active window Wnd gives up the activation to the next one (its owner first).
    void PassActivationOn(HWND Wnd);
    void DeactivateApplication();
    // Tells the application's previous active window and the new one that the activation moved;
    // false when a handler moved it on or freed the new window.
    bool AnnounceActiveWindow(HWND Previous, HWND Wnd);
    // Asks the backend to activate the window natively; its report of that is expected.
    void RequestNativeActivation(HWND Wnd);

    TWindowTable& FWindows;
    HWND FFocus = 0;
    HWND FActive = 0;
    bool FAppActive = false;
    HWND FPendingNative = 0; // activation asked of the backend, not yet confirmed
};
