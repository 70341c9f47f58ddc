#pragma once
// One native top-level window of the layer: a QRasterWindow that paints through the layer's
// sink and reports input, closing and geometry back to it.

#include "platform/backend/qt/QtWindowFlags.h"
#include "platform/backend/qt/TQtWindowHost.h"
#include "platform/ui/window/TBackendSink.h"
#include "platform/ui/window/TBackendWindows.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QRasterWindow>

class TQtWindow final : public QRasterWindow {
public:
    // Frame: the one the layer places the window by until the window manager drew its own.
    TQtWindow(TQtWindowHost& Host, HWND Wnd, const TNativeWindowParams& Params, QWindow* Owner,
              const TRect& Frame);

    HWND Handle() const { return FHandle; }
    const TQtWindowLook& Look() const { return FLook; }
    // A window the layer destroyed no longer reports anything; it is deleted outside its events.
    void Retire();
    bool Retired() const { return FRetired; }
    // Sets the surface in screen coordinates, as the layer asks for it.
    void SetSurfaceBounds(const TRect& Bounds);
    // The layer's capture: every press and release of the application comes to this window.
    void SetMouseGrab(bool Grab);
    // A popup grab on this window ends: true when the layer's capture keeps it (it is the
    // layer's grab from now on).
    bool KeepGrabForLayer();
    // A real popup of the window system: it holds the pointer while open and is closed by the
    // window system on a press elsewhere (see SetPopupGrabs).
    bool IsPopup() const { return (FLook.Flags & Qt::WindowType_Mask) == Qt::Popup; }
    // Whether the popup shows as one that takes the input (Qt::Popup) or, where the window system
    // would refuse that, as one placed against its owner without taking it (Qt::ToolTip): the
    // owner then keeps the keyboard, and the layer hands its keys on as it does on X11.
    void SetPopupGrabs(bool Grabs);
    // Moves the popup by as much as its owner lies elsewhere for Qt than the layer last heard:
    // it keeps the place against its owner the layer gave it.
    void KeepPlaceAgainstOwner();
    // True for a window the window manager puts its caption frame around.
    bool HasCaptionFrame() const;
    // The frame the layer places this window by: the backend's guess when it was made, the
    // window manager's own once it drew one (TQtWindowHost::NoteFrame).
    const TRect& Frame() const { return FFrame; }
    void SetFrame(const TRect& Frame) { FFrame = Frame; }
    // Tells the layer where the surface is, also when it has not moved: after the frame it was
    // placed by turned out other than the window manager's.
    void ReportBounds(bool Always = false);
    // The layer's input method state changed: Qt's input method hears of it (Enabled tells
    // whether it should compose here now).
    void InputMethodChanged();

    bool event(QEvent* Event) override;
    // The node of the layer's window (platform/backend/qt/TQtAccessibility.h).
    QAccessibleInterface* accessibleRoot() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void exposeEvent(QExposeEvent* Event) override;

private:
    TBackendSink* Sink() const;
    void ReportKey(QKeyEvent* Event, bool Down);
    void ReportMouse(QMouseEvent* Event, TNativeMouseKind Kind);
    // Where a pointer event belongs while this window holds the popup grab: another window of
    // the application under it (Pos made its own), this one, or none (false: it goes nowhere).
    bool RouteGrabbed(QMouseEvent* Event, TNativeMouseKind Kind, HWND& Target, QPoint& Pos);
    // What Qt's input method asks of the focused control, and what it composed.
    bool InputMethodEnabled(const TImeQuery& Query) const;
    void AnswerInputMethod(QInputMethodQueryEvent* Event);
    void ReportComposition(QInputMethodEvent* Event);

    TQtWindowHost& FHost;
    HWND FHandle;
    TQtWindowLook FLook;
    bool FRetired = false;
    bool FMouseGrab = false;  // the layer's capture
    bool FNativeGrab = false; // Qt was asked for a grab for the layer's capture
    bool FImeEnabled = false; // as Qt's input method last heard it
    TRect FKnownBounds;       // the surface as the layer last set or heard it
    TRect FFrame;
    // The previous press, for telling a double click the way the layer expects it: the second
    // press itself is the double click.
    ulong FLastPressTime = 0;
    Qt::MouseButton FLastPressButton = Qt::NoButton;
    QPoint FLastPressPos;
    bool FLastPressCounts = false;
};
