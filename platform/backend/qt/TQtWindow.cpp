#include "platform/backend/qt/TQtWindow.h"

#include "platform/backend/qt/QtKeys.h"
#include "platform/backend/qt/TQtBackend.h"
#include "platform/backend/qt/TQtPainter.h"
#include "platform/ui/Messages.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleHints>
#include <QWheelEvent>

#include <cstdlib>

namespace {

bool mouseButtonOf(Qt::MouseButton Button, TMouseButton& Result) {
    switch (Button) {
    case Qt::LeftButton:
        Result = mbLeft;
        return true;
    case Qt::RightButton:
        Result = mbRight;
        return true;
    case Qt::MiddleButton:
        Result = mbMiddle;
        return true;
    default:
        return false;
    }
}

// The characters a key produced, without the ones no character message carries (Delete).
String keyText(const QKeyEvent* Event) {
    const QString text = Event->text();
    if (text == QStringLiteral("\x7f"))
        return {};
    return text.toStdString();
}

} // namespace

TQtWindow::TQtWindow(TQtBackend& Backend, HWND Wnd, const TNativeWindowParams& Params,
                     QWindow* Owner)
    : FBackend(Backend), FHandle(Wnd),
      FLook(QtWindowLookFor(Params.Style, Params.ExStyle, Params.ClassStyle, Owner != nullptr)) {
    setFlags(FLook.Flags);
    if (Owner != nullptr)
        setTransientParent(Owner);
    setTitle(QString::fromStdString(Params.Caption));
    SetSurfaceBounds(Params.Bounds);
}

void TQtWindow::Retire() {
    FRetired = true;
    SetMouseGrab(false);
    hide();
}

void TQtWindow::SetMouseGrab(bool Grab) {
    if (Grab == FMouseGrab)
        return;
    FMouseGrab = Grab;
    setMouseGrabEnabled(Grab);
}

void TQtWindow::SetSurfaceBounds(const TRect& Bounds) {
    FKnownBounds = Bounds;
    const QSize size(std::max(1, Bounds.Width()), std::max(1, Bounds.Height()));
    if (!FLook.Sizeable) {
        setMinimumSize(size);
        setMaximumSize(size);
    } else {
        setMinimumSize(QSize(1, 1));
        setMaximumSize(QSize(16777215, 16777215));
    }
    setGeometry(QRect(QPoint(Bounds.Left, Bounds.Top), size));
}

TBackendSink* TQtWindow::Sink() const {
    return FRetired ? nullptr : FBackend.Sink();
}

void TQtWindow::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    TBackendSink* sink = Sink();
    if (sink == nullptr) {
        painter.fillRect(Event->rect(), QGuiApplication::palette().window());
        return;
    }
    TQtPainter layerPainter(FBackend, painter);
    sink->NativePaint(FHandle, layerPainter, LayerRect(Event->rect()));
}

void TQtWindow::ReportMouse(QMouseEvent* Event, TNativeMouseKind Kind) {
    TBackendSink* sink = Sink();
    if (sink == nullptr)
        return;
    TMouseButton button = mbLeft;
    if (Kind != nmMove && !mouseButtonOf(Event->button(), button))
        return;
    const QPoint pos = Event->position().toPoint();
    TShiftState shift = QtShiftState(Event->modifiers(), Event->buttons());
    if (Kind == nmDoubleClick)
        shift.Include(ssDouble);
    sink->NativeMouse(FHandle, Kind, button, shift, {pos.x(), pos.y()});
}

void TQtWindow::mousePressEvent(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    const ulong interval =
        static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const int half = FBackend.SystemMetric(SM_CXDOUBLECLK) / 2;
    const bool isDouble = FLastPressCounts && Event->button() == FLastPressButton &&
                          Event->timestamp() - FLastPressTime <= interval &&
                          std::abs(pos.x() - FLastPressPos.x()) <= half &&
                          std::abs(pos.y() - FLastPressPos.y()) <= half;
    // A third press starts over: it is a press again, not a second double click.
    FLastPressCounts = !isDouble;
    FLastPressTime = Event->timestamp();
    FLastPressButton = Event->button();
    FLastPressPos = pos;
    ReportMouse(Event, isDouble ? nmDoubleClick : nmPress);
}

void TQtWindow::mouseReleaseEvent(QMouseEvent* Event) {
    ReportMouse(Event, nmRelease);
}

void TQtWindow::mouseMoveEvent(QMouseEvent* Event) {
    ReportMouse(Event, nmMove);
}

void TQtWindow::mouseDoubleClickEvent(QMouseEvent* Event) {
    // The press before this event was reported as the double click already.
    Event->accept();
}

void TQtWindow::wheelEvent(QWheelEvent* Event) {
    TBackendSink* sink = Sink();
    if (sink == nullptr)
        return;
    // Only the vertical wheel turns: a sideways one (a tilted wheel, a touchpad) has no
    // message of its own.
    const int delta = Event->angleDelta().y();
    if (delta == 0)
        return;
    const QPoint pos = Event->position().toPoint();
    sink->NativeWheel(FHandle, delta, QtShiftState(Event->modifiers(), Event->buttons()),
                      {pos.x(), pos.y()});
}

void TQtWindow::ReportKey(QKeyEvent* Event, bool Down) {
    TBackendSink* sink = Sink();
    if (sink == nullptr)
        return;
    const int key = QtKeyToVirtualKey(Event->key(), Event->modifiers());
    const String text = Down ? keyText(Event) : String();
    if (key == 0 && text.empty())
        return;
    sink->NativeKey(FHandle, Down, key,
                    QtShiftState(Event->modifiers(), QGuiApplication::mouseButtons()), text);
}

void TQtWindow::keyPressEvent(QKeyEvent* Event) {
    ReportKey(Event, true);
}

void TQtWindow::keyReleaseEvent(QKeyEvent* Event) {
    ReportKey(Event, false);
}

void TQtWindow::closeEvent(QCloseEvent* Event) {
    // The layer decides: the form's close query may refuse, and a closed form hides itself.
    Event->ignore();
    if (TBackendSink* sink = Sink())
        sink->NativeCloseRequest(FHandle);
}

bool TQtWindow::HasCaptionFrame() const {
    return !(flags() & Qt::FramelessWindowHint) && (flags() & Qt::WindowTitleHint);
}

void TQtWindow::ReportBounds(bool Always) {
    FBackend.NoteFrame(*this);
    const TRect bounds = LayerRect(geometry());
    if (bounds == FKnownBounds && !Always)
        return;
    FKnownBounds = bounds;
    if (TBackendSink* sink = Sink())
        sink->NativeBoundsChanged(FHandle, bounds);
}

void TQtWindow::moveEvent(QMoveEvent*) {
    ReportBounds();
}

void TQtWindow::resizeEvent(QResizeEvent*) {
    ReportBounds();
}

void TQtWindow::exposeEvent(QExposeEvent* Event) {
    FBackend.NoteFrame(*this);
    QRasterWindow::exposeEvent(Event);
}
