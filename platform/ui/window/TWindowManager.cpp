/*
 * Stands between the backend and the controls: native reports come in through the sink methods and
 * leave as messages, while requests for capture, timers, repainting and visibility go out to the
 * backend. A mouse report passes through activation, the search for a target and delivery; a key
 * goes to the focused window instead. Handlers run in the middle of these paths and may destroy
 * windows or move the focus, so handles are resolved anew and state is updated before messages are
 * sent. The capture and the control under the pointer are plain pointers, which a control must
 * clear through ControlDestroying when it goes; device contexts and timers are dropped with their
 * handle in FreeHandle.
 */
#include "platform/ui/window/TWindowManager.h"

#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/window/MouseMessages.h"
#include "platform/ui/window/TInputContext.h"
#include "platform/ui/window/TWindowTarget.h"

#include <algorithm>

namespace {

// Input reaches a window only while its top-level window is enabled: a modal form disables the
// others.
bool takesInput(TInputTarget* Target) {
    // A control that lies in no window has no host and takes no input.
    const TWindowTarget* w = HostWindowOf(Target);
    return w && w->TopLevel()->Enabled();
}

} // namespace

TWindowManager& WindowManager() {
    // Lives as long as the program: backends and forms destroyed at exit still reach it.
    static TWindowManager* manager = new TWindowManager;
    return *manager;
}

TWindowManager::TWindowManager() = default;
TWindowManager::~TWindowManager() = default;

TBackend* GetBackend() {
    return WindowManager().CurrentBackend();
}

void SetBackend(TBackend* Backend) {
    WindowManager().InstallBackend(Backend);
}

// The old backend loses its sink before the new one gets it, so the two never report here
// together. Neither is deleted here.
void TWindowManager::InstallBackend(TBackend* Backend) {
    if (FBackend == Backend)
        return;
    if (FBackend)
        FBackend->SetSink(nullptr);
    FBackend = Backend;
    if (FBackend)
        FBackend->SetSink(this);
}

void TWindowManager::FreeHandle(HWND Wnd) {
    if (!IsWindow(Wnd))
        return;
    // Hiding comes first because ShowTopLevel needs the handle to resolve to its window. It also
    // releases the capture and lets the activation move on before the handle is forgotten.
    if (IsTopLevelVisible(Wnd))
        ShowTopLevel(Wnd, false, false);
    ForgetHandle(Wnd);
    FFocusActivation.HandleFreed(Wnd);
    InputContext().WindowDestroyed(Wnd);
    for (auto it = FDCs.begin(); it != FDCs.end();)
        it = it->second.Wnd == Wnd ? FDCs.erase(it) : std::next(it);
    // The set is ordered by window and then by Id, so one window's timers lie side by side. With
    // {5,1}, {5,7} and {6,2}, freeing window 5 starts at {5,1} and stops at {6,2}.
    for (auto it = FTimers.lower_bound({Wnd, 0}); it != FTimers.end() && it->first == Wnd;) {
        if (TBackend* b = GetBackend())
            b->Loop().KillNativeTimer(Wnd, it->second);
        it = FTimers.erase(it);
    }
}

void TWindowManager::SetTimer(HWND Wnd, std::uintptr_t Id, int Ms) {
    if (!IsWindow(Wnd))
        return;
    // Setting an Id again keeps the single entry and hands the backend the new interval. An
    // interval of 0 or less becomes 1.
    FTimers.insert({Wnd, Id});
    if (TBackend* b = GetBackend())
        b->Loop().SetNativeTimer(Wnd, Id, std::max(Ms, 1));
}

void TWindowManager::KillTimer(HWND Wnd, std::uintptr_t Id) {
    if (FTimers.erase({Wnd, Id}) == 0)
        return;
    if (TBackend* b = GetBackend())
        b->Loop().KillNativeTimer(Wnd, Id);
}

