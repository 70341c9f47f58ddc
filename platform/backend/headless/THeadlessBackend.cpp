/*
 * Plays the window system in memory, so that windows, input, timers and painting work without a
 * display. The platform's calls change the window table, stacking order and focus kept here, while
 * the input methods turn a simulated user's actions into calls on the sink. Focus changes caused
 * by showing, activating, hiding or destroying a window are queued until ProcessNativeEvents,
 * which then paints the dirty windows; a mouse press or SetNativeFocus reports at once. Timers
 * fire only inside AdvanceTime.
 */
#include "platform/backend/headless/THeadlessBackend.h"

#include "platform/ui/window/Messages.h"

#include <algorithm>

namespace {

// WS_CAPTION is two bits, one of them WS_BORDER, so a popup must have both to count as framed; a
// popup with a plain border has no system frame.
bool hasSystemFrame(const TNativeWindowParams& params) {
    return (params.Style & WS_POPUP) == 0 || (params.Style & WS_CAPTION) == WS_CAPTION;
}

// Letters share the key code of their capital, so 'a' (97) gives 65. Other characters outside
// digits and space give 0, and TypeText then delivers them through the key's text alone.
int keyOfCodePoint(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<int>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
        return static_cast<int>(c);
    return 0;
}

} // namespace

THeadlessBackend::THeadlessBackend() {
    FScreens.push_back({Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)});
}

THeadlessBackend::~THeadlessBackend() {
    // A backend installed since then stays registered.
    if (GetBackend() == this)
        SetBackend(nullptr);
}

THeadlessBackend& THeadlessBackend::Install() {
    // One object serves the whole process, so a second call finds the windows, clipboard and
    // timers of earlier use still in it.
    static THeadlessBackend backend;
    if (GetBackend() != &backend)
        SetBackend(&backend);
    return backend;
}

void THeadlessBackend::SetSink(TBackendSink* Sink) {
    FSink = Sink;
}

THeadlessBackend::TWindowState* THeadlessBackend::Find(HWND Wnd) {
    auto it = FWindows.find(Wnd);
    return it == FWindows.end() ? nullptr : &it->second;
}

const THeadlessBackend::TWindowState* THeadlessBackend::Window(HWND Wnd) const {
    auto it = FWindows.find(Wnd);
    return it == FWindows.end() ? nullptr : &it->second;
}

void THeadlessBackend::CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) {
    TWindowState& state = FWindows[Wnd];
    state = TWindowState{};
    state.Params = Params;
    state.Bounds = Params.Bounds;
    state.Caption = Params.Caption;
    // The back of FZOrder is the top of the stack, which is why the searches run in reverse.
    FZOrder.push_back(Wnd);
}

void THeadlessBackend::DestroyNativeWindow(HWND Wnd) {
    FWindows.erase(Wnd);
    std::erase(FZOrder, Wnd);
    if (FGrab == Wnd)
        FGrab = 0;
    if (FNativeFocus == Wnd) {
        // The window manager hands the focus to the topmost remaining visible window of ours.
        FNativeFocus = 0;
        for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it) {
            const TWindowState& w = FWindows[*it];
            if (w.Visible && (w.Params.ExStyle & WS_EX_NOACTIVATE) == 0) {
                HWND next = *it;
                FPending.push_back([this, next] { ReportFocus(next); });
                break;
            }
        }
    }
}

void THeadlessBackend::Raise(HWND Wnd) {
    std::erase(FZOrder, Wnd);
    FZOrder.push_back(Wnd);
}

void THeadlessBackend::ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) {
    TWindowState* w = Find(Wnd);
    if (!w)
        return;
    w->Visible = Visible;
    if (Visible) {
        Raise(Wnd);
        // Copied at the moment of showing: a later change of FPopupsTakeInput leaves windows
        // already on screen as they are.
        w->TakesInput = FPopupsTakeInput;
        w->Dirty = Rect(0, 0, w->Bounds.Width(), w->Bounds.Height());
        if (Activate && (w->Params.ExStyle & WS_EX_NOACTIVATE) == 0)
            FPending.push_back([this, Wnd] { ReportFocus(Wnd); });
        return;
    }
    // A hidden window that kept the grab would go on receiving the mouse.
    if (FGrab == Wnd)
        FGrab = 0;
    if (FNativeFocus != Wnd)
        return;
    // The window manager gives the focus to the next visible window of the application.
    HWND next = 0;
    for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it) {
        const TWindowState& other = FWindows[*it];
        if (*it != Wnd && other.Visible && (other.Params.ExStyle & WS_EX_NOACTIVATE) == 0) {
            next = *it;
            break;
        }
    }
    // FNativeFocus still names the hidden window, so ReportFocus can deactivate it first. With no
    // successor, next is 0 and the application as a whole loses the focus.
    FPending.push_back([this, next] { ReportFocus(next); });
}

