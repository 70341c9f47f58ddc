/*
 * Turns the backend's reports into messages for controls and keeps the state these depend on:
 * handles, z-order, focus, activation, capture and device contexts. A report enters through a
 * Native method, runs inside Guarded and reaches a control through Send or Perform, which call it
 * directly; posted messages wait in a queue for DispatchPosted. Handlers may destroy windows or
 * move the focus in the middle of a step, so the methods often look a handle up again or compare
 * the state after sending.
 */
#include "platform/ui/TWindowManager.h"

#include "platform/ui/TCustomForm.h"
#include "platform/ui/TWinControl.h"

#include <algorithm>

// Reports an exception that escaped a handler; defined by the application.
void HandleLoopException(const std::exception& E);

TWindowManager& WindowManager() {
    // Lives as long as the program: backends and forms destroyed at exit still reach it.
    static TWindowManager* manager = new TWindowManager;
    return *manager;
}

TWindowManager::TWindowManager() = default;
TWindowManager::~TWindowManager() = default;

void TWindowManager::BackendChanged(TBackend* Backend) {
    if (Backend)
        Backend->SetSink(this);
}

// Catches what derives from std::exception and hands it to the application; other types pass
// through to the caller.
template <class F> void TWindowManager::Guarded(F&& Body) {
    try {
        Body();
    } catch (const std::exception& e) {
        HandleLoopException(e);
    }
}

HWND TWindowManager::AllocateHandle(TWinControl* Control) {
    // Handles only count up, so a freed one is not given out again and a message still queued for
    // it finds no window.
    HWND h = FNextHandle++;
    FHandles[h] = Control;
    if (!Control->Parent())
        FZOrder.push_back(h);
    return h;
}

void TWindowManager::FreeHandle(HWND Wnd) {
    if (!FHandles.count(Wnd))
        return;
    // Hiding comes first, while the handle is still in the table: ShowTopLevel needs the control
    // to release the capture and pass the activation on. For a child window the lookup adds a
    // false entry, erased below.
    if (FVisibleTop[Wnd])
        ShowTopLevel(Wnd, false, false);
    FHandles.erase(Wnd);
    FVisibleTop.erase(Wnd);
    std::erase(FZOrder, Wnd);
    if (FFocus == Wnd)
        FFocus = 0;
    if (FActive == Wnd)
        FActive = 0;
    if (FPendingNative == Wnd)
        FPendingNative = 0;
    // DCs still open on the window go with it; DCInfo then returns nullptr for them.
    for (auto it = FDCs.begin(); it != FDCs.end();)
        it = it->second.Wnd == Wnd ? FDCs.erase(it) : std::next(it);
}

TWinControl* TWindowManager::FindControl(HWND Wnd) const {
    auto it = FHandles.find(Wnd);
    return it == FHandles.end() ? nullptr : it->second;
}

void TWindowManager::BringToFront(HWND Wnd) {
    auto it = std::find(FZOrder.begin(), FZOrder.end(), Wnd);
    if (it == FZOrder.end())
        return;
    FZOrder.erase(it);
    FZOrder.push_back(Wnd);
}

LRESULT TWindowManager::Send(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* c = FindControl(Wnd);
    if (!c)
        return 0;
    return c->Perform(Msg, WParam, LParam);
}

bool TWindowManager::Post(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!IsWindow(Wnd))
        return false;
    FQueue.push_back({Wnd, Msg, WParam, LParam});
    if (TBackend* b = GetBackend())
        b->Wake();
    return true;
}

bool TWindowManager::DispatchPosted() {
    if (FQueue.empty())
        return false;
    // Copied and removed before the dispatch, so a handler may post or dispatch further messages,
    // and a message whose handler throws is not delivered twice.
    TPosted m = FQueue.front();
    FQueue.pop_front();
    Guarded([&] { Send(m.Wnd, m.Msg, m.WParam, m.LParam); });
    return true;
}

void TWindowManager::SendToTopLevels(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Walks a copy, because handlers may raise, create or destroy windows. A handle freed on the
    // way makes Send return 0.
    for (HWND h : std::vector<HWND>(FZOrder))
        Send(h, Msg, WParam, LParam);
}