// Showing a window that is already visible still raises it and may activate it, while hiding one
// that is already hidden does nothing. By the time TopLevelHidden moves the activation on, the
// window is marked hidden, has lost the capture and is natively hidden.
void TWindowManager::ShowTopLevel(HWND Wnd, bool Visible, bool Activate) {
    TWindowTarget* c = FindTarget(Wnd);
    if (!c)
        return;
    bool canActivate = Activate && TFocusActivation::Activatable(c);
    if (Visible) {
        SetTopLevelVisible(Wnd, true);
        BringToFront(Wnd);
        if (TBackend* b = GetBackend())
            b->Windows().ShowNativeWindow(Wnd, true, canActivate);
        if (canActivate)
            FFocusActivation.ActivateShown(Wnd);
        return;
    }
    if (!IsTopLevelVisible(Wnd))
        return;
    SetTopLevelVisible(Wnd, false);
    if (FCapture) {
        TWindowTarget* host = HostWindowOf(FCapture);
        if (host && host->TopLevel() == c)
            SetCaptureControl(nullptr);
    }
    if (TBackend* b = GetBackend())
        b->Windows().ShowNativeWindow(Wnd, false, false);
    FFocusActivation.TopLevelHidden(Wnd);
}

// FCapture changes before the old holder hears WM_CAPTURECHANGED, so its handler already sees the
// new state. Setting the same control again sends nothing.
void TWindowManager::SetCaptureControl(TInputTarget* Control) {
    if (Control == FCapture)
        return;
    TInputTarget* old = FCapture;
    FCapture = Control;
    TBackend* b = GetBackend();
    auto topOf = [](TInputTarget* x) -> HWND {
        TWindowTarget* w = HostWindowOf(x);
        if (!w)
            return 0;
        w = w->TopLevel();
        return w->HandleAllocated() ? w->Handle() : 0;
    };
    if (old) {
        if (b)
            if (HWND h = topOf(old))
                b->Input().SetNativeMouseGrab(h, false);
        old->Perform(WM_CAPTURECHANGED, 0, 0);
    }
    if (Control && b)
        if (HWND h = topOf(Control))
            b->Input().SetNativeMouseGrab(h, true);
}

// The control is being destroyed, so it gets no message and is not asked for its window. That is
// why the grab is released on every top-level window instead of on one.
void TWindowManager::ControlDestroying(TInputTarget* Control) {
    if (FCapture == Control) {
        FCapture = nullptr;
        if (TBackend* b = GetBackend())
            for (HWND h : TopLevelWindows())
                b->Input().SetNativeMouseGrab(h, false);
    }
    if (FMouseControl == Control)
        FMouseControl = nullptr;
}

HDC TWindowManager::GetDC(HWND Wnd) {
    TWindowTarget* c = FindTarget(Wnd);
    if (!c)
        return 0;
    // Numbers start at 1, which leaves 0 free to mean failure.
    HDC dc = FNextDC++;
    TPoint origin = c->SurfaceClientOrigin();
    // The clip is the client area in surface coordinates: a client area of 200 by 100 with its
    // origin at (4, 24) gives (4, 24) to (204, 124).
    TRect clip = c->ClientRect();
    OffsetRect(clip, origin.X, origin.Y);
    FDCs[dc] = {Wnd, nullptr, origin, clip};
    return dc;
}

// The window is ignored; the result is 1 for a known context and 0 for one already released.
int TWindowManager::ReleaseDC(HWND, HDC DC) {
    return FDCs.erase(DC) ? 1 : 0;
}

HDC TWindowManager::CreatePaintDC(HWND Wnd, TBackendPainter* Painter, TPoint Origin,
                                  const TRect& Clip) {
    HDC dc = FNextDC++;
    FDCs[dc] = {Wnd, Painter, Origin, Clip};
    return dc;
}

void TWindowManager::DeletePaintDC(HDC DC) {
    FDCs.erase(DC);
}

