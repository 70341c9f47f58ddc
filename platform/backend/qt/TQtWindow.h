#pragma once
// One native top-level window of the layer: a QRasterWindow that paints through the layer's
// sink and reports input, closing and geometry back to it.

#include "platform/backend/qt/QtWindowFlags.h"
#include "platform/ui/Backend.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QRasterWindow>

class TQtBackend;

class TQtWindow final : public QRasterWindow {
public:
    TQtWindow(TQtBackend& Backend, HWND Wnd, const TNativeWindowParams& Params, QWindow* Owner);

    HWND Handle() const { return FHandle; }
    const TQtWindowLook& Look() const { return FLook; }
    // A window the layer destroyed no longer reports anything; it is deleted outside its events.
    void Retire();
    bool Retired() const { return FRetired; }
    // Sets the surface in screen coordinates, as the layer asks for it.
    void SetSurfaceBounds(const TRect& Bounds);
    void SetMouseGrab(bool Grab);
    // True for a window the window manager puts its caption frame around.
    bool HasCaptionFrame() const;
    // Tells the layer where the surface is, also when it has not moved: after the frame it was
    // placed by turned out other than the window manager's.
    void ReportBounds(bool Always = false);
    // The layer's input method state changed: Qt's input method hears of it (Enabled tells
    // whether it should compose here now).
    void InputMethodChanged();

    bool event(QEvent* Event) override;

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
    // What Qt's input method asks of the focused control, and what it composed.
    bool InputMethodEnabled(const TImeQuery& Query) const;
    void AnswerInputMethod(QInputMethodQueryEvent* Event);
    void ReportComposition(QInputMethodEvent* Event);

    TQtBackend& FBackend;
    HWND FHandle;
    TQtWindowLook FLook;
    bool FRetired = false;
    bool FMouseGrab = false;
    bool FImeEnabled = false; // as Qt's input method last heard it
    TRect FKnownBounds;       // the surface as the layer last set or heard it
    // The previous press, for telling a double click the way the layer expects it: the second
    // press itself is the double click.
    ulong FLastPressTime = 0;
    Qt::MouseButton FLastPressButton = Qt::NoButton;
    QPoint FLastPressPos;
    bool FLastPressCounts = false;
};