HWND TWindowManager::SetFocus(HWND Wnd) {
    HWND old = FFocus;
    if (Wnd == FFocus)
        return old;
    if (Wnd) {
        TWinControl* c = FindControl(Wnd);
        if (!c)
            return old;
        // The focus does not enter a hidden top-level window; the call then changes nothing.
        HWND top = c->TopLevel()->Handle();
        if (!IsTopLevelVisible(top))
            return old;
        if (top != FActive || !FAppActive) {
            SetActiveWindow(top);
            if (TBackend* b = GetBackend()) {
                // Set before the request, so that a report naming another window is taken as
                // outdated by NativeActivation until this one is confirmed.
                FPendingNative = top;
                b->ActivateNativeWindow(top);
            }
            // Handling the activation may already have put the focus on Wnd, or destroyed it.
            if (FFocus == Wnd || !IsWindow(Wnd))
                return old;
        }
    }
    // Read again, as the activation may have moved the focus. The caller still gets the window
    // that had it when the call began.
    HWND current = FFocus;
    if (current)
        Send(current, WM_KILLFOCUS, Wnd, 0);
    if (FFocus != current)
        return old; // a handler moved the focus itself
    // The WM_KILLFOCUS handler may have destroyed the window that was to get the focus.
    if (Wnd && !IsWindow(Wnd))
        return old;
    // Changed between the two messages: during WM_KILLFOCUS Focus() still names the old window,
    // during WM_SETFOCUS the new one.
    FFocus = Wnd;
    if (Wnd)
        Send(Wnd, WM_SETFOCUS, current, 0);
    return old;
}

void TWindowManager::SetActiveWindow(HWND Wnd, bool ByClick) {
    if (Wnd && !IsWindow(Wnd))
        return;
    if (Wnd == FActive && (Wnd == 0 || FAppActive))
        return;
    HWND old = FActive;
    if (Wnd && !FAppActive) {
        // Set before the broadcast, so handlers of WM_ACTIVATEAPP already find the application
        // active. One of them may destroy Wnd, hence the check after it.
        FAppActive = true;
        SendToTopLevels(WM_ACTIVATEAPP, 1, 0);
        if (Wnd && !IsWindow(Wnd))
            return;
    }
    if (old && old != Wnd && IsWindow(old)) {
        Send(old, WM_NCACTIVATE, 0, 0);
        Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), static_cast<LPARAM>(Wnd));
    }
    // Until here Active() names the old window, which has now been told that it loses the
    // activation.
    FActive = Wnd;
    if (!Wnd) {
        if (FAppActive) {
            FAppActive = false;
            SendToTopLevels(WM_ACTIVATEAPP, 0, 0);
        }
        if (FFocus) {
            HWND f = FFocus;
            Send(f, WM_KILLFOCUS, 0, 0);
            // Cleared only if the handler left the focus where it was.
            if (FFocus == f)
                FFocus = 0;
        }
        return;
    }
    BringToFront(Wnd);
    Send(Wnd, WM_NCACTIVATE, 1, 0);
    // A handler may have activated another window or destroyed this one; WM_ACTIVATE would then
    // announce a state that no longer holds.
    if (FActive != Wnd)
        return;
    Send(Wnd, WM_ACTIVATE, MAKEWPARAM(ByClick ? WA_CLICKACTIVE : WA_ACTIVE, 0),
         static_cast<LPARAM>(old));
}

bool TWindowManager::IsTopLevelVisible(HWND Wnd) const {
    auto it = FVisibleTop.find(Wnd);
    return it != FVisibleTop.end() && it->second;
}

static bool activatable(const TWinControl* c) {
    return (c->WindowParams().ExStyle & WS_EX_NOACTIVATE) == 0;
}

// Finds the window to activate once Except is hidden, or 0. Without a suitable owner it takes the
// topmost visible one that accepts activation: with a z-order of A, B, C from the bottom and C
// excepted, B is tried first, then A.
HWND TWindowManager::NextActivatable(HWND Except) const {
    TWinControl* c = FindControl(Except);
    // The owner form first, as Windows gives the activation back to an owned window's owner.
    if (c) {
        for (TComponent* o = c->Owner(); o; o = o->Owner()) {
            // Owners that are not windows, or that sit inside a parent, are passed over and the
            // walk goes on to their own owners.
            auto* w = dynamic_cast<TWinControl*>(o);
            if (w && !w->Parent() && w->HandleAllocated() && w->Handle() != Except &&
                IsTopLevelVisible(w->Handle()) && activatable(w))
                return w->Handle();
        }
    }
    for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it) {
        if (*it == Except || !IsTopLevelVisible(*it))
            continue;
        TWinControl* w = FindControl(*it);
        if (w && activatable(w))
            return *it;
    }
    return 0;
}

