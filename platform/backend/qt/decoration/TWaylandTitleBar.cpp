#include "platform/backend/qt/decoration/TWaylandTitleBar.h"

#include "platform/backend/qt/decoration/TitleBarPainting.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintDeviceWindow>
#include <QPainter>
#include <QPointer>
#include <QWindow>

namespace {

bool isButton(TTitleBarPart Part) {
    return Part == TTitleBarPart::Close || Part == TTitleBarPart::Maximize ||
           Part == TTitleBarPart::Minimize;
}

} // namespace

TWaylandTitleBar::TWaylandTitleBar() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                     &TWaylandTitleBar::RefreshOnFocusChange);
    // The desktop's palette may change while the program runs.
    qGuiApp->installEventFilter(this);
}

QMargins TWaylandTitleBar::margins(MarginsType Type) const {
    return Type == ShadowsOnly ? QMargins() : TTitleBarLayout::Margins;
}

bool TWaylandTitleBar::Sizeable() const {
    return window()->minimumSize() != window()->maximumSize();
}

TTitleBarLayout TWaylandTitleBar::Layout() const {
    const QSize surface = window()->size().grownBy(TTitleBarLayout::Margins);
    return TTitleBarLayout(surface, TitleBarButtonsFor(window()->flags(), !Sizeable()));
}

void TWaylandTitleBar::paint(QPaintDevice* Device) {
    const qreal ratio = Device->devicePixelRatioF();
    const QSize surface(qRound(Device->width() / ratio), qRound(Device->height() / ratio));
    const TTitleBarLayout layout(surface, TitleBarButtonsFor(window()->flags(), !Sizeable()));
    TTitleBarState state;
    state.Title = window()->title();
    state.Active = TitleBarShowsActive(*window());
    state.Maximized = (window()->windowStates() & Qt::WindowMaximized) != 0;
    state.Pressed = FPressed;
    state.Palette = QGuiApplication::palette();
    FPaintedActive = state.Active;
    QPainter painter(Device);
    PaintTitleBar(painter, layout, state);
}

void TWaylandTitleBar::Refresh() {
    update();
    // One pixel of the content is enough for a new frame, which carries the whole title bar.
    if (auto* paintable = qobject_cast<QPaintDeviceWindow*>(window()))
        paintable->update(QRect(0, 0, 1, 1));
}

void TWaylandTitleBar::RefreshOnFocusChange() {
    if (TitleBarShowsActive(*window()) != FPaintedActive)
        Refresh();
}

bool TWaylandTitleBar::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == qGuiApp && Event->type() == QEvent::ApplicationPaletteChange)
        Refresh();
    return false;
}

void TWaylandTitleBar::SetPressed(TTitleBarPart Button) {
    if (FPressed == Button)
        return;
    FPressed = Button;
    Refresh();
}

void TWaylandTitleBar::Press(TTitleBarPart Button) {
    // After the event: closing may destroy the window, and this title bar with it.
    QMetaObject::invokeMethod(
        window(),
        [w = QPointer<QWindow>(window()), Button] {
            if (w == nullptr)
                return;
            if (Button == TTitleBarPart::Close)
                w->close(); // as the compositor's close: the window's own handler decides
            else if (Button == TTitleBarPart::Maximize)
                w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized);
            else if (Button == TTitleBarPart::Minimize)
                w->setWindowState(Qt::WindowMinimized);
        },
        Qt::QueuedConnection);
}

void TWaylandTitleBar::MouseOn(QtWaylandClient::QWaylandInputDevice* Device, TTitleBarPart Part,
                               Qt::Edges Edges, Qt::MouseButtons Buttons) {
    // A button acts when the press and the release both fall on it.
    if (isLeftReleased(Buttons)) {
        const TTitleBarPart held = FPressed;
        SetPressed(TTitleBarPart::Content);
        if (held == Part && isButton(Part))
            Press(Part);
        return;
    }
    if (isButton(Part)) {
        if (isLeftClicked(Buttons))
            SetPressed(Part);
        return;
    }
    // The compositor moves or resizes the window from the press on, holding the pointer.
    if (Part == TTitleBarPart::Edge)
        startResize(Device, Edges, Buttons);
    else if (Part == TTitleBarPart::Caption && isRightClicked(Buttons))
        showWindowMenu(Device);
    else if (Part == TTitleBarPart::Caption)
        startMove(Device, Buttons);
}

void TWaylandTitleBar::ShowCursorFor(TTitleBarPart Part, Qt::Edges Edges) {
    const Qt::CursorShape shape =
        Part == TTitleBarPart::Edge ? CursorForEdges(Edges) : Qt::ArrowCursor;
    if (shape == FCursor)
        return;
    FCursor = shape;
    // NOTE: the layer sets no cursor on its windows: the window's own is the arrow.
    if (shape == Qt::ArrowCursor)
        window()->unsetCursor();
    else
        window()->setCursor(shape);
}

bool TWaylandTitleBar::handleMouse(QtWaylandClient::QWaylandInputDevice* Device,
                                   const QPointF& Local, const QPointF&, Qt::MouseButtons Buttons,
                                   Qt::KeyboardModifiers) {
    Qt::Edges edges;
    const TTitleBarPart part = Layout().PartAt(Local, Sizeable(), &edges);
    const bool ours = part != TTitleBarPart::Content;
    ShowCursorFor(part, edges);
    if (ours)
        MouseOn(Device, part, edges, Buttons);
    else if (isLeftReleased(Buttons))
        SetPressed(TTitleBarPart::Content);
    // The buttons as they are now: the next event's press or release is told against them.
    setMouseButtons(Buttons);
    return ours;
}

bool TWaylandTitleBar::handleTouch(QtWaylandClient::QWaylandInputDevice*, const QPointF& Local,
                                   const QPointF&, QEventPoint::State State,
                                   Qt::KeyboardModifiers) {
    if (State != QEventPoint::Pressed)
        return false;
    Qt::Edges edges;
    const TTitleBarPart part = Layout().PartAt(Local, Sizeable(), &edges);
    if (isButton(part))
        Press(part);
    else if (part == TTitleBarPart::Caption)
        window()->startSystemMove();
    else if (part == TTitleBarPart::Edge)
        window()->startSystemResize(edges);
    else
        return false;
    return true;
}
