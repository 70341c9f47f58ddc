#pragma once
// The seam inside the Win32 backend. The layer declares its own HWND, WPARAM, WM_* and VK_*
// (platform/ui/window/), which <windows.h> declares again as macros and types of its own, so no
// source can include both: TWin32Backend (the layer's side) speaks to the system's side only
// through the plain types of this header, and each source of the system's side includes
// <windows.h> and none of the layer. A window is named by the layer's handle throughout; the
// style bits, virtual keys and system metrics are Windows' own values on both sides.

#include "platform/rtl/String.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

using TW32Id = std::uint32_t; // the layer's window handle

struct TW32Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TW32Font {
    String Name;
    int Height = -11; // pixels; negative: the character height without internal leading
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
};

// The modifier keys and buttons of an event, as bits.
constexpr unsigned w32Shift = 1, w32Alt = 2, w32Ctrl = 4, w32Left = 8, w32Right = 16,
                   w32Middle = 32, w32Double = 64;
enum TW32MouseKind { w32Press, w32Release, w32Move, w32DoubleClick };
enum TW32Button { w32ButtonLeft, w32ButtonRight, w32ButtonMiddle };

// Draws into the back buffer of one paint, in client pixels; colours 0x00BBGGRR.
class TW32Painter {
public:
    virtual ~TW32Painter() = default;
    virtual void SetClip(const TW32Rect& R) = 0;
    virtual void Fill(const TW32Rect& R, std::uint32_t Color) = 0;
    virtual void Line(int X1, int Y1, int X2, int Y2, std::uint32_t Color, int Width) = 0;
    virtual void Text(int X, int Y, const String& Text, const TW32Font& Font,
                      std::uint32_t Color) = 0;
    // Pixels 0xAARRGGBB, Width by Height, scaled into Dest.
    virtual void Image(const TW32Rect& Dest, int Width, int Height,
                       const std::uint32_t* Pixels) = 0;
};

// What the input method needs of the focused control: whether it takes a composition, and
// where its caret is (client pixels).
struct TW32ImeQuery {
    bool Accepts = false;
    TW32Rect Caret;
    bool Open = false;
    bool SetOpen = false; // the control asks for Open (imOpen, imClose); else the user's choice
};

// A node of what a screen reader sees of a window (MSAA): the top-level window, and the child
// indices from its control down (a part of a control is a leaf). It is resolved afresh at every
// question, so a node whose control went away answers as gone, never through a freed control.
struct TW32Node {
    TW32Id Wnd = 0;
    std::vector<int> Path;
};

// What the reader is told of a node, in MSAA's terms (ROLE_SYSTEM_*, STATE_SYSTEM_*).
struct TW32NodeInfo {
    long Role = 0;
    unsigned long States = 0;
    String Name, Description, Value;
    TW32Rect Bounds; // on the screen
    int ChildCount = 0;
    bool Pressable = false;
};

// The layer's side: the system's side reports here, on the user-interface thread.
class TW32Events {
public:
    virtual ~TW32Events() = default;
    virtual void Paint(TW32Id Wnd, TW32Painter& Painter, const TW32Rect& Dirty) = 0;
    virtual void Mouse(TW32Id Wnd, TW32MouseKind Kind, TW32Button Button, unsigned Shift, int X,
                       int Y) = 0;
    virtual void Wheel(TW32Id Wnd, int Delta, unsigned Shift, int X, int Y) = 0;
    virtual void Key(TW32Id Wnd, bool Down, int Key, unsigned Shift, const String& Text) = 0;
    // The system's activation moved to Wnd (0: to no window of the program).
    virtual void Activated(TW32Id Wnd) = 0;
    virtual void CloseRequest(TW32Id Wnd) = 0;
    // A press outside every window of the program, or the capture taken away, closed Popup.
    virtual void PopupDismissed(TW32Id Popup) = 0;
    virtual void BoundsChanged(TW32Id Wnd, const TW32Rect& ClientOnScreen) = 0;
    virtual void Timer(TW32Id Wnd, std::uintptr_t Id) = 0;
    virtual void MouseLeave(TW32Id Wnd) = 0;
    virtual TW32ImeQuery ImeQuery(TW32Id Wnd) = 0;
    virtual void ImeComposition(TW32Id Wnd, const String& Commit, const String& Preedit,
                                int Cursor) = 0;
    // The screen reader's questions (W32Accessible.cpp): false for a node that is gone.
    virtual bool Describe(const TW32Node& Node, TW32NodeInfo& Info) = 0;
    virtual bool FocusedNode(TW32Id Wnd, TW32Node& Node) = 0;
    virtual bool Press(const TW32Node& Node) = 0;
    // The session ends (WM_ENDSESSION): the process may be ended once this returns.
    virtual void SessionEnds() = 0;
    // Work posted from the loop itself (TW32System::Post).
    virtual void Posted() = 0;
};