void TWindowManager::ShowTopLevel(HWND Wnd, bool Visible, bool Activate) {
    TWinControl* c = FindControl(Wnd);
    if (!c)
        return;
    bool canActivate = Activate && activatable(c);
    if (Visible) {
        // Marked visible before the activation, because SetFocus refuses windows whose top level
        // is not.
        FVisibleTop[Wnd] = true;
        BringToFront(Wnd);
        if (TBackend* b = GetBackend())
            b->ShowNativeWindow(Wnd, true, canActivate);
        if (canActivate) {
            FPendingNative = Wnd;
            SetActiveWindow(Wnd);
        }
        return;
    }
    if (!IsTopLevelVisible(Wnd))
        return;
    FVisibleTop[Wnd] = false;
    if (FCapture) {
        auto* w = dynamic_cast<TWinControl*>(FCapture);
        // A captured control without a window of its own is placed through its parent. Capture
        // held inside the window being hidden is released; capture elsewhere stays.
        TWinControl* parent = w ? w : FCapture->Parent();
        if (parent && parent->TopLevel() == c)
            SetCaptureControl(nullptr);
    }
    if (TBackend* b = GetBackend())
        b->ShowNativeWindow(Wnd, false, false);
    if (FActive != Wnd)
        return;
    // When nothing is left to activate, next is 0 and SetActiveWindow makes the application
    // inactive.
    HWND next = NextActivatable(Wnd);
    if (next) {
        FPendingNative = next;
        if (TBackend* b = GetBackend())
            b->ActivateNativeWindow(next);
    }
    SetActiveWindow(next);
}

void TWindowManager::SetCaptureControl(TControl* Control) {
    if (Control == FCapture)
        return;
    TControl* old = FCapture;
    // Replaced before the old control hears WM_CAPTURECHANGED, so its handler already sees the new
    // holder.
    FCapture = Control;
    TBackend* b = GetBackend();
    auto topOf = [](TControl* x) -> HWND {
        TWinControl* w = dynamic_cast<TWinControl*>(x);
        if (!w)
            w = x->Parent();
        if (!w)
            return 0;
        w = w->TopLevel();
        return w->HandleAllocated() ? w->Handle() : 0;
    };
    // The old grab is released before the new one is taken. When both controls share a top-level
    // window, the other order would end with no grab.
    if (old) {
        if (b)
            if (HWND h = topOf(old))
                b->SetNativeMouseGrab(h, false);
        old->Perform(WM_CAPTURECHANGED, 0, 0);
    }
    if (Control && b)
        if (HWND h = topOf(Control))
            b->SetNativeMouseGrab(h, true);
}

// Clears the bare pointers to a control that is going away. The control itself is not called: no
// WM_CAPTURECHANGED is sent, and the grab is released on every top-level window rather than on one
// looked up through it.
void TWindowManager::ControlDestroying(TControl* Control) {
    if (FCapture == Control) {
        FCapture = nullptr;
        if (TBackend* b = GetBackend())
            for (HWND h : FZOrder)
                b->SetNativeMouseGrab(h, false);
    }
    if (FMouseControl == Control)
        FMouseControl = nullptr;
}

HDC TWindowManager::GetDC(HWND Wnd) {
    TWinControl* c = FindControl(Wnd);
    if (!c)
        return 0;
    HDC dc = FNextDC++;
    TPoint origin = c->SurfaceClientOrigin();
    // Moved from client to surface coordinates: a client rectangle of (0, 0, 200, 100) with its
    // origin at (4, 23) gives a clip of (4, 23, 204, 123).
    TRect clip = c->ClientRect();
    OffsetRect(clip, origin.X, origin.Y);
    FDCs[dc] = {Wnd, nullptr, origin, clip};
    return dc;
}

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

// The pointer leads into the table and holds until that DC is released or deleted, or its window
// is freed; adding other DCs does not move it.
TDCInfo* TWindowManager::DCInfo(HDC DC) {
    auto it = FDCs.find(DC);
    return it == FDCs.end() ? nullptr : &it->second;
}

