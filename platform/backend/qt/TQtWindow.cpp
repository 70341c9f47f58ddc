#include "platform/backend/qt/TQtWindow.h"

#include "platform/backend/qt/QtKeys.h"
#include "platform/backend/qt/TQtFontCache.h"
#include "platform/backend/qt/TQtPainter.h"
#include "platform/backend/qt/TQtPopupGrab.h"
#include "platform/ui/window/Messages.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethod>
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

// Qt counts text positions in UTF-16 units, the layer in code points.
int utf16Index(const String& Text, int CodePoints) {
    int units = 0;
    int count = 0;
    for (const char32_t c : Utf8ToCodePoints(Text)) {
        if (count++ >= CodePoints)
            break;
        units += c > 0xFFFF ? 2 : 1;
    }
    return units;
}

int codePointIndex(const QString& Text, int Units) {
    Units = std::clamp(Units, 0, static_cast<int>(Text.size()));
    return static_cast<int>(Text.left(Units).toUcs4().size());
}

Qt::InputMethodHints hintsOf(TImeMode Mode) {
    switch (Mode) {
    case imAlpha:
    case imSAlpha:
        return Qt::ImhPreferLatin;
    default:
        return Qt::ImhNone;
    }
}

} // namespace

TQtWindow::TQtWindow(TQtWindowHost& Host, HWND Wnd, const TNativeWindowParams& Params,
                     QWindow* Owner, const TRect& Frame)
    : FHost(Host), FHandle(Wnd),
      FLook(QtWindowLookFor(Params.Style, Params.ExStyle, Params.ClassStyle, Owner != nullptr)),
      FFrame(Frame) {
    setFlags(FLook.Flags);
    if (Owner != nullptr)
        setTransientParent(Owner);
    setTitle(QString::fromStdString(Params.Caption));
    SetSurfaceBounds(Params.Bounds);
}

void TQtWindow::SetPopupGrabs(bool Grabs) {
    const Qt::WindowFlags kind = Grabs ? Qt::Popup : Qt::ToolTip;
    if (type() != kind)
        setFlags((FLook.Flags & ~Qt::WindowType_Mask) | kind);
}

void TQtWindow::KeepPlaceAgainstOwner() {
    const auto* owner = dynamic_cast<const TQtWindow*>(transientParent());
    if (owner == nullptr)
        return;
    const QPoint heard(owner->FKnownBounds.Left, owner->FKnownBounds.Top);
    const QPoint shift = owner->geometry().topLeft() - heard;
    if (!shift.isNull())
        setGeometry(QtRect(FKnownBounds).translated(shift));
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
    TQtPopupGrab& popupGrab = FHost.PopupGrab();
    if (Grab) {
        // A popup's grab brings this window's events already.
        if (popupGrab.MayGrabFor(*this))
            FNativeGrab = setMouseGrabEnabled(true);
        return;
    }
    if (!FNativeGrab)
        return;
    FNativeGrab = false;
    // NOTE: X11 has one pointer grab for the whole application: letting go of this window's
    // would let go of an open popup's as well.
    if (!popupGrab.Held())
        setMouseGrabEnabled(false);
}

bool TQtWindow::KeepGrabForLayer() {
    FNativeGrab = FMouseGrab && !FRetired;
    return FNativeGrab;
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
    return FRetired ? nullptr : FHost.Sink();
}

void TQtWindow::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    // Only the region's own rectangles are painted, never the rest of its bounding rectangle: Qt
    // waits for the X server to finish reading the shared-memory image only where the region
    // lies, and pixels painted beside it while the server still read them showed on the screen
    // half drawn, for good, as they are not sent again.
    for (const QRect& part : Event->region()) {
        TBackendSink* sink = Sink();
        if (sink == nullptr) {
            painter.fillRect(part, QGuiApplication::palette().window());
            continue;
        }
        TQtPainter layerPainter(FHost.FontCache(), painter);
        sink->NativePaint(FHandle, layerPainter, LayerRect(part));
    }
}

void TQtWindow::ReportMouse(QMouseEvent* Event, TNativeMouseKind Kind) {
    TBackendSink* sink = Sink();
    if (sink == nullptr)
        return;
    TMouseButton button = mbLeft;
    if (Kind != nmMove && !mouseButtonOf(Event->button(), button))
        return;
    HWND target = FHandle;
    QPoint pos = Event->position().toPoint();
    if (!RouteGrabbed(Event, Kind, target, pos))
        return;
    TShiftState shift = QtShiftState(Event->modifiers(), Event->buttons());
    if (Kind == nmDoubleClick)
        shift.Include(ssDouble);
    sink->NativeMouse(target, Kind, button, shift, {pos.x(), pos.y()});
}

bool TQtWindow::RouteGrabbed(QMouseEvent* Event, TNativeMouseKind Kind, HWND& Target, QPoint& Pos) {
    TQtPopupGrab& popupGrab = FHost.PopupGrab();
    if (!popupGrab.Holds(*this) || QRect(QPoint(), size()).contains(Pos))
        return true;
    const QPoint global = Event->globalPosition().toPoint();
    if (TQtWindow* under = TQtPopupGrab::WindowAt(global, this)) {
        Target = under->Handle();
        Pos = global - under->geometry().topLeft();
        return true;
    }
    // Outside every window of the application: the layer's capture takes it as it comes.
    if (FMouseGrab)
        return true;
    if (IsPopup() && (Kind == nmPress || Kind == nmDoubleClick)) {
        // The press that closes a menu on any desktop; the window system leaves it to us.
        FHost.ReportPopupDismissed(*this);
    }
    return false;
}

