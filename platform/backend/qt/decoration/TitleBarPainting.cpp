/*
 * Paints the border and title bar in layers on one painter: the frame first, then the title, then
 * the three buttons on top. Places come from the TTitleBarLayout and looks from the
 * TTitleBarState, so nothing is kept here between two paints. The helpers change pen, brush, font
 * and clip between save and restore, so each starts from the same painter. Whether a window looks
 * active is worked out apart from the painting, from the focus window, and comes in through the
 * state.
 */
#include "platform/backend/qt/decoration/TitleBarPainting.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace {

constexpr int titlePixelSize = 14;

// The greyed look uses the palette's Disabled group: the Inactive group often has the same text
// colour as Active.
QColor foreground(const TTitleBarState& State) {
    return State.Palette.color(State.Active ? QPalette::Active : QPalette::Disabled,
                               QPalette::WindowText);
}

void paintFrame(QPainter& Painter, const TTitleBarLayout& Layout, const TTitleBarState& State) {
    const QRect whole(QPoint(), Layout.Surface());
    QPainterPath outside;
    outside.addRoundedRect(whole, 3, 3);
    QPainterPath content;
    content.addRect(whole.marginsRemoved(TTitleBarLayout::Margins));
    // Filling the difference of the two paths keeps this fill off the content's rectangle and off
    // the tips outside the rounded corners.
    Painter.fillPath(outside.subtracted(content), State.Palette.color(QPalette::Window));
    Painter.save();
    Painter.setPen(State.Palette.color(QPalette::Mid));
    Painter.setBrush(Qt::NoBrush);
    // The outline's middle on the outermost pixels' centres.
    Painter.drawRoundedRect(QRectF(whole).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    Painter.restore();
}

void paintTitle(QPainter& Painter, const TTitleBarLayout& Layout, const TTitleBarState& State) {
    if (State.Title.isEmpty())
        return;
    QFont font = Painter.font();
    font.setPixelSize(titlePixelSize);
    Painter.save();
    Painter.setFont(font);
    Painter.setPen(foreground(State));
    const QRect caption = Layout.CaptionRect();
    const QString text =
        Painter.fontMetrics().elidedText(State.Title, Qt::ElideRight, caption.width());
    // Centred over the whole bar as long as it fits beside the buttons.
    const int width = Painter.fontMetrics().horizontalAdvance(text);
    // On a surface 400 wide a title 300 wide would reach to about 350; if the caption ends at 330,
    // it is moved left to end there and is no longer centred.
    QRect centred(0, 0, width, caption.height());
    centred.moveCenter(QPoint(Layout.Surface().width() / 2, caption.center().y()));
    if (centred.left() < caption.left())
        centred.moveLeft(caption.left());
    if (centred.right() > caption.right())
        centred.moveRight(caption.right());
    // Glyphs can reach past their advance width; the clip keeps them off the buttons.
    Painter.setClipRect(caption);
    Painter.drawText(centred, Qt::AlignCenter | Qt::TextSingleLine, text);
    Painter.restore();
}

void paintButton(QPainter& Painter, TTitleBarPart Button, const QRect& Rect,
                 const TTitleBarState& State) {
    // The layout gives an empty rectangle for a button the window lacks.
    if (Rect.isEmpty())
        return;
    Painter.save();
    if (State.Pressed == Button) {
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(State.Palette.color(QPalette::Mid));
        Painter.drawRoundedRect(Rect, 3, 3);
    }
    QPen pen(foreground(State));
    pen.setWidth(2);
    Painter.setPen(pen);
    Painter.setBrush(Qt::NoBrush);
    // A button 18 pixels wide leaves a glyph 8 by 8.
    const QRectF glyph = QRectF(Rect).adjusted(5, 5, -5, -5);
    switch (Button) {
    case TTitleBarPart::Close:
        Painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        Painter.drawLine(glyph.bottomLeft(), glyph.topRight());
        break;
    case TTitleBarPart::Maximize:
        pen.setWidth(1);
        Painter.setPen(pen);
        // One-pixel lines stay sharp without antialiasing; the restore below turns it on again for
        // the next button.
        Painter.setRenderHint(QPainter::Antialiasing, false);
        if (State.Maximized) {
            Painter.drawRect(glyph.adjusted(2, 0, 0, -2));
            // The front square, 6 by 6 at the lower left, is filled so that it hides the part of
            // the back square it overlaps.
            Painter.setBrush(State.Palette.color(QPalette::Window));
            Painter.drawRect(glyph.adjusted(0, 2, -2, 0));
        } else {
            Painter.drawRect(glyph);
            Painter.drawLine(glyph.topLeft() + QPointF(0, 1), glyph.topRight() + QPointF(0, 1));
        }
        break;
    case TTitleBarPart::Minimize:
        Painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
        break;
    default:
        break;
    }
    Painter.restore();
}

} // namespace

bool TitleBarShowsActive(const QWindow& Window) {
    // From the focus window down the popups it hangs from; a dialog is a window of its own,
    // active in its owner's place.
    const QWindow* w = QGuiApplication::focusWindow();
    while (w != nullptr && w != &Window && (w->type() == Qt::Popup || w->type() == Qt::ToolTip))
        w = w->transientParent();
    // With no focus window w is null and the answer is false.
    return w == &Window;
}

void PaintTitleBar(QPainter& Painter, const TTitleBarLayout& Layout, const TTitleBarState& State) {
    Painter.setRenderHint(QPainter::Antialiasing);
    paintFrame(Painter, Layout, State);
    paintTitle(Painter, Layout, State);
    for (TTitleBarPart button :
         {TTitleBarPart::Close, TTitleBarPart::Maximize, TTitleBarPart::Minimize})
        paintButton(Painter, button, Layout.ButtonRect(button), State);
}