struct TW32WindowParams {
    TW32Rect Client; // on the screen
    String Caption;
    std::uint32_t Style = 0, ExStyle = 0, ClassStyle = 0;
    TW32Id Owner = 0;
};

struct TW32Screen {
    TW32Rect Bounds, WorkArea;
};

// The system's side: native windows, GDI, the input method, the clipboard, the loop.
class TW32System {
public:
    virtual ~TW32System() = default;
    // Per-monitor DPI awareness (v2) and the window class; nullptr with Problem set when the
    // system gives no window station to show windows on.
    static std::unique_ptr<TW32System> Open(TW32Events& Events, String& Problem);

    virtual void Create(TW32Id Wnd, const TW32WindowParams& Params) = 0;
    virtual void Destroy(TW32Id Wnd) = 0;
    // A popup (WS_POPUP with an owner) never takes the activation: it shows without it and
    // holds the mouse capture while it is open.
    virtual void Show(TW32Id Wnd, bool Visible, bool Activate) = 0;
    virtual void SetClientBounds(TW32Id Wnd, const TW32Rect& ClientOnScreen) = 0;
    virtual void SetCaption(TW32Id Wnd, const String& Caption) = 0;
    virtual void Activate(TW32Id Wnd) = 0;
    virtual void Invalidate(TW32Id Wnd, const TW32Rect& R) = 0;
    virtual void Capture(TW32Id Wnd, bool On) = 0;
    virtual TW32Rect FrameExtents(TW32Id Wnd, const TW32WindowParams& Params) = 0;
    virtual void ImeChanged(TW32Id Wnd) = 0;
    virtual void ImeCancel(TW32Id Wnd) = 0;
    virtual void StartTimer(TW32Id Wnd, std::uintptr_t Id, int Ms) = 0;
    virtual void StopTimer(TW32Id Wnd, std::uintptr_t Id) = 0;

    virtual std::vector<TW32Screen> Screens() = 0;
    virtual void CursorPos(int& X, int& Y) = 0;
    virtual String ClipboardText() = 0;
    virtual void SetClipboardText(const String& Text) = 0;
    virtual void Bell() = 0;
    // GetSystemMetrics at the primary monitor's DPI; 0 for what the system does not know.
    virtual int SystemMetric(int Index) = 0;
    // GetSysColor: 0x00BBGGRR, as the layer's colours.
    virtual std::uint32_t SystemColor(int Index) = 0;
    virtual void TextExtent(const TW32Font& Font, const String& Text, int& Width, int& Height) = 0;
    // In 64ths of a pixel, as TBackend::CaretPositions.
    virtual std::vector<int> CaretPositions(const TW32Font& Font, std::u32string_view Chars) = 0;
    virtual int CaretBlinkTime() = 0;

    virtual void ProcessEvents(bool Wait) = 0;
    // Any thread: ProcessEvents returns.
    virtual void Wake() = 0;
    // The loop calls TW32Events::Posted soon, after the message being handled.
    virtual void Post() = 0;
};
