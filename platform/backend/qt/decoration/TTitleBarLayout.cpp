/*
 * Works out the geometry of a window's title bar: which buttons it has, where they sit, and which
 * part of the surface a point falls on. Slot places the buttons from the right, and ButtonRect
 * gives the present ones consecutive slots. CaptionRect and PartAt both build on ButtonRect, so
 * the caption's extent and hit testing follow the same placement. A layout keeps only the surface
 * size and button set it was built with, so a change in either needs a new one.
 */
#include "platform/backend/qt/decoration/TTitleBarLayout.h"

#include <algorithm>

namespace {

constexpr int buttonSpacing = 5;
constexpr int buttonsRightMargin = 8;
constexpr int captionIndent = 5;

} // namespace

TTitleBarButtons TitleBarButtonsFor(Qt::WindowFlags Flags, bool FixedSize) {
    TTitleBarButtons buttons;
    // The type is compared whole, since Qt::Dialog and other types contain the Qt::Window bit too.
    if (!(Flags & Qt::CustomizeWindowHint)) {
        // Qt's defaults where the window names none: every button on a main window, the close
        // button on the others.
        const bool main = (Flags & Qt::WindowType_Mask) == Qt::Window;
        buttons = {true, main, main};
    } else {
        buttons.Close = (Flags & Qt::WindowCloseButtonHint) != 0;
        buttons.Maximize = (Flags & Qt::WindowMaximizeButtonHint) != 0;
        buttons.Minimize = (Flags & Qt::WindowMinimizeButtonHint) != 0;
    }
    // Comes last so that it overrides both the defaults and an explicit maximize hint.
    if (FixedSize)
        buttons.Maximize = false;
    return buttons;
}

Qt::CursorShape CursorForEdges(Qt::Edges Edges) {
    const bool vertical = Edges & (Qt::TopEdge | Qt::BottomEdge);
    const bool horizontal = Edges & (Qt::LeftEdge | Qt::RightEdge);
    if (vertical && horizontal) {
        // Whole sets are compared, so only an exact top-left or bottom-right pair gets the falling
        // diagonal.
        const bool falling =
            Edges == (Qt::TopEdge | Qt::LeftEdge) || Edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (vertical)
        return Qt::SizeVerCursor;
    return horizontal ? Qt::SizeHorCursor : Qt::ArrowCursor;
}

TTitleBarLayout::TTitleBarLayout(QSize Surface, TTitleBarButtons Buttons)
    : FSurface(Surface), FButtons(Buttons) {}

QRect TTitleBarLayout::Slot(int Index) const {
    // Exclusive right end: on a surface 200 wide, slot 0 ends at 192, its last pixel column being
    // 191.
    const int right = FSurface.width() - buttonsRightMargin - Index * (ButtonSize + buttonSpacing);
    return QRect(right - ButtonSize, (Margins.top() - ButtonSize) / 2, ButtonSize, ButtonSize);
}

QRect TTitleBarLayout::ButtonRect(TTitleBarPart Button) const {
    // Right to left: close, maximize, minimize; a missing button leaves no gap.
    const bool present[] = {FButtons.Close, FButtons.Maximize, FButtons.Minimize};
    const TTitleBarPart order[] = {TTitleBarPart::Close, TTitleBarPart::Maximize,
                                   TTitleBarPart::Minimize};
    int index = 0;
    for (int i = 0; i < 3; ++i) {
        if (!present[i])
            continue;
        if (order[i] == Button)
            return Slot(index);
        ++index;
    }
    // The empty rectangle marks an absent button: CaptionRect skips it, and in PartAt it contains
    // no point.
    return {};
}

QRect TTitleBarLayout::CaptionRect() const {
    int right = FSurface.width() - Margins.right();
    for (TTitleBarPart button :
         {TTitleBarPart::Close, TTitleBarPart::Maximize, TTitleBarPart::Minimize}) {
        const QRect rect = ButtonRect(button);
        if (!rect.isEmpty())
            right = std::min(right, rect.left() - buttonSpacing);
    }
    const int left = Margins.left() + captionIndent;
    // On a surface too narrow for the buttons the width stops at 0 instead of going negative.
    return QRect(left, 0, std::max(right - left, 0), Margins.top());
}

Qt::Edges TTitleBarLayout::EdgesAt(QPointF Pos) const {
    Qt::Edges edges;
    if (Pos.x() < Margins.left())
        edges |= Qt::LeftEdge;
    if (Pos.x() >= FSurface.width() - Margins.right())
        edges |= Qt::RightEdge;
    // The top edge is as thick as the side ones: below it the title bar begins.
    if (Pos.y() < Margins.left())
        edges |= Qt::TopEdge;
    if (Pos.y() >= FSurface.height() - Margins.bottom())
        edges |= Qt::BottomEdge;
    return edges;
}

TTitleBarPart TTitleBarLayout::PartAt(QPointF Pos, bool Sizeable, Qt::Edges* Edges) const {
    if (Edges != nullptr)
        *Edges = {};
    const QRectF content = QRectF(QRect(QPoint(), FSurface).marginsRemoved(Margins));
    if (content.contains(Pos))
        return TTitleBarPart::Content;
    // Edges are tested before buttons, so on a sizeable window the top strip resizes even above a
    // button.
    const Qt::Edges edges = EdgesAt(Pos);
    if (edges && Sizeable) {
        if (Edges != nullptr)
            *Edges = edges;
        return TTitleBarPart::Edge;
    }
    // The top edge is left out here: on a fixed-size window that strip still counts as caption or
    // button.
    if (Pos.y() >= Margins.top() || (edges & (Qt::LeftEdge | Qt::RightEdge)))
        return TTitleBarPart::Frame;
    for (TTitleBarPart button :
         {TTitleBarPart::Close, TTitleBarPart::Maximize, TTitleBarPart::Minimize}) {
        if (QRectF(ButtonRect(button)).contains(Pos))
            return button;
    }
    return TTitleBarPart::Caption;
}
