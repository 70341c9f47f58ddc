#include "platform/ui/window/TFocusActivation.h"

#include "platform/ui/window/Backend.h"
#include "platform/ui/window/TInputContext.h"
#include "platform/ui/window/TWindowTable.h"
#include "platform/ui/window/TWindowTarget.h"

bool TFocusActivation::Activatable(const TWindowTarget* Window) {
    return (Window->WindowParams().ExStyle & WS_EX_NOACTIVATE) == 0 && Window->Enabled();
}

void TFocusActivation::RequestNativeActivation(HWND Wnd) {
    if (TBackend* b = GetBackend()) {
        FPendingNative = Wnd;
        b->Windows().ActivateNativeWindow(Wnd);
    }
}

HWND TFocusActivation::SetFocus(HWND Wnd) {
    HWND old = FFocus;
    if (Wnd == FFocus)
        return old;
    if (Wnd) {
        TWindowTarget* c = FWindows.FindTarget(Wnd);
        if (!c)
            return old;
        HWND top = c->TopLevel()->Handle();
        if (!FWindows.IsTopLevelVisible(top))
            return old;
        if (top != Active()) {
            SetActiveWindow(top);
            RequestNativeActivation(top);
            if (FFocus == Wnd || !FWindows.IsWindow(Wnd))
                return old;
        }
    }
    HWND current = FFocus;
    if (current)
        FWindows.Send(current, WM_KILLFOCUS, Wnd, 0);
    if (FFocus != current)
        return old; // a handler moved the focus itself
    if (Wnd && !FWindows.IsWindow(Wnd))
        return old;
    FFocus = Wnd;
    if (Wnd) {
        FWindows.Send(Wnd, WM_SETFOCUS, current, 0);
        InputContext().Changed(Wnd);
    }
    return old;
}

bool TFocusActivation::AnnounceActiveWindow(HWND Previous, HWND Wnd) {
    // The application comes back to the window it left, so neither window hears a CM_ message.
    if (Previous == Wnd)
        return true;
    if (Previous)
        FWindows.Send(Previous, CM_DEACTIVATE, 0, 0);
    // FActive already holds Wnd here; another value means that a CM_DEACTIVATE handler moved the
    // activation.
    if (FActive != Wnd || !FWindows.IsWindow(Wnd))
        return false;
    FWindows.Send(Wnd, CM_ACTIVATE, 0, 0);
    return FActive == Wnd && FWindows.IsWindow(Wnd);
}

void TFocusActivation::SetActiveWindow(HWND Wnd, bool ByClick) {
    if (!Wnd) {
        DeactivateApplication();
        return;
    }
    if (!FWindows.IsWindow(Wnd) || Wnd == Active())
        return;
    // The two differ while the application is inactive: with A stored and B activated, previous is
    // A and old is 0. A then gets CM_DEACTIVATE but no second WA_INACTIVE, which it had when the
    // application left.
    HWND previous = FActive;
    HWND old = Active();
    if (!FAppActive) {
        FAppActive = true;
        FWindows.SendToTopLevels(WM_ACTIVATEAPP, 1, 0);
        if (!FWindows.IsWindow(Wnd))
            return;
    }
    if (old && old != Wnd && FWindows.IsWindow(old)) {
        FWindows.Send(old, WM_NCACTIVATE, 0, 0);
        FWindows.Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), static_cast<LPARAM>(Wnd));
    }
    FActive = Wnd;
    if (!AnnounceActiveWindow(previous, Wnd))
        return;
    FWindows.BringToFront(Wnd);
    FWindows.Send(Wnd, WM_NCACTIVATE, 1, 0);
    if (FActive != Wnd)
        return;
    FWindows.Send(Wnd, WM_ACTIVATE, MAKEWPARAM(ByClick ? WA_CLICKACTIVE : WA_ACTIVE, 0),
                  static_cast<LPARAM>(old));
}

