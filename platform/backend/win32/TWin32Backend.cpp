/*
 * Carries the layer's calls to the system's side and the system's events back to the layer's sink,
 * converting rectangles, fonts, shift states and window parameters on the way. Events for the sink
 * are dropped while none is set. Activation has state of its own: the system's active window and
 * an active popup are kept apart, a change to either asks for a post, and Posted then tells the
 * layer what differs from the last report.
 */
#include "platform/backend/win32/TWin32Backend.h"

#include "platform/ui/graphics/TColor.h"
#include "platform/ui/window/Messages.h"

namespace {

TW32Rect w32(const TRect& R) {
    return {R.Left, R.Top, R.Right, R.Bottom};
}

TRect layer(const TW32Rect& R) {
    return {R.Left, R.Top, R.Right, R.Bottom};
}

TW32Font w32(const TBackendFont& F) {
    return {F.Name, F.Height, F.Bold, F.Italic, F.Underline, F.StrikeOut};
}

// Each bit is tested by itself, so w32Shift | w32Left gives ssShift and ssLeft; a bit outside the
// table is ignored.
TShiftState shiftOf(unsigned Bits) {
    TShiftState shift;
    const std::pair<unsigned, TShiftStateItem> items[] = {
        {w32Shift, ssShift}, {w32Alt, ssAlt},       {w32Ctrl, ssCtrl},    {w32Left, ssLeft},
        {w32Right, ssRight}, {w32Middle, ssMiddle}, {w32Double, ssDouble}};
    for (const auto& [bit, item] : items)
        if (Bits & bit)
            shift.Include(item);
    return shift;
}

TW32WindowParams w32(const TNativeWindowParams& P) {
    return {w32(P.Bounds), P.Caption, P.Style, P.ExStyle, P.ClassStyle, P.Owner};
}

// WS_POPUP without a caption: no frame of the system's at all (WS_BORDER alone is the layer's
// line inside the surface).
bool isPopup(const TNativeWindowParams& P) {
    // WS_CAPTION is two bits, WS_BORDER one of them, so the whole mask is compared: WS_POPUP |
    // WS_BORDER still counts as a popup, WS_POPUP | WS_CAPTION does not.
    return (P.Style & WS_POPUP) && (P.Style & WS_CAPTION) != WS_CAPTION;
}

// The layer's painter on the system's back buffer.
class TPainterBridge final : public TBackendPainter {
public:
    explicit TPainterBridge(TW32Painter& Painter) : FPainter(Painter) {}
    void SetClipRect(const TRect& R) override { FPainter.SetClip(w32(R)); }
    void FillRect(const TRect& R, TColorRef Color) override { FPainter.Fill(w32(R), Color); }
    void DrawLine(TPoint From, TPoint To, TColorRef Color, int Width) override {
        FPainter.Line(From.X, From.Y, To.X, To.Y, Color, Width);
    }
    void DrawText(int X, int Y, const String& Text, const TBackendFont& Font,
                  TColorRef Color) override {
        FPainter.Text(X, Y, Text, w32(Font), Color);
    }
    void DrawImage(const TRect& Dest, const TBackendImage& Image) override {
        // The width is widened before multiplying, so the product is not computed in int. An image
        // with fewer pixels than its size claims, say 4000 for 100 by 50, is not drawn, as the
        // painter would read past their end.
        if (Image.Pixels.size() >= static_cast<std::size_t>(Image.Width) * Image.Height)
            FPainter.Image(w32(Dest), Image.Width, Image.Height, Image.Pixels.data());
    }

private:
    TW32Painter& FPainter;
};

} // namespace

std::unique_ptr<TWin32Backend> TWin32Backend::Open(String& Problem,
                                                   TAccessibilitySink* Accessibility) {
    std::unique_ptr<TWin32Backend> backend(new TWin32Backend(Accessibility));
    // The backend has to exist first, since the system's side is handed it as the receiver of its
    // events. On failure it is freed again and the caller gets null.
    backend->FSystem = TW32System::Open(*backend, Problem);
    if (!backend->FSystem)
        return nullptr;
    return backend;
}

TWin32Backend::~TWin32Backend() = default;

void TWin32Backend::SetSink(TBackendSink* Sink) {
    FSink = Sink;
}

// FPopups remembers the choice until the window is destroyed: the activation of its members is
// kept here instead of being asked of the system. A popup without an owner is left out and
// activated like an ordinary window.
void TWin32Backend::CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) {
    // As the system's side tells a popup: no frame of the system's, and an owner.
    if (isPopup(Params) && Params.Owner != 0)
        FPopups.insert(Wnd);
    FSystem->Create(Wnd, w32(Params));
}