void THeadlessBackend::SetNativeBounds(HWND Wnd, const TRect& Bounds) {
    TWindowState* w = Find(Wnd);
    if (!w)
        return;
    // The program's own move is not echoed to the sink; UserSetBounds is the one that reports.
    w->Bounds = Bounds;
    w->Dirty = Rect(0, 0, Bounds.Width(), Bounds.Height());
}

void THeadlessBackend::SetNativeCaption(HWND Wnd, const String& Caption) {
    if (TWindowState* w = Find(Wnd))
        w->Caption = Caption;
}

void THeadlessBackend::ActivateNativeWindow(HWND Wnd) {
    TWindowState* w = Find(Wnd);
    if (!w || !w->Visible || (w->Params.ExStyle & WS_EX_NOACTIVATE) != 0)
        return;
    Raise(Wnd);
    FPending.push_back([this, Wnd] { ReportFocus(Wnd); });
}

void THeadlessBackend::InvalidateNative(HWND Wnd, const TRect& R) {
    // Only one rectangle is kept, so the areas between invalid parts count as well: (0,0,10,10)
    // and (90,90,100,100) become (0,0,100,100).
    if (TWindowState* w = Find(Wnd))
        UnionRect(w->Dirty, w->Dirty, R);
}

void THeadlessBackend::SetNativeMouseGrab(HWND Wnd, bool Grab) {
    if (Grab)
        FGrab = Wnd;
    else if (FGrab == Wnd)
        FGrab = 0;
}

TRect THeadlessBackend::FrameExtents(HWND, const TNativeWindowParams& Params) {
    if (!hasSystemFrame(Params))
        return {};
    // The four values are margins, not corners: this frame adds 8 + 8 = 16 to the width and 31 + 8
    // = 39 to the height.
    if (Params.Style & WS_THICKFRAME)
        return Rect(8, 31, 8, 8);
    return Rect(3, 26, 3, 3);
}

bool THeadlessBackend::NativePopupTakesInput(HWND Wnd) {
    const TWindowState* w = Window(Wnd);
    return w == nullptr || w->TakesInput;
}

std::vector<TBackendScreen> THeadlessBackend::Screens() {
    return FScreens;
}

void THeadlessBackend::SetScreens(std::vector<TBackendScreen> Screens) {
    // An empty list is ignored, because SystemMetric reads the first screen without checking.
    if (!Screens.empty())
        FScreens = std::move(Screens);
}

TPoint THeadlessBackend::CursorPos() {
    return FCursor;
}
void THeadlessBackend::SetCursorPos(TPoint P) {
    FCursor = P;
}
String THeadlessBackend::ClipboardText() {
    return FClipboard;
}
void THeadlessBackend::SetClipboardTextAndHtml(const String& Text, const String& Html) {
    FClipboard = Text;
    FClipboardHtml = Html;
}
void THeadlessBackend::SetClipboardText(const String& Text) {
    // HTML left from an earlier copy would no longer match the new text.
    FClipboardHtml.clear();
    FClipboard = Text;
}
void THeadlessBackend::Beep() {
    ++FBeeps;
}

std::optional<TColorRef> THeadlessBackend::SystemColor(int Index) {
    const auto found = FSystemColors.find(Index);
    if (found == FSystemColors.end())
        return std::nullopt;
    return found->second;
}

int THeadlessBackend::SystemMetric(int Index) {
    switch (Index) {
    case SM_CXSCREEN:
        return FScreens.front().Bounds.Width();
    case SM_CYSCREEN:
        return FScreens.front().Bounds.Height();
    case SM_CYCAPTION:
        return 23;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    default:
        return StandardSystemMetric(Index);
    }
}