void TFocusActivation::DeactivateApplication() {
    if (!FAppActive)
        return;
    HWND active = FActive;
    if (active && FWindows.IsWindow(active)) {
        FWindows.Send(active, WM_NCACTIVATE, 0, 0);
        FWindows.Send(active, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
        // FActive is 0 when the window was freed by its handler; leaving then goes on.
        if (!FAppActive || (FActive != active && FActive != 0))
            return; // a handler moved the activation elsewhere
    }
    FAppActive = false;
    FWindows.SendToTopLevels(WM_ACTIVATEAPP, 0, 0);
    if (FFocus) {
        HWND f = FFocus;
        FWindows.Send(f, WM_KILLFOCUS, 0, 0);
        // A handler that moved the focus elsewhere keeps its choice.
        if (FFocus == f)
            FFocus = 0;
    }
}

HWND TFocusActivation::NextActivatable(HWND Except) const {
    TWindowTarget* c = FWindows.FindTarget(Except);
    // The owner form first, as Windows gives the activation back to an owned window's owner.
    if (c) {
        for (TWindowTarget* w = c->OwnerWindow(); w; w = w->OwnerWindow()) {
            if (!w->ParentWindow() && w->HandleAllocated() && w->Handle() != Except &&
                FWindows.IsTopLevelVisible(w->Handle()) && Activatable(w))
                return w->Handle();
        }
    }
    std::vector<HWND> windows = FWindows.TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it == Except || !FWindows.IsTopLevelVisible(*it))
            continue;
        TWindowTarget* w = FWindows.FindTarget(*it);
        if (w && Activatable(w))
            return *it;
    }
    return 0;
}

void TFocusActivation::ActivateShown(HWND Wnd) {
    // ShowTopLevel has already asked the backend to activate the window while showing it, so only
    // the expected report is noted.
    FPendingNative = Wnd;
    SetActiveWindow(Wnd);
}

void TFocusActivation::PassActivationOn(HWND Wnd) {
    HWND next = NextActivatable(Wnd);
    if (next)
        RequestNativeActivation(next);
    // With no candidate next is 0, and the application gives up the activation.
    SetActiveWindow(next);
}

void TFocusActivation::TopLevelHidden(HWND Wnd) {
    if (Active() == Wnd)
        PassActivationOn(Wnd);
}

void TFocusActivation::PopupDismissed(HWND Wnd) {
    // A popup already hidden has passed the activation on through TopLevelHidden.
    if (Active() == Wnd && FWindows.IsTopLevelVisible(Wnd))
        PassActivationOn(Wnd);
}

bool TFocusActivation::ActivateForPress(HWND Wnd) {
    FPendingNative = 0;
    TWindowTarget* top = FWindows.FindTarget(Wnd);
    if (!top || Wnd == Active() || !Activatable(top) || !FWindows.IsTopLevelVisible(Wnd))
        return true;
    SetActiveWindow(Wnd, true);
    FPendingNative = Wnd;
    return FWindows.IsWindow(Wnd);
}

void TFocusActivation::NativeActivation(HWND Wnd) {
    if (!FWindows.IsWindow(Wnd))
        return;
    if (FPendingNative && FPendingNative != Wnd)
        return; // an older report; the layer has moved on
    FPendingNative = 0;
    if (Wnd == Active())
        return;
    TWindowTarget* c = FWindows.FindTarget(Wnd);
    if (!c || !FWindows.IsTopLevelVisible(Wnd))
        return;
    if (!c->Enabled())
        ActivateInPlaceOf(Wnd);
    else if (Activatable(c))
        SetActiveWindow(Wnd);
}

void TFocusActivation::ActivateInPlaceOf(HWND Wnd) {
    HWND to = FActive;
    TWindowTarget* c = to && to != Wnd ? FWindows.FindTarget(to) : nullptr;
    if (!c || !Activatable(c) || !FWindows.IsTopLevelVisible(to))
        to = NextActivatable(Wnd);
    if (!to)
        return;
    FWindows.BringToFront(to);
    RequestNativeActivation(to);
    SetActiveWindow(to);
}

void TFocusActivation::NativeAppDeactivation() {
    // Otherwise the next report for another window would be taken for an older one and dropped.
    FPendingNative = 0;
    DeactivateApplication();
}

// Clears the stored handles without sending anything; FreeHandle hides a visible window first,
// which passes its activation on.
void TFocusActivation::HandleFreed(HWND Wnd) {
    if (FFocus == Wnd)
        FFocus = 0;
    if (FActive == Wnd)
        FActive = 0;
    if (FPendingNative == Wnd)
        FPendingNative = 0;
}
