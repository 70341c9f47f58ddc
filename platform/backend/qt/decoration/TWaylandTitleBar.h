#pragma once
// The title bar and border of a window on a Wayland compositor that leaves them to the
// program: Qt's Wayland platform makes one per window that has a frame, where the compositor
// draws none. It has only the buttons the window's flags allow, maximizes nothing without a
// maximize button, and keeps the active look while a popup of the window holds the focus.

#include "platform/backend/qt/decoration/QtWaylandDecorationApi.h"
#include "platform/backend/qt/decoration/TTitleBarLayout.h"

class TWaylandTitleBar final : public QtWaylandClient::QWaylandAbstractDecoration {
public:
    TWaylandTitleBar();

    QMargins margins(MarginsType Type = Full) const override;
    bool handleMouse(QtWaylandClient::QWaylandInputDevice* Device, const QPointF& Local,
                     const QPointF& Global, Qt::MouseButtons Buttons,
                     Qt::KeyboardModifiers Modifiers) override;
    bool handleTouch(QtWaylandClient::QWaylandInputDevice* Device, const QPointF& Local,
                     const QPointF& Global, QEventPoint::State State,
                     Qt::KeyboardModifiers Modifiers) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

protected:
    void paint(QPaintDevice* Device) override;

private:
    TTitleBarLayout Layout() const;
    bool Sizeable() const;
    // Paints the title bar anew with the window's next frame, and asks for that frame: Qt only
    // marks it, and a window that draws nothing new would keep the old one.
    void Refresh();
    void RefreshOnFocusChange();
    // A button was clicked: it acts once the event is over.
    void Press(TTitleBarPart Button);
    void MouseOn(QtWaylandClient::QWaylandInputDevice* Device, TTitleBarPart Part, Qt::Edges Edges,
                 Qt::MouseButtons Buttons);
    void SetPressed(TTitleBarPart Button);

    // The resizing shape over an edge, the window's own elsewhere.
    void ShowCursorFor(TTitleBarPart Part, Qt::Edges Edges);

    TTitleBarPart FPressed = TTitleBarPart::Content;
    Qt::CursorShape FCursor = Qt::ArrowCursor; // as this title bar set it on the window
    bool FPaintedActive = false;
};