// The pointer leads into the map: it stays good while other contexts come and go, but not after
// this one is released or its window is freed.
TDCInfo* TWindowManager::DCInfo(HDC DC) {
    auto it = FDCs.find(DC);
    return it == FDCs.end() ? nullptr : &it->second;
}

void TWindowManager::Invalidate(HWND Wnd, const TRect* R) {
    TWindowTarget* c = FindTarget(Wnd);
    TBackend* b = GetBackend();
    if (!c || !b || !c->Showing())
        return;
    TWindowTarget* top = c->TopLevel();
    if (!top->HandleAllocated() || !IsTopLevelVisible(top->Handle()))
        return;
    TRect r = R ? *R : c->ClientRect();
    TPoint o = c->SurfaceClientOrigin();
    OffsetRect(r, o.X, o.Y);
    // Without a rectangle the whole window is repainted, not just its client area.
    // SurfaceWindowRect is already in surface coordinates, so it replaces the shifted value.
    if (!R) {
        r = c->SurfaceWindowRect();
    }
    if (IsRectEmpty(r))
        return;
    b->Windows().InvalidateNative(top->Handle(), r);
}

void TWindowManager::NativePaint(HWND Wnd, TBackendPainter& Painter, const TRect& Dirty) {
    Guarded([&] {
        if (TWindowTarget* c = FindTarget(Wnd))
            c->PaintTree(Painter, Dirty);
    });
}

// The new control is stored before the old one is told. The leave handler may destroy the new
// control or track another, so the enter message goes out only if the stored pointer is still the
// same.
void TWindowManager::TrackMouseControl(TInputTarget* Control) {
    if (Control == FMouseControl)
        return;
    TInputTarget* old = FMouseControl;
    FMouseControl = Control;
    if (old)
        old->Perform(CM_MOUSELEAVE);
    if (Control && Control == FMouseControl)
        Control->Perform(CM_MOUSEENTER);
}

void TWindowManager::DeliverMouse(TInputTarget* Target, UINT Msg, TShiftState Shift,
                                  TPoint Screen) {
    TPoint local = Target->ScreenToClient(Screen);
    Target->Perform(Msg, ShiftStateToKeys(Shift), MAKELPARAM(local.X, local.Y));
}

void TWindowManager::NativeMouse(HWND Wnd, TNativeMouseKind Kind, TMouseButton Button,
                                 TShiftState Shift, TPoint Pos) {
    Guarded([&] {
        TWindowTarget* top = FindTarget(Wnd);
        if (!top)
            return;
        // Pos is a surface position: with the client origin at (4, 24), a report at (14, 34) is
        // client point (10, 10), which then becomes a screen position.
        TPoint so = top->SurfaceClientOrigin();
        TPoint screen = top->ClientToScreen({Pos.X - so.X, Pos.Y - so.Y});
        bool press = Kind == nmPress || Kind == nmDoubleClick;
        // A capture taken before its form was disabled would keep every press from the rest.
        if (FCapture && !takesInput(FCapture))
            SetCaptureControl(nullptr);
        // A capture that passed the check above still gets its messages, even when the report
        // comes from a disabled window.
        if (!FCapture && !top->Enabled()) {
            if (press)
                FFocusActivation.ActivateInPlaceOf(Wnd);
            return;
        }
        // Activation runs handlers. When the window did not survive them, top must not be used
        // again; the capture is read only afterwards because they may have changed it.
        if (press && !FFocusActivation.ActivateForPress(Wnd))
            return;
        TInputTarget* target = FCapture;
        if (!target) {
            TWindowTarget* c = top;
            // Goes down through showing child windows to the innermost one under the pointer. A
            // child that is not such a window, like a control painted on its parent, ends the
            // search, and where there is no child the window itself is the target.
            for (;;) {
                TInputTarget* child = c->InputTargetAt(c->ScreenToClient(screen));
                if (TWindowTarget* w = child ? child->AsWindow() : nullptr; w && w->Showing()) {
                    c = w;
                    continue;
                }
                target = child ? child : c;
                break;
            }
            // Input over a disabled control is dropped, not handed to its parent. A control that
            // holds the capture skips this check.
            if (!target->Enabled())
                return;
        }
        // A double click reaches only a control that takes double clicks; others get a press.
        const bool dbl = Kind == nmDoubleClick && target->TakesDoubleClicks();
        const TMouseAction action = Kind == nmMove      ? maMove
                                    : Kind == nmRelease ? maRelease
                                    : dbl               ? maDoubleClick
                                                        : maPress;
        // Only moves change the control under the pointer. During a capture the target is the
        // holder, so the holder counts as that control wherever the pointer is.
        if (action == maMove)
            TrackMouseControl(target);
        DeliverMouse(target, MouseMessageFor(action, Button), Shift, screen);
    });
}