namespace {

// The made-up metric of the headless fonts: a line as high as the font, ASCII half as wide as
// high, every other code point as wide as high.
int lineHeightOf(const TBackendFont& Font) {
    // The sign is dropped and 0 stands for 13, so -16 and 16 both give a line of 16.
    const int h = Font.Height < 0 ? -Font.Height : Font.Height;
    return h == 0 ? 13 : h;
}

int advanceOf(int LineHeight, char32_t c) {
    // Half widths round up: in a line of 13, an ASCII character takes 7 and any other 13.
    return c < 0x80 ? (LineHeight + 1) / 2 : LineHeight;
}

} // namespace

TSize THeadlessBackend::TextExtent(const TBackendFont& Font, const String& Text) {
    const int h = lineHeightOf(Font);
    int width = 0;
    for (char32_t c : Utf8ToCodePoints(Text))
        width += advanceOf(h, c);
    return {width, h};
}

std::vector<int> THeadlessBackend::CaretPositions(const TBackendFont& Font,
                                                  std::u32string_view Chars) {
    const int h = lineHeightOf(Font);
    // Positions are in 64ths of TextExtent's unit, with one more entry than characters: at height
    // 13, "ab" gives 0, 448, 896, and empty text gives just 0.
    std::vector<int> positions{0};
    positions.reserve(Chars.size() + 1);
    for (char32_t c : Chars)
        positions.push_back(positions.back() + 64 * advanceOf(h, c));
    return positions;
}

void THeadlessBackend::ProcessNativeEvents(bool Wait) {
    // Never blocks: a test has nothing else that could wake it.
    if (Wait && FPending.empty() && FWhenWaiting)
        FWhenWaiting();
    // Each event leaves the queue before it runs, since it may queue more; those are handled in
    // this same call.
    while (!FPending.empty()) {
        auto event = std::move(FPending.front());
        FPending.pop_front();
        event();
    }
    // The handles are collected first because painting may create or destroy windows, which would
    // disturb a loop over FWindows. Paint skips a handle that has gone.
    std::vector<HWND> dirty;
    for (auto& [wnd, state] : FWindows)
        if (state.Visible && !IsRectEmpty(state.Dirty))
            dirty.push_back(wnd);
    for (HWND wnd : dirty)
        Paint(wnd);
}

void THeadlessBackend::SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) {
    // Setting the same window and id again replaces the period and restarts the countdown from
    // now.
    FTimers[{Wnd, Id}] = {Ms, FNow + Ms};
}

void THeadlessBackend::KillNativeTimer(HWND Wnd, std::uintptr_t Id) {
    FTimers.erase({Wnd, Id});
}

void THeadlessBackend::AdvanceTime(int Ms) {
    // A timer can fire several times in one call: with a period of 10 set at 0, AdvanceTime(25)
    // fires it at 10 and 20, leaves the clock at 25 and the next firing due at 30.
    const long long end = FNow + Ms;
    for (;;) {
        // A timer's report may set or kill timers: the next one due is looked for each time.
        auto next = FTimers.end();
        for (auto it = FTimers.begin(); it != FTimers.end(); ++it)
            if (it->second.Due <= end &&
                (next == FTimers.end() || it->second.Due < next->second.Due))
                next = it;
        if (next == FTimers.end())
            break;
        FNow = next->second.Due;
        // Due moves on and the key is copied before the report, because the sink may kill this
        // very timer and make the iterator invalid.
        next->second.Due += next->second.Period;
        const auto [wnd, id] = next->first;
        if (FSink)
            FSink->NativeTimer(wnd, id);
    }
    FNow = end;
}

void THeadlessBackend::Wake() {
    ++FWakes;
}

// Queued reports can outlive their window, hence the first check. The new focus is stored before
// the sink is called, so calls it makes back see the new state. The old window is deactivated
// before the new one is activated, and the application is told only when the focus comes from or
// goes to 0; a change between two windows sends just the two window reports.
void THeadlessBackend::ReportFocus(HWND Wnd) {
    if (Wnd != 0 && !HasWindow(Wnd))
        return;
    if (FNativeFocus == Wnd)
        return;
    HWND old = FNativeFocus;
    FNativeFocus = Wnd;
    if (!FSink)
        return;
    if (old != 0)
        FSink->NativeActivation(old, false);
    if (old == 0 && Wnd != 0)
        FSink->NativeAppActivation(true);
    if (old != 0 && Wnd == 0)
        FSink->NativeAppActivation(false);
    if (Wnd != 0)
        FSink->NativeActivation(Wnd, true);
}

