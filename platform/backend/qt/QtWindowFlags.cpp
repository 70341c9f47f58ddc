#include "platform/backend/qt/QtWindowFlags.h"

namespace {

constexpr std::uint32_t wsPopup = 0x80000000;
constexpr std::uint32_t wsCaption = 0x00C00000; // WS_BORDER | WS_DLGFRAME
constexpr std::uint32_t wsBorder = 0x00800000;
constexpr std::uint32_t wsDlgFrame = 0x00400000;
constexpr std::uint32_t wsSysMenu = 0x00080000;
constexpr std::uint32_t wsThickFrame = 0x00040000;
constexpr std::uint32_t wsMinimizeBox = 0x00020000;
constexpr std::uint32_t wsMaximizeBox = 0x00010000;
constexpr std::uint32_t wsExDlgModalFrame = 0x00000001;
constexpr std::uint32_t wsExTopmost = 0x00000008;
constexpr std::uint32_t wsExTransparent = 0x00000020;
constexpr std::uint32_t wsExToolWindow = 0x00000080;
constexpr std::uint32_t wsExAppWindow = 0x00040000;
constexpr std::uint32_t wsExNoActivate = 0x08000000;
constexpr std::uint32_t csDropShadow = 0x00020000;

} // namespace

TQtWindowLook QtWindowLookFor(std::uint32_t Style, std::uint32_t ExStyle, std::uint32_t ClassStyle,
                              bool Owned) {
    TQtWindowLook look;
    const bool hasCaption = (Style & wsCaption) == wsCaption;
    look.Sizeable = (Style & wsThickFrame) != 0;
    look.TakesFocus = (ExStyle & wsExNoActivate) == 0;

    Qt::WindowFlags flags = Qt::Window;
    if (Owned && (Style & wsPopup) != 0 && !hasCaption) {
        // A menu, a drop-down, a popup calendar or a hint: a popup of the window system, placed
        // against its owner, above everything, closed by a press elsewhere. A hint that takes
        // no input is a tooltip, which never grabs.
        if ((ExStyle & wsExTransparent) != 0)
            flags = Qt::ToolTip | Qt::WindowTransparentForInput;
        else
            flags = Qt::Popup;
        flags |= Qt::FramelessWindowHint;
        if (!look.TakesFocus)
            flags |= Qt::WindowDoesNotAcceptFocus;
        look.DrawBorder = look.TakesFocus && (Style & (wsBorder | wsDlgFrame)) != 0;
    } else if (!look.TakesFocus) {
        // A list that drops down under a control: placed by us, never activated, no grab (the
        // layer captures the mouse itself).
        flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                Qt::BypassWindowManagerHint;
    } else if (Owned && (ExStyle & wsExDlgModalFrame) != 0 && (ExStyle & wsExAppWindow) == 0) {
        // A dialog box: transient for its owner, and a dialog to the window manager, which may
        // place it over its owner.
        flags = Qt::Dialog;
    } else if ((Owned || (ExStyle & wsExToolWindow) != 0) && (ExStyle & wsExAppWindow) == 0) {
        // A secondary window: transient for its owner and without a taskbar entry.
        flags = Qt::Tool;
    }
    if (look.TakesFocus && (flags & Qt::WindowType_Mask) != Qt::Popup) {
        flags |= Qt::CustomizeWindowHint;
        if (hasCaption) {
            flags |= Qt::WindowTitleHint;
            if ((Style & wsSysMenu) != 0)
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if ((Style & wsMinimizeBox) != 0)
                flags |= Qt::WindowMinimizeButtonHint;
            if ((Style & wsMaximizeBox) != 0)
                flags |= Qt::WindowMaximizeButtonHint;
        } else if ((Style & wsPopup) != 0 ||
                   (Style & (wsBorder | wsDlgFrame | wsThickFrame)) == 0) {
            flags |= Qt::FramelessWindowHint;
            look.DrawBorder = (Style & (wsBorder | wsDlgFrame)) != 0;
        }
    }
    if ((ExStyle & wsExTopmost) != 0)
        flags |= Qt::WindowStaysOnTopHint;
    // The shadow is the window system's to draw; without CS_DROPSHADOW a popup asks for none.
    if ((ClassStyle & csDropShadow) == 0 && (Style & wsPopup) != 0)
        flags |= Qt::NoDropShadowWindowHint;
    look.Flags = flags;
    return look;
}