void TWindowManager::NativeWheel(HWND Wnd, int Delta, TShiftState Shift, TPoint Pos) {
    Guarded([&] {
        TWindowTarget* top = FindTarget(Wnd);
        if (!top || Delta == 0 || !top->Enabled())
            return;
        // The cursor's screen position travels in LParam, as on Windows.
        TPoint so = top->SurfaceClientOrigin();
        TPoint screen = top->ClientToScreen({Pos.X - so.X, Pos.Y - so.Y});
        // The wheel goes to the focused window, not to the one under the pointer. Both the
        // reporting window and the target's top-level window must be enabled.
        HWND target = Focus() ? Focus() : Wnd;
        if (TWindowTarget* t = FindTarget(target); !t || !takesInput(t))
            return;
        Send(target, WM_MOUSEWHEEL, TWMMouseWheel::WParamFor(Delta, ShiftStateToKeys(Shift)),
             MAKELPARAM(screen.X, screen.Y));
    });
}

// One press can give a key-down message and then character messages, which follow only if the
// key-down returned 0. A release gives a key-up message alone.
void TWindowManager::NativeKey(HWND Wnd, bool Down, int Key, TShiftState Shift,
                               const String& Text) {
    Guarded([&] {
        FKeyShift = Shift;
        HWND target = Focus() ? Focus() : (Active() ? Active() : Wnd);
        if (TWindowTarget* t = FindTarget(target); !t || !takesInput(t))
            return;
        bool alt = Shift.Contains(ssAlt);
        // The input method's own key: it opens or closes the input method, as the system
        // takes it before the window does.
        if (Down && InputContext().ToggleKey(Key, Shift))
            return;
        if (!Down) {
            Send(target, alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(Key),
                 alt ? KF_ALTDOWN_LPARAM : 0);
            return;
        }
        LRESULT handled = Send(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(Key),
                               alt ? KF_ALTDOWN_LPARAM : 0);
        if (handled)
            return;
        String text = Text;
        // These four keys produce a character even when the backend sends no text with them; any
        // other key without text ends here with no character message.
        if (text.empty()) {
            switch (Key) {
            case VK_RETURN:
                text = "\r";
                break;
            case VK_ESCAPE:
                text = "\x1b";
                break;
            case VK_BACK:
                text = "\b";
                break;
            case VK_TAB:
                text = "\t";
                break;
            default:
                break;
            }
        }
        // The receiver is looked up for each character, because a handler may move the focus: if
        // the first of two characters does so, the second goes to the newly focused window. The
        // rest is dropped once the receiver is gone.
        for (char32_t c : Utf8ToCodePoints(text)) {
            HWND to = Focus() ? Focus() : target;
            if (!IsWindow(to))
                return;
            Send(to, alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(c), 0);
        }
    });
}

void TWindowManager::NativeActivation(HWND Wnd, bool Active) {
    Guarded([&] {
        // The loss of activation by a single window is ignored; the window that gains it, or the
        // application's own report of leaving, brings the change.
        if (Active)
            FFocusActivation.NativeActivation(Wnd);
    });
}