void TQtWindow::mousePressEvent(QMouseEvent* Event) {
    FHost.NoteUserInput();
    if (FHost.PopupGrab().SwallowsPress(*this, *Event))
        return;
    const QPoint pos = Event->position().toPoint();
    const ulong interval =
        static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const int half = FHost.SystemMetric(SM_CXDOUBLECLK) / 2;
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
    if (FHost.PopupGrab().SwallowsRelease(*Event))
        return;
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
    FHost.NoteUserInput();
    ReportKey(Event, true);
}

void TQtWindow::keyReleaseEvent(QKeyEvent* Event) {
    ReportKey(Event, false);
}

void TQtWindow::closeEvent(QCloseEvent* Event) {
    // The layer decides: the form's close query may refuse, and a closed form hides itself.
    Event->ignore();
    TBackendSink* sink = Sink();
    if (sink == nullptr)
        return;
    // A popup closed by the window system (Wayland's popup_done): for the layer it lost the
    // activation, and its own handler decides.
    if (IsPopup())
        FHost.ReportPopupDismissed(*this);
    else
        sink->NativeCloseRequest(FHandle);
}

bool TQtWindow::HasCaptionFrame() const {
    return !(flags() & Qt::FramelessWindowHint) && (flags() & Qt::WindowTitleHint);
}

void TQtWindow::ReportBounds(bool Always) {
    FHost.NoteFrame(*this);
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
    FHost.NoteFrame(*this);
    QRasterWindow::exposeEvent(Event);
}

bool TQtWindow::event(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::InputMethodQuery:
        AnswerInputMethod(static_cast<QInputMethodQueryEvent*>(Event));
        return true;
    case QEvent::InputMethod:
        ReportComposition(static_cast<QInputMethodEvent*>(Event));
        return true;
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
        FHost.PaletteChanged();
        return QRasterWindow::event(Event);
    case QEvent::Leave:
        if (TBackendSink* sink = Sink())
            sink->NativeMouseLeave(FHandle);
        return QRasterWindow::event(Event);
    case QEvent::WindowStateChange:
        // NOTE: Qt's own title bar on Wayland (where the compositor draws none) has a maximize
        // button on every window; a window without a maximize box is put back as it was.
        if ((windowStates() & Qt::WindowMaximized) && !(FLook.Flags & Qt::WindowMaximizeButtonHint))
            setWindowStates(windowStates() & ~Qt::WindowMaximized);
        return QRasterWindow::event(Event);
    default:
        return QRasterWindow::event(Event);
    }
}

bool TQtWindow::InputMethodEnabled(const TImeQuery& Query) const {
    // NOTE: a compose-key table is part of typing, not an input method with a state of its
    // own: closing the input method leaves it on.
    return Query.Accepts && (Query.Open || FHost.ComposeKeysOnly());
}

void TQtWindow::AnswerInputMethod(QInputMethodQueryEvent* Event) {
    TBackendSink* sink = Sink();
    const TImeQuery query = sink ? sink->NativeImeQuery(FHandle) : TImeQuery{};
    const Qt::InputMethodQueries queries = Event->queries();
    const QString text = QString::fromStdString(query.Surrounding);
    const int cursor = utf16Index(query.Surrounding, query.Cursor);
    const int anchor = utf16Index(query.Surrounding, query.Anchor);
    if (queries & Qt::ImEnabled) {
        FImeEnabled = InputMethodEnabled(query);
        Event->setValue(Qt::ImEnabled, FImeEnabled);
    }
    if (queries & Qt::ImHints)
        Event->setValue(Qt::ImHints, static_cast<int>(hintsOf(query.Mode)));
    if (queries & Qt::ImCursorRectangle)
        Event->setValue(Qt::ImCursorRectangle, QtRect(query.CaretRect));
    if (queries & Qt::ImSurroundingText)
        Event->setValue(Qt::ImSurroundingText, text);
    if (queries & Qt::ImCursorPosition)
        Event->setValue(Qt::ImCursorPosition, cursor);
    if (queries & Qt::ImAnchorPosition)
        Event->setValue(Qt::ImAnchorPosition, anchor);
    if (queries & Qt::ImCurrentSelection)
        Event->setValue(Qt::ImCurrentSelection,
                        text.mid(std::min(cursor, anchor), std::abs(cursor - anchor)));
    Event->accept();
}

void TQtWindow::ReportComposition(QInputMethodEvent* Event) {
    Event->accept();
    TBackendSink* sink = Sink();
    if (sink == nullptr)
        return;
    const QString preedit = Event->preeditString();
    int cursor = static_cast<int>(preedit.size());
    for (const QInputMethodEvent::Attribute& attribute : Event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            cursor = attribute.start;
    }
    // FIXME: a commit that replaces text around the caret (replacementStart/Length, used by
    // reconversion) inserts at the caret instead.
    sink->NativeImeComposition(FHandle, {Event->commitString().toStdString(), preedit.toStdString(),
                                         codePointIndex(preedit, cursor)});
}

void TQtWindow::InputMethodChanged() {
    if (QGuiApplication::focusWindow() != this || FRetired)
        return;
    TBackendSink* sink = Sink();
    const bool enabled = sink && InputMethodEnabled(sink->NativeImeQuery(FHandle));
    if (enabled != FImeEnabled) {
        // Qt's input method takes a new focus object as the moment to look at ImEnabled again
        // and to give its own input context the focus: the focused control did change.
        emit focusObjectChanged(this);
    }
    QGuiApplication::inputMethod()->update(Qt::ImQueryInput | Qt::ImEnabled | Qt::ImHints);
}

QAccessibleInterface* TQtWindow::accessibleRoot() const {
    return FRetired ? nullptr : QAccessible::queryAccessibleInterface(const_cast<TQtWindow*>(this));
}
