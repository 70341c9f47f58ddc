#pragma once
// The layer's backend on Qt 6 (QtGui only): one QRasterWindow per top-level window, QPainter,
// QScreen, QCursor and QClipboard. Needs a QGuiApplication that outlives it.

#include "platform/ui/Backend.h"

#include <QFont>
#include <QMetaObject>
#include <QTimer>
#include <QWindow>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class TQtWindow;

class TQtBackend final : public TBackend {
public:
    TQtBackend();
    ~TQtBackend() override;
    TQtBackend(const TQtBackend&) = delete;
    TQtBackend& operator=(const TQtBackend&) = delete;

    void SetSink(TBackendSink* Sink) override;
    void CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) override;
    void DestroyNativeWindow(HWND Wnd) override;
    void ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) override;
    void SetNativeBounds(HWND Wnd, const TRect& Bounds) override;
    void SetNativeCaption(HWND Wnd, const String& Caption) override;
    void ActivateNativeWindow(HWND Wnd) override;
    void InvalidateNative(HWND Wnd, const TRect& R) override;
    void SetNativeMouseGrab(HWND Wnd, bool Grab) override;
    TRect FrameExtents(const TNativeWindowParams& Params) override;
    void ImeChanged(HWND Wnd) override;
    void ImeCancel(HWND Wnd) override;

    std::vector<TBackendScreen> Screens() override;
    TPoint CursorPos() override;
    String ClipboardText() override;
    void SetClipboardText(const String& Text) override;
    void Beep() override;
    int SystemMetric(int Index) override;
    TSize TextExtent(const TBackendFont& Font, const String& Text) override;
    void SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) override;
    void KillNativeTimer(HWND Wnd, std::uintptr_t Id) override;
    int CaretBlinkTime() override;

    void ProcessNativeEvents(bool Wait) override;
    void Wake() override;

    // Closes every native window and lets go of Qt; the backend answers as a window system
    // without windows afterwards. For the program's end, before the QGuiApplication goes.
    void Shutdown();
    // As Shutdown, for when Qt may be partly gone (at the process's exit): the windows are left
    // as they are, neither deleted nor reporting, for the process's end to take.
    void Abandon();
    bool IsShutDown() const { return FShutDown; }

    // For the windows and painters of this backend.
    TBackendSink* Sink() const { return FSink; }
    const QFont& QtFontOf(const TBackendFont& Font);
    // Learns the window manager's frame from a framed window once it has one.
    void NoteFrame(const TQtWindow& Window);
    // True when Qt's input method is its compose-key table, which has no open or closed state.
    bool ComposeKeysOnly();
    // The live native window of a handle; nullptr for none or a destroyed one.
    TQtWindow* NativeWindow(HWND Wnd) const;

private:
    void FocusWindowChanged(QWindow* Focus);

    TBackendSink* FSink = nullptr;
    bool FShutDown = false;
    std::unordered_map<HWND, std::unique_ptr<TQtWindow>> FWindows;
    // Destroyed windows wait here until the loop runs again: the layer may destroy a window
    // from inside one of that window's own events.
    std::vector<std::unique_ptr<TQtWindow>> FRetired;
    HWND FFocused = 0;
    bool FAppActive = false;
    std::optional<bool> FComposeKeysOnly; // found out when first asked
    // The frame of a window with a caption bar, as the window manager last drew one.
    TRect FCaptionFrame{4, 24, 4, 4};
    // The fonts made for the layer's fonts, each with the extents of the texts measured in it:
    // a repaint measures the same day numbers, captions and cells again and again.
    struct TFontEntry {
        TBackendFont Key;
        QFont Font;
        std::unordered_map<String, TSize> Extents;
    };
    TFontEntry& FontEntryOf(const TBackendFont& Font);
    std::vector<TFontEntry> FFonts;
    std::map<std::pair<HWND, std::uintptr_t>, std::unique_ptr<QTimer>> FTimers;
    QMetaObject::Connection FFocusConnection;
};