void TWin32Backend::DestroyNativeWindow(HWND Wnd) {
    FPopups.erase(Wnd);
    FSystem->Destroy(Wnd);
    // Cleared after Destroy, so an Activated for Wnd that arrives during that call leaves no id of
    // a destroyed window. FReported is left alone: the next report can still tell the layer that
    // Wnd lost the activation.
    if (FPopupActive == Wnd)
        FPopupActive = 0;
    if (FSystemActive == Wnd)
        FSystemActive = 0;
    FSystem->Post();
}

// A popup shown with the activation holds it for the layer while the system's stays with its
// owner, whose title bar stays active; the layer hears of it from the loop, as it would hear
// of the system's.
void TWin32Backend::ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) {
    FSystem->Show(Wnd, Visible, Activate);
    if (!FPopups.contains(Wnd))
        return;
    // Shown without Activate, a popup leaves the activation where it is; hiding one gives it up
    // just when that popup held it.
    if (Visible && Activate)
        FPopupActive = Wnd;
    else if (!Visible && FPopupActive == Wnd)
        FPopupActive = 0;
    FSystem->Post();
}

void TWin32Backend::SetNativeBounds(HWND Wnd, const TRect& Bounds) {
    FSystem->SetClientBounds(Wnd, w32(Bounds));
}

void TWin32Backend::SetNativeCaption(HWND Wnd, const String& Caption) {
    FSystem->SetCaption(Wnd, Caption);
}

void TWin32Backend::ActivateNativeWindow(HWND Wnd) {
    if (FPopups.contains(Wnd)) {
        FPopupActive = Wnd;
        FSystem->Post();
        return;
    }
    FSystem->Activate(Wnd);
}

void TWin32Backend::InvalidateNative(HWND Wnd, const TRect& R) {
    FSystem->Invalidate(Wnd, w32(R));
}

void TWin32Backend::SetNativeMouseGrab(HWND Wnd, bool Grab) {
    FSystem->Capture(Wnd, Grab);
}

TRect TWin32Backend::FrameExtents(HWND Wnd, const TNativeWindowParams& Params) {
    // A popup has no frame to measure; its owner plays no part here, unlike in CreateNativeWindow.
    if (isPopup(Params))
        return {};
    return layer(FSystem->FrameExtents(Wnd, w32(Params)));
}

void TWin32Backend::ImeChanged(HWND Wnd) {
    FSystem->ImeChanged(Wnd);
}

void TWin32Backend::ImeCancel(HWND Wnd) {
    FSystem->ImeCancel(Wnd);
}

void TWin32Backend::SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) {
    FSystem->StartTimer(Wnd, Id, Ms);
}

void TWin32Backend::KillNativeTimer(HWND Wnd, std::uintptr_t Id) {
    FSystem->StopTimer(Wnd, Id);
}

std::vector<TBackendScreen> TWin32Backend::Screens() {
    std::vector<TBackendScreen> screens;
    for (const TW32Screen& screen : FSystem->Screens())
        screens.push_back({layer(screen.Bounds), layer(screen.WorkArea)});
    return screens;
}

TPoint TWin32Backend::CursorPos() {
    TPoint at;
    FSystem->CursorPos(at.X, at.Y);
    return at;
}

String TWin32Backend::ClipboardText() {
    return FSystem->ClipboardText();
}

void TWin32Backend::SetClipboardText(const String& Text) {
    FSystem->SetClipboardText(Text);
}

void TWin32Backend::Beep() {
    FSystem->Bell();
}

int TWin32Backend::SystemMetric(int Index) {
    // 0 stands for no standard answer, and the system is asked instead.
    const int metric = StandardSystemMetric(Index);
    if (metric != 0)
        return metric;
    return FSystem->SystemMetric(Index);
}

std::optional<TColorRef> TWin32Backend::SystemColor(int Index) {
    // An index outside the range, such as -1, gets no colour and is not passed on to the system.
    if (Index < COLOR_SCROLLBAR || Index > COLOR_INFOBK)
        return std::nullopt;
    return FSystem->SystemColor(Index);
}

TSize TWin32Backend::TextExtent(const TBackendFont& Font, const String& Text) {
    TSize size;
    FSystem->TextExtent(w32(Font), Text, size.cx, size.cy);
    return size;
}

std::vector<int> TWin32Backend::CaretPositions(const TBackendFont& Font,
                                               std::u32string_view Chars) {
    return FSystem->CaretPositions(w32(Font), Chars);
}

int TWin32Backend::CaretBlinkTime() {
    return FSystem->CaretBlinkTime();
}

void TWin32Backend::ProcessNativeEvents(bool Wait) {
    FSystem->ProcessEvents(Wait);
}

void TWin32Backend::Wake() {
    FSystem->Wake();
}

void TWin32Backend::Paint(TW32Id Wnd, TW32Painter& Painter, const TW32Rect& Dirty) {
    TPainterBridge painter(Painter);
    if (FSink)
        FSink->NativePaint(Wnd, painter, layer(Dirty));
}