void TWindowManager::Invalidate(HWND Wnd, const TRect* R) {
    TWinControl* c = FindControl(Wnd);
    TBackend* b = GetBackend();
    if (!c || !b || !c->Showing())
        return;
    TWinControl* top = c->TopLevel();
    if (!top->HandleAllocated() || !IsTopLevelVisible(top->Handle()))
        return;
    TRect r = R ? *R : c->ClientRect();
    TPoint o = c->SurfaceClientOrigin();
    OffsetRect(r, o.X, o.Y);
    // Without a rectangle the whole window is marked, not just the client area computed above.
    if (!R) {
        r = c->SurfaceWindowRect();
    }
    if (IsRectEmpty(r))
        return;
    b->InvalidateNative(top->Handle(), r);
}

void TWindowManager::Update(HWND) {
    // Painting happens when the backend asks; nothing to force here.
}

void TWindowManager::NativePaint(HWND Wnd, TBackendPainter& Painter, const TRect& Dirty) {
    Guarded([&] {
        TWinControl* c = FindControl(Wnd);
        if (c)
            c->PaintTree(Painter, Dirty);
    });
}

void TWindowManager::TrackMouseControl(TControl* Control) {
    if (Control == FMouseControl)
        return;
    TControl* old = FMouseControl;
    FMouseControl = Control;
    if (old)
        old->Perform(CM_MOUSELEAVE);
    // The leave handler may have changed the tracked control, or destroyed this one, which
    // ControlDestroying then clears; no enter is sent in that case.
    if (Control && Control == FMouseControl)
        Control->Perform(CM_MOUSEENTER);
}

// Under capture the position may lie outside the target: a local X of -5 travels as 0xFFFB in the
// low word and has to be read back as signed.
void TWindowManager::DeliverMouse(TControl* Target, UINT Msg, TShiftState Shift, TPoint Screen) {
    TPoint local = Target->ScreenToClient(Screen);
    Target->Perform(Msg, ShiftStateToKeys(Shift), MAKELPARAM(local.X, local.Y));
}

void TWindowManager::NativeMouse(HWND Wnd, TNativeMouseKind Kind, TMouseButton Button,
                                 TShiftState Shift, TPoint Pos) {
    Guarded([&] {
        TWinControl* top = FindControl(Wnd);
        if (!top)
            return;
        // Pos is relative to the window's surface. With the client origin at (4, 23), a Pos of
        // (54, 73) is client point (50, 50); the screen point made from it serves for every
        // control below.
        TPoint so = top->SurfaceClientOrigin();
        TPoint screen = top->ClientToScreen({Pos.X - so.X, Pos.Y - so.Y});
        bool press = Kind == nmPress || Kind == nmDoubleClick;
        if (press) {
            FPendingNative = 0;
            if ((Wnd != FActive || !FAppActive) && activatable(top) && IsTopLevelVisible(Wnd)) {
                // Activation runs handlers that may destroy the window, so the token is taken
                // before and tested before top is used again.
                auto alive = top->AliveToken();
                SetActiveWindow(Wnd, true);
                FPendingNative = Wnd;
                if (!*alive)
                    return;
            }
        }
        // A capturing control gets the message wherever the mouse is, without the hit test or the
        // Enabled check.
        TControl* target = FCapture;
        if (!target) {
            // Goes down through showing windowed children until the point hits a control without a
            // window, or no child at all; then the innermost window itself is the target.
            TWinControl* c = top;
            for (;;) {
                TControl* child = c->ControlAtPos(c->ScreenToClient(screen), true, true);
                if (auto* w = dynamic_cast<TWinControl*>(child); w && w->Showing()) {
                    c = w;
                    continue;
                }
                target = child ? child : c;
                break;
            }
            if (!target->Enabled())
                return;
        }
        UINT msg = WM_MOUSEMOVE;
        // A control without csDoubleClicks gets the second press as an ordinary button-down
        // message.
        bool dbl = Kind == nmDoubleClick && target->ControlStyle().Contains(csDoubleClicks);
        switch (Kind) {
        case nmPress:
        case nmDoubleClick:
            msg = Button == mbLeft    ? (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN)
                  : Button == mbRight ? (dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN)
                                      : (dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN);
            break;
        case nmRelease:
            msg = Button == mbLeft ? WM_LBUTTONUP : Button == mbRight ? WM_RBUTTONUP : WM_MBUTTONUP;
            break;
        case nmMove:
            TrackMouseControl(target);
            break;
        }
        DeliverMouse(target, msg, Shift, screen);
    });
}