void THeadlessBackend::SetNativeFocus(HWND Wnd) {
    if (Wnd != 0)
        Raise(Wnd);
    ReportFocus(Wnd);
}

HWND THeadlessBackend::TopWindowAt(TPoint Screen) const {
    // Two passes let a WS_EX_TOPMOST window win over an ordinary one that stands higher in
    // FZOrder.
    for (bool topmost : {true, false}) {
        for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it) {
            const TWindowState& w = FWindows.at(*it);
            bool isTopmost = (w.Params.ExStyle & WS_EX_TOPMOST) != 0;
            if (w.Visible && isTopmost == topmost && PtInRect(w.Bounds, Screen))
                return *it;
        }
    }
    return 0;
}

void THeadlessBackend::Mouse(TPoint Screen, TNativeMouseKind Kind, TMouseButton Button,
                             TShiftState Shift) {
    FCursor = Screen;
    // A grab takes the mouse wherever the pointer is, even outside the windows.
    HWND target = FGrab ? FGrab : TopWindowAt(Screen);
    // The window the pointer was over hears that it left, as the system tells a window.
    if (FPointerWindow && FPointerWindow != target && !FGrab && FSink) {
        const HWND left = FPointerWindow;
        FPointerWindow = 0;
        if (HasWindow(left))
            FSink->NativeMouseLeave(left);
    }
    FPointerWindow = target;
    if (!target) {
        // A press outside every window of ours goes to another application.
        if (Kind == nmPress)
            ReportFocus(0);
        return;
    }
    const TWindowState& w = FWindows.at(target);
    if (Kind == nmPress && !FGrab && (w.Params.ExStyle & WS_EX_NOACTIVATE) == 0) {
        // The window manager raises and activates a window on a press, telling the application
        // before the press arrives.
        Raise(target);
        ReportFocus(target);
    }
    // Activation may have run code that destroyed the target, so this check must come before w is
    // read again.
    if (!FSink || !HasWindow(target))
        return;
    // Under a grab the result can be negative: the pointer at (90,50) and a window at (100,40)
    // give (-10,10).
    TPoint local{Screen.X - w.Bounds.Left, Screen.Y - w.Bounds.Top};
    FSink->NativeMouse(target, Kind, Button, Shift, local);
}

static TShiftState withButton(TShiftState Shift, TMouseButton Button) {
    return Shift + TShiftState{Button == mbLeft ? ssLeft : Button == mbRight ? ssRight : ssMiddle};
}

void THeadlessBackend::MouseDown(TPoint Screen, TMouseButton Button, TShiftState Shift) {
    // A press carries its own button in the shift state; MouseUp leaves it out, as the button is
    // no longer down.
    Mouse(Screen, nmPress, Button, withButton(Shift, Button));
}

void THeadlessBackend::MouseUp(TPoint Screen, TMouseButton Button, TShiftState Shift) {
    Mouse(Screen, nmRelease, Button, Shift);
}

void THeadlessBackend::MouseMove(TPoint Screen, TShiftState Shift) {
    Mouse(Screen, nmMove, mbLeft, Shift);
}

void THeadlessBackend::DoubleClick(TPoint Screen, TMouseButton Button, TShiftState Shift) {
    // Sends only the second press, and does not raise or activate the window. The first click and
    // the final release are up to the caller.
    Mouse(Screen, nmDoubleClick, Button, withButton(Shift, Button) + TShiftState{ssDouble});
}

void THeadlessBackend::Click(TPoint Screen, TMouseButton Button, TShiftState Shift) {
    MouseDown(Screen, Button, Shift);
    MouseUp(Screen, Button, Shift);
}

void THeadlessBackend::Wheel(TPoint Screen, int Delta, TShiftState Shift) {
    FCursor = Screen;
    // The wheel goes to the window under the pointer or holding the grab, not to the focused one,
    // and activates nothing.
    HWND target = FGrab ? FGrab : TopWindowAt(Screen);
    if (!target || !FSink)
        return;
    const TWindowState& w = FWindows.at(target);
    FSink->NativeWheel(target, Delta, Shift, {Screen.X - w.Bounds.Left, Screen.Y - w.Bounds.Top});
}