void TWin32Backend::Mouse(TW32Id Wnd, TW32MouseKind Kind, TW32Button Button, unsigned Shift, int X,
                          int Y) {
    // Kind and Button are used as indexes, so each table must keep the order of its enum, and a
    // value added there needs an entry here.
    static constexpr TNativeMouseKind kinds[] = {nmPress, nmRelease, nmMove, nmDoubleClick};
    static constexpr TMouseButton buttons[] = {mbLeft, mbRight, mbMiddle};
    if (FSink)
        FSink->NativeMouse(Wnd, kinds[Kind], buttons[Button], shiftOf(Shift), {X, Y});
}

void TWin32Backend::Wheel(TW32Id Wnd, int Delta, unsigned Shift, int X, int Y) {
    if (FSink)
        FSink->NativeWheel(Wnd, Delta, shiftOf(Shift), {X, Y});
}

void TWin32Backend::Key(TW32Id Wnd, bool Down, int Key, unsigned Shift, const String& Text) {
    if (FSink)
        FSink->NativeKey(Wnd, Down, Key, shiftOf(Shift), Text);
}

void TWin32Backend::Activated(TW32Id Wnd) {
    // A nonzero Wnd leaves FPopupActive alone, since the popup's owner may hold the system's
    // activation while the popup has the layer's. The report waits for Posted, so changes made
    // before it merge into one, by the last state.
    FSystemActive = Wnd;
    // Once the activation went elsewhere, the popup no longer holds it.
    if (FPopupActive != 0 && Wnd == 0)
        FPopupActive = 0;
    FSystem->Post();
}

void TWin32Backend::CloseRequest(TW32Id Wnd) {
    if (FSink)
        FSink->NativeCloseRequest(Wnd);
}

void TWin32Backend::SessionEnds() {
    if (FSink)
        FSink->NativeSessionEnd();
}

void TWin32Backend::PopupDismissed(TW32Id Popup) {
    if (FSink)
        FSink->NativePopupDismissed(Popup);
}

void TWin32Backend::BoundsChanged(TW32Id Wnd, const TW32Rect& ClientOnScreen) {
    if (FSink)
        FSink->NativeBoundsChanged(Wnd, layer(ClientOnScreen));
}

void TWin32Backend::Timer(TW32Id Wnd, std::uintptr_t Id) {
    if (FSink)
        FSink->NativeTimer(Wnd, Id);
}

void TWin32Backend::MouseLeave(TW32Id Wnd) {
    if (FSink)
        FSink->NativeMouseLeave(Wnd);
}

TW32ImeQuery TWin32Backend::ImeQuery(TW32Id Wnd) {
    if (!FSink)
        return {};
    const TImeQuery query = FSink->NativeImeQuery(Wnd);
    TW32ImeQuery result;
    result.Accepts = query.Accepts && query.Mode != imDisable;
    result.Caret = w32(query.CaretRect);
    result.Open = query.Mode == imOpen || query.Mode == imHira || query.Mode == imKata;
    // SetOpen tells whether the mode decides on Open at all: imHira gives both true, imClose gives
    // Open false with SetOpen true, and a mode not named here leaves both false.
    result.SetOpen = result.Open || query.Mode == imClose;
    return result;
}

void TWin32Backend::ImeComposition(TW32Id Wnd, const String& Commit, const String& Preedit,
                                   int Cursor) {
    if (FSink)
        FSink->NativeImeComposition(Wnd, {Commit, Preedit, Cursor});
}

bool TWin32Backend::Describe(const TW32Node& Node, TW32NodeInfo& Info) {
    return FAccessibility.Describe(Node, Info);
}

bool TWin32Backend::FocusedNode(TW32Id Wnd, TW32Node& Node) {
    return FAccessibility.FocusedNode(Wnd, Node);
}

bool TWin32Backend::Press(const TW32Node& Node) {
    return FAccessibility.Press(Node);
}

void TWin32Backend::Posted() {
    ReportActivation(HeldActivation());
}

void TWin32Backend::ReportActivation(HWND Now) {
    if (Now == FReported)
        return;
    const HWND old = FReported;
    // Stored before the sink is called, as a handler may lead back here with a newer activation.
    // Without a sink the change still counts as reported.
    FReported = Now;
    if (FSink == nullptr)
        return;
    // The old window hears first, then the application, then the new window. From A to B the
    // application hears nothing; from A to none, A is told and then the application; from none to
    // B, the application and then B.
    if (old != 0)
        FSink->NativeActivation(old, false);
    if (const bool appActive = Now != 0; appActive != FAppActive) {
        FAppActive = appActive;
        FSink->NativeAppActivation(appActive);
    }
    // A handler above may have caused a newer report, which changed FReported; Now is then
    // outdated and is not announced.
    if (Now != 0 && FReported == Now)
        FSink->NativeActivation(Now, true);
}
