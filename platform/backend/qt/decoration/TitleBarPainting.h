#pragma once
// How the title bar that the program draws on Wayland looks: in the desktop's palette, the
// title and the buttons in the text colour while the window is active (it or one of its popups
// holds the focus), greyed while it is not.

#include "platform/backend/qt/decoration/TTitleBarLayout.h"

#include <QPalette>
#include <QString>

class QPainter;
class QWindow;

struct TTitleBarState {
    QString Title;
    bool Active = true;
    bool Maximized = false;
    TTitleBarPart Pressed = TTitleBarPart::Content; // a button held down, or none
    QPalette Palette;
};

// True while Window or a popup hanging from it (a popup of a popup too) holds the focus: the
// owner of an open popup keeps its active look, as it does where the window manager draws its
// title. A dialog it owns is active in its place.
bool TitleBarShowsActive(const QWindow& Window);

// Paints the border and the title bar of the surface; the content's place is left clear.
void PaintTitleBar(QPainter& Painter, const TTitleBarLayout& Layout, const TTitleBarState& State);