void THeadlessBackend::KeyDown(int Key, TShiftState Shift, const String& Text) {
    // Without a focused window the key is lost. Showing a window only queues its focus, so
    // ProcessNativeEvents must run before keys can reach it.
    if (FNativeFocus && FSink)
        FSink->NativeKey(FNativeFocus, true, Key, Shift, Text);
}

void THeadlessBackend::KeyUp(int Key, TShiftState Shift) {
    if (FNativeFocus && FSink)
        FSink->NativeKey(FNativeFocus, false, Key, Shift, String());
}

void THeadlessBackend::PressKey(int Key, TShiftState Shift, const String& Text) {
    KeyDown(Key, Shift, Text);
    // The focus is read again here, so if the key press moved it, the release goes to the new
    // window.
    KeyUp(Key, Shift);
}

void THeadlessBackend::TypeText(const String& Text) {
    for (char32_t c : Utf8ToCodePoints(Text)) {
        // Only capitals carry ssShift: "Hi" sends key 72 with shift, then key 73 without.
        TShiftState shift = (c >= 'A' && c <= 'Z') ? TShiftState{ssShift} : TShiftState{};
        PressKey(keyOfCodePoint(c), shift, CodePointToUtf8(c));
    }
}

void THeadlessBackend::ImeChanged(HWND) {
    ++FImeChanges;
}

void THeadlessBackend::ImeCancel(HWND) {
    ++FImeCancels;
    FImePreedit.clear();
}

TImeQuery THeadlessBackend::ImeQuery() {
    return FNativeFocus && FSink ? FSink->NativeImeQuery(FNativeFocus) : TImeQuery{};
}

bool THeadlessBackend::Compose(const String& Preedit, int Cursor) {
    const TImeQuery query = ImeQuery();
    // A refused composition changes nothing, so FImePreedit keeps its earlier text.
    if (!query.Accepts || !query.Open)
        return false;
    FImePreedit = Preedit;
    // The cursor counts code points, not bytes, and a negative one means the end: for "né", 3
    // bytes in UTF-8, that is 2.
    const int length = static_cast<int>(Utf8ToCodePoints(Preedit).size());
    FSink->NativeImeComposition(FNativeFocus, {String(), Preedit, Cursor < 0 ? length : Cursor});
    return true;
}

bool THeadlessBackend::CommitComposition(const String& Text) {
    const TImeQuery query = ImeQuery();
    if (!query.Accepts || !query.Open)
        return false;
    FImePreedit.clear();
    // The empty preedit beside the committed text ends the composition in the same report.
    FSink->NativeImeComposition(FNativeFocus, {Text, String(), 0});
    return true;
}

void THeadlessBackend::RequestClose(HWND Wnd) {
    // This only asks; the window stays in the table until DestroyNativeWindow is called for it.
    if (FSink && HasWindow(Wnd))
        FSink->NativeCloseRequest(Wnd);
}

void THeadlessBackend::DismissPopup(HWND Wnd) {
    if (FSink && HasWindow(Wnd))
        FSink->NativePopupDismissed(Wnd);
}

void THeadlessBackend::UserSetBounds(HWND Wnd, const TRect& Bounds) {
    TWindowState* w = Find(Wnd);
    if (!w)
        return;
    w->Bounds = Bounds;
    if (FSink)
        FSink->NativeBoundsChanged(Wnd, Bounds);
}

const std::vector<TPaintOp>& THeadlessBackend::Paint(HWND Wnd) {
    static const std::vector<TPaintOp> none;
    TWindowState* w = Find(Wnd);
    if (!w)
        return none;
    TRect surface = Rect(0, 0, w->Bounds.Width(), w->Bounds.Height());
    TRecordingPainter painter(*this, surface);
    // Cleared before painting, so that anything invalidated during the paint stays dirty for the
    // next round.
    w->Dirty = {};
    if (FSink)
        FSink->NativePaint(Wnd, painter, surface);
    // The sink may have destroyed the window while painting.
    w = Find(Wnd);
    if (!w)
        return none;
    // The returned list belongs to the window's state: the next Paint replaces it and destroying
    // the window ends it.
    w->Ops = painter.Ops();
    ++w->PaintCount;
    return w->Ops;
}
