#pragma once
// What a native window asks of the backend that made it: where to report, what it shares with
// the other windows (the popup grab, the fonts), and the facts it hands back (input seen, a
// popup closed by the window system, a frame drawn).

class TBackendSink;
class TQtFontCache;
class TQtPopupGrab;
class TQtWindow;

class TQtWindowHost {
public:
    virtual ~TQtWindowHost() = default;
    // Where the windows report; nullptr while the layer has none.
    virtual TBackendSink* Sink() const = 0;
    virtual TQtPopupGrab& PopupGrab() = 0;
    virtual TQtFontCache& FontCache() = 0;
    // SM_* of platform/ui/window/Messages.h, as the backend answers them.
    virtual int SystemMetric(int Index) = 0;
    // True when Qt's input method is its compose-key table, which has no open or closed state.
    virtual bool ComposeKeysOnly() = 0;
    // A press or a key reached a window: from now on a popup may take the input (Wayland lets a
    // popup grab only in answer to an input event).
    virtual void NoteUserInput() = 0;
    // The window system closed Popup by itself (a press outside the application's windows, the
    // compositor's dismissal): the layer hears of it.
    virtual void ReportPopupDismissed(TQtWindow& Popup) = 0;
    // Learns the window manager's frame around Window once it is shown; when it is not the one
    // the layer placed Window by, the layer hears of Window's bounds around the real one.
    virtual void NoteFrame(TQtWindow& Window) = 0;
    // The application's palette or the desktop's theme changed: every window is painted anew,
    // in the system colours of the new palette.
    virtual void PaletteChanged() = 0;
};
