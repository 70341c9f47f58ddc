#pragma once
// Where the title bar that the program draws on Wayland puts its parts, in the coordinates of
// the window's whole surface (the title bar, the border and the content in its middle), and
// which part lies under a point.

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <Qt>

enum class TTitleBarPart { Content, Caption, Frame, Edge, Close, Maximize, Minimize };

// The buttons a window has: those its flags ask for, as a window manager reads them.
struct TTitleBarButtons {
    bool Close = false;
    bool Maximize = false;
    bool Minimize = false;
};

// FixedSize: the window cannot change its size (its least and greatest sizes are one), so it
// cannot be maximized either.
TTitleBarButtons TitleBarButtonsFor(Qt::WindowFlags Flags, bool FixedSize);

// The pointer's shape over the edges a press there would resize by; the arrow elsewhere.
Qt::CursorShape CursorForEdges(Qt::Edges Edges);

class TTitleBarLayout {
public:
    static constexpr QMargins Margins{3, 30, 3, 3};
    static constexpr int ButtonSize = 18;

    // Surface: the whole surface's size, the content's plus the margins.
    TTitleBarLayout(QSize Surface, TTitleBarButtons Buttons);

    QSize Surface() const { return FSurface; }
    const TTitleBarButtons& Buttons() const { return FButtons; }
    // The button's square, right to left from the close button; empty for a button the window
    // lacks.
    QRect ButtonRect(TTitleBarPart Button) const;
    // Where the title goes: the title bar left of its first button.
    QRect CaptionRect() const;
    // The part under Pos. Only a Sizeable window has edges (Edges: which ones); the border of
    // another is Frame, its top one the caption's.
    TTitleBarPart PartAt(QPointF Pos, bool Sizeable, Qt::Edges* Edges = nullptr) const;

private:
    // The place of a button counted from the right, 0 for the rightmost.
    QRect Slot(int Index) const;
    Qt::Edges EdgesAt(QPointF Pos) const;

    QSize FSurface;
    TTitleBarButtons FButtons;
};
