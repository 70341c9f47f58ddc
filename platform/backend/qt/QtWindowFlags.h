#pragma once
// How a window's style bits (as a form's CreateParams leaves them) become Qt window flags.

#include <Qt>

#include <cstdint>

struct TQtWindowLook {
    Qt::WindowFlags Flags;
    bool DrawBorder = false; // no frame from the window manager: the backend draws one pixel
    bool Sizeable = false;   // the user may resize it by its border
    bool TakesFocus = true;  // false for a list that opens without taking the activation
};

// Style, ExStyle and ClassStyle carry the Windows bit values (WS_POPUP 0x80000000, WS_BORDER
// 0x00800000, WS_EX_TOPMOST 0x8, WS_EX_TRANSPARENT 0x20, CS_DROPSHADOW 0x20000, ...). Owned:
// the window has an owner form, so it is a secondary window without a taskbar entry of its own
// (a dialog box, WS_EX_DLGMODALFRAME 0x1, is a dialog of the window system);
// an owned WS_POPUP window without a caption is a popup of the window system (Qt::Popup, or
// Qt::ToolTip for one that takes no input, WS_EX_TRANSPARENT).
TQtWindowLook QtWindowLookFor(std::uint32_t Style, std::uint32_t ExStyle, std::uint32_t ClassStyle,
                              bool Owned);