void TWindowManager::NativeWheel(HWND Wnd, int Delta, TShiftState Shift, TPoint Pos) {
    Guarded([&] {
        TWinControl* top = FindControl(Wnd);
        if (!top || Delta == 0)
            return;
        // The cursor's screen position travels in LParam, as on Windows.
        TPoint so = top->SurfaceClientOrigin();
        TPoint screen = top->ClientToScreen({Pos.X - so.X, Pos.Y - so.Y});
        // The wheel follows the keyboard focus, not the mouse; the window under the mouse gets it
        // only when nothing has the focus.
        HWND target = FFocus ? FFocus : Wnd;
        // The signed Delta is packed into 16 bits: -120 travels as 0xFF88 in the high word.
        Send(target, WM_MOUSEWHEEL,
             MAKEWPARAM(static_cast<std::uint16_t>(ShiftStateToKeys(Shift)),
                        static_cast<std::uint16_t>(Delta)),
             MAKELPARAM(screen.X, screen.Y));
    });
}

void TWindowManager::NativeKey(HWND Wnd, bool Down, int Key, TShiftState Shift,
                               const String& Text) {
    Guarded([&] {
        // Key messages carry the key code and, of the modifiers, only Alt; handlers get the rest
        // through KeyShiftState.
        FKeyShift = Shift;
        HWND target = FFocus ? FFocus : (FActive ? FActive : Wnd);
        if (!IsWindow(target))
            return;
        bool alt = Shift.Contains(ssAlt);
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
        // Fills in the character for keys reported without text: Enter with an empty Text still
        // produces a WM_CHAR of 13.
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
        // Sends one message per code point, even above 0xFFFF. The focus is read each time, so if
        // the key-down or an earlier character moved it, the rest go to the new window.
        for (char32_t c : Utf8ToCodePoints(text)) {
            HWND to = FFocus ? FFocus : target;
            if (!IsWindow(to))
                return;
            Send(to, alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(c), 0);
        }
    });
}

// Acts only on a window gaining the activation. If the layer has just asked for B, a late report
// of A is dropped; the report of B clears the request and, with B already active, sends nothing
// more.
void TWindowManager::NativeActivation(HWND Wnd, bool Active) {
    Guarded([&] {
        if (!Active || !IsWindow(Wnd))
            return;
        if (FPendingNative && FPendingNative != Wnd)
            return; // an older report; the layer has moved on
        FPendingNative = 0;
        if (Wnd != FActive || !FAppActive) {
            TWinControl* c = FindControl(Wnd);
            if (c && activatable(c) && IsTopLevelVisible(Wnd))
                SetActiveWindow(Wnd);
        }
    });
}

void TWindowManager::NativeAppActivation(bool Active) {
    Guarded([&] {
        if (Active)
            return; // the window that takes the activation reports itself
        // Drops an unconfirmed request, so that the next window reported active is accepted
        // whichever it is.
        FPendingNative = 0;
        SetActiveWindow(0);
    });
}

void TWindowManager::NativeCloseRequest(HWND Wnd) {
    Guarded([&] { Send(Wnd, WM_CLOSE, 0, 0); });
}

void TWindowManager::NativeBoundsChanged(HWND Wnd, const TRect& Bounds) {
    Guarded([&] {
        TWinControl* c = FindControl(Wnd);
        if (!c || c->Parent())
            return;
        TNativeWindowParams n;
        const TCreateParams& p = c->WindowParams();
        n.Style = p.Style;
        n.ExStyle = p.ExStyle;
        // The control's bounds include the frame, the reported ones do not. With a frame of 4
        // left, 23 top, 4 right and 4 bottom, a report of 200 by 100 at (104, 123) becomes 208 by
        // 127 at (100, 100).
        TRect frame = GetBackend() ? GetBackend()->FrameExtents(n) : TRect{};
        // InNativeBounds answers true for this window while SetBounds runs. The earlier value
        // comes back afterwards, also on a throw, so nested reports do not disturb each other.
        HWND saved = FNativeBoundsOf;
        FNativeBoundsOf = Wnd;
        try {
            c->SetBounds(Bounds.Left - frame.Left, Bounds.Top - frame.Top,
                         Bounds.Width() + frame.Left + frame.Right,
                         Bounds.Height() + frame.Top + frame.Bottom);
        } catch (...) {
            FNativeBoundsOf = saved;
            throw;
        }
        FNativeBoundsOf = saved;
    });
}
