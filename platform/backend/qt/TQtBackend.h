#pragma once
// The layer's backend on Qt 6 (QtGui only): one QRasterWindow per top-level window, QPainter,
// QScreen, QCursor and QClipboard. Needs a QGuiApplication that outlives it.

#include "platform/backend/qt/QtSystemColors.h"
#include "platform/backend/qt/TQtFocusOutWatch.h"
#include "platform/backend/qt/TQtFontCache.h"
#include "platform/backend/qt/TQtPopupGrab.h"
#include "platform/backend/qt/TQtWindowHost.h"
#include "platform/ui/window/TWholeBackend.h"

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

class TAccessibilitySink;
class TQtAccessibility;
class TQtWindow;

class TQtBackend final : public TWholeBackend, public TQtWindowHost {
public:
    // Accessibility: where the accessibility bridge finds the layer's controls; without it the
    // windows show no accessibility tree.
    explicit TQtBackend(TAccessibilitySink* Accessibility = nullptr);
    ~TQtBackend() override;
    TQtBackend(const TQtBackend&) = delete;
    TQtBackend& operator=(const TQtBackend&) = delete;

    // TBackend
    void SetSink(TBackendSink* Sink) override;

    // TBackendLoop
    void ProcessNativeEvents(bool Wait) override;
    void Wake() override;
    void SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) override;
    void KillNativeTimer(HWND Wnd, std::uintptr_t Id) override;

    // TBackendWindows
    void CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) override;
    void DestroyNativeWindow(HWND Wnd) override;
    void ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) override;
    void SetNativeBounds(HWND Wnd, const TRect& Bounds) override;
    void SetNativeCaption(HWND Wnd, const String& Caption) override;
    void ActivateNativeWindow(HWND Wnd) override;
    void SetNativeModal(HWND Wnd, bool Modal) override;
    void InvalidateNative(HWND Wnd, const TRect& R) override;
    TRect FrameExtents(HWND Wnd, const TNativeWindowParams& Params) override;
    bool NativePopupTakesInput(HWND Wnd) override;

    // TBackendInput
    void SetNativeMouseGrab(HWND Wnd, bool Grab) override;
    TPoint CursorPos() override;
    int CaretBlinkTime() override;
    void ImeChanged(HWND Wnd) override;
    void ImeCancel(HWND Wnd) override;

    // TBackendFonts
    TSize TextExtent(const TBackendFont& Font, const String& Text) override;
    std::vector<int> CaretPositions(const TBackendFont& Font, std::u32string_view Chars) override;

    // TBackendDesktop (SystemMetric is the windows' too)
    std::vector<TBackendScreen> Screens() override;
    void Beep() override;
    int SystemMetric(int Index) override;
    // From QGuiApplication::palette(): the platform theme's or the application's own; none
    // while Qt has only its generic palette.
    std::optional<TColorRef> SystemColor(int Index) override;

    // TBackendClipboard
    String ClipboardText() override;
    void SetClipboardText(const String& Text) override;
    void SetClipboardTextAndHtml(const String& Text, const String& Html) override;
    String SelectionText() override;

    // Closes every native window and lets go of Qt; the backend answers as a window system
    // without windows afterwards. For the program's end, before the QGuiApplication goes.
    void Shutdown();
    // As Shutdown, for when Qt may be partly gone (at the process's exit): the windows are left
    // as they are, neither deleted nor reporting, for the process's end to take.
    void Abandon();

    // The live native window of a handle; nullptr for none or a destroyed one.
    TQtWindow* NativeWindow(HWND Wnd) const;

    // TQtWindowHost
    TBackendSink* Sink() const override { return FSink; }
    TQtFontCache& FontCache() override { return FFonts; }
    TQtPopupGrab& PopupGrab() override { return FPopupGrab; }
    bool ComposeKeysOnly() override;
    void NoteUserInput() override { FUserInputSeen = true; }
    void ReportPopupDismissed(TQtWindow& Popup) override;
    void NoteFrame(TQtWindow& Window) override;
    void PaletteChanged() override;

private:
    // Raises Window, then the visible windows it owns and the open popups above it.
    void RaiseWithOwnedWindows(TQtWindow& Window);
    void FocusWindowChanged(QWindow* Focus);
    // The owner of the open popup under the pointer when the window system let the keyboard
    // focus follow the pointer into it; nullptr otherwise.
    TQtWindow* OwnerOfPopupTakingPointerFocus() const;
    // Gives the focus back to the owner of such a popup; false when there is none.
    bool TakeFocusBackFromPointer();
    // The window the layer hears holds the native activation while Qt's focus is in Focus.
    HWND ActiveHandleFor(QWindow* Focus) const;
    // Reports a change of the native activation, loss before gain.
    void ReportActivation(HWND Now);
    // A popup that takes the activation holds it for the layer while it is open; the window
    // system's focus stays with its owner, whose title bar stays active. Reported from the loop,
    // as the window system would.
    void HoldActivationFor(HWND Popup);
    void PopupHidden(TQtWindow& Window);
    void ReportActivationLater();
    // True when Window has the window system's focus as far as the layer needs: asking for it
    // again would only take it from where the user put it.
    bool HasNativeActivation(const TQtWindow& Window) const;
    // False where the window system would not let a popup shown now take the input.
    bool PopupMayGrab() const;

    TBackendSink* FSink = nullptr;
    bool FShutDown = false;
    // The windows' accessibility tree; it reports changes only while a reader listens. None
    // without the layer's accessibility.
    std::unique_ptr<TQtAccessibility> FAccessibility;
    std::unordered_map<HWND, std::unique_ptr<TQtWindow>> FWindows;
    // Destroyed windows wait here until the loop runs again: the layer may destroy a window
    // from inside one of that window's own events.
    std::vector<std::unique_ptr<TQtWindow>> FRetired;
    HWND FFocused = 0;
    HWND FPopupActive = 0; // the popup that holds the activation for the layer; 0 for none
    // The owner of the popup the window system just closed, until the loop runs again.
    HWND FDismissedOwner = 0;
    TQtPopupGrab FPopupGrab;
    QObject FContext; // receives the backend's posted calls: none runs after the backend went
    bool FAppActive = false;
    bool FUserInputSeen = false;
    std::optional<bool> FComposeKeysOnly; // found out when first asked
    // The frame a new window with a caption bar is placed by, until the window manager has drawn
    // its own: the one last drawn around a window of its kind (a window manager frames a dialog
    // other than a sizeable main window), else the last one drawn around any.
    TRect FCaptionFrame{4, 24, 4, 4};
    std::map<std::pair<int, bool>, TRect> FFrameOfKind; // by Qt flags and sizeable
    // The windows whose new frame the layer is hearing of: a change noticed meanwhile waits for
    // its turn instead of being reported inside another window's report.
    std::vector<HWND> FFrameReports;
    bool FReportingFrames = false;
    TQtFontCache FFonts;
    // The system colours of Qt's palette (none for its generic one), read again when the
    // palette is another (its cache key; 0 for none read yet).
    std::optional<TQtSystemColors> FSystemColors;
    qint64 FSystemColorsKey = 0;
    std::map<std::pair<HWND, std::uintptr_t>, std::unique_ptr<QTimer>> FTimers;
    QMetaObject::Connection FFocusConnection;
    std::unique_ptr<TQtFocusOutWatch> FFocusOutWatch;
};