void TWindowManager::NativeAppActivation(bool Active) {
    Guarded([&] {
        if (!Active) // the window that takes the activation reports itself
            FFocusActivation.NativeAppDeactivation();
    });
}

void TWindowManager::NativeCloseRequest(HWND Wnd) {
    Guarded([&] {
        TWindowTarget* c = FindTarget(Wnd);
        if (c && !c->Enabled()) {
            // A disabled window does not close: the modal window that disabled it comes up.
            FFocusActivation.ActivateInPlaceOf(Wnd);
            return;
        }
        Send(Wnd, WM_CLOSE, 0, 0);
    });
}

void TWindowManager::NativeSessionEnd() {
    Guarded([&] {
        if (OnSessionEnd)
            OnSessionEnd();
    });
}

void TWindowManager::NativePopupDismissed(HWND Wnd) {
    Guarded([&] { FFocusActivation.PopupDismissed(Wnd); });
}

void TWindowManager::NativeBoundsChanged(HWND Wnd, const TRect& Bounds) {
    Guarded([&] {
        TWindowTarget* c = FindTarget(Wnd);
        // Only top-level windows follow native bounds.
        if (!c || c->ParentWindow())
            return;
        TNativeWindowParams n;
        const TCreateParams& p = c->WindowParams();
        n.Style = p.Style;
        n.ExStyle = p.ExStyle;
        TRect frame = GetBackend() ? GetBackend()->Windows().FrameExtents(Wnd, n) : TRect{};
        // The earlier value comes back even when SetBounds throws, and a nested report restores
        // the outer window, not 0. Meanwhile InNativeBounds is true for Wnd, so code run by
        // SetBounds can tell a reported move from a requested one.
        const TScopeGuard restore([this, saved = FNativeBoundsOf] { FNativeBoundsOf = saved; });
        FNativeBoundsOf = Wnd;
        // The reported bounds leave out the frame, while the control's bounds include it. With a
        // frame of 8 left, 30 top, 8 right and 8 bottom, a report of 400 by 300 at (108, 130)
        // becomes 416 by 338 at (100, 100).
        c->SetBounds(Bounds.Left - frame.Left, Bounds.Top - frame.Top,
                     Bounds.Width() + frame.Left + frame.Right,
                     Bounds.Height() + frame.Top + frame.Bottom);
    });
}

void TWindowManager::NativeFrameChanged(HWND Wnd) {
    Guarded([&] { Send(Wnd, CM_FRAMECHANGED, 0, 0); });
}

void TWindowManager::NativeTimer(HWND Wnd, std::uintptr_t Id) {
    // A report that crossed the timer's end is dropped.
    if (!HasTimer(Wnd, Id))
        return;
    Guarded([&] { Send(Wnd, WM_TIMER, static_cast<WPARAM>(Id), 0); });
}

void TWindowManager::NativeMouseLeave(HWND Wnd) {
    Guarded([&] {
        // The control under the pointer is left, unless it holds the mouse.
        if (!FMouseControl || FCapture)
            return;
        // A leave report counts only for the top-level window that holds the tracked control, so
        // one from another window does not disturb it.
        TWindowTarget* host = HostWindowOf(FMouseControl);
        if (host && host->TopLevel()->HandleAllocated() && host->TopLevel()->Handle() == Wnd)
            TrackMouseControl(nullptr);
    });
}

TImeQuery TWindowManager::NativeImeQuery(HWND Wnd) {
    // Declared outside the guarded call, so a default answer is returned if that call does not
    // finish.
    TImeQuery query;
    Guarded([&] { query = InputContext().Query(Wnd); });
    return query;
}

void TWindowManager::NativeImeComposition(HWND Wnd, const TImeComposition& Composition) {
    Guarded([&] { InputContext().Compose(Wnd, Composition); });
}
