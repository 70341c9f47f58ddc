/*
 * Tests how Win32 window styles, extended styles, class styles and ownership turn into Qt window
 * flags. A single table feeds QtWindowLookFor row by row. The window type must match exactly,
 * while the hints are checked against one set that must be present and one that must be absent, so
 * a hint in neither set is left open.
 */
#include "platform/backend/qt/QtWindowFlags.h"

#include "platform/ui/window/Messages.h"

#include <gtest/gtest.h>

namespace {

// Filled by position in the table, so the order of the fields matters: the inputs first, then the
// expected look.
struct FlagCase {
    const char* What;
    std::uint32_t Style, ExStyle, ClassStyle;
    bool Owned;
    // Qt::Window: a taskbar window; Qt::Tool: a secondary one, transient for its owner;
    // Qt::Dialog: an owned dialog box, transient for its owner;
    // Qt::Popup: a popup of the window system, placed against its owner and closed by a press
    // elsewhere; Qt::ToolTip: placed by us, never activated, no input.
    Qt::WindowType Type;
    Qt::WindowFlags Wanted;   // all of these set
    Qt::WindowFlags Unwanted; // none of these set
    // In the table Sizeable goes with WS_THICKFRAME, and TakesFocus is false just where
    // WS_EX_NOACTIVATE is set.
    bool Sizeable, TakesFocus;
};

constexpr std::uint32_t formStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
const Qt::WindowFlags boxes =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TEST(QtWindowFlags, StyleBitsBecomeWindowFlags) {
    // Ownership decides between rows with similar bits: a WS_POPUP with a border is a Qt::Popup
    // when owned, but a plain Qt::Window when not, or a Qt::ToolTip if it may not be activated
    // either. WS_EX_APPWINDOW outweighs ownership and gives a Qt::Window. A popup without
    // CS_DROPSHADOW must carry the hint that turns the shadow off.
    const FlagCase cases[] = {
        {"main form with BorderIcons [biSystemMenu]", formStyle, 0, 0, false, Qt::Window,
         Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint |
             Qt::WindowStaysOnTopHint,
         true, true},
        {"form with every box", WS_OVERLAPPEDWINDOW, 0, 0, false, Qt::Window,
         Qt::WindowTitleHint | boxes, Qt::FramelessWindowHint, true, true},
        {"dialog frame without sizing border", WS_CAPTION | WS_SYSMENU, 0, 0, false, Qt::Window,
         Qt::WindowTitleHint | Qt::WindowCloseButtonHint, Qt::FramelessWindowHint, false, true},
        {"popup calendar owned by a form", WS_POPUP | WS_BORDER, WS_EX_TOPMOST, CS_DROPSHADOW, true,
         Qt::Popup, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint,
         Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTitleHint | boxes,
         false, true},
        {"popup without shadow", WS_POPUP | WS_BORDER, 0, 0, false, Qt::Window,
         Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint, Qt::WindowStaysOnTopHint, false,
         true},
        {"drop-down list", WS_POPUP | WS_BORDER, WS_EX_TOPMOST | WS_EX_NOACTIVATE, 0, true,
         Qt::Popup,
         Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint,
         Qt::WindowTitleHint, false, false},
        {"hint that takes no input", WS_POPUP | WS_BORDER,
         WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT, 0, true, Qt::ToolTip,
         Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus,
         Qt::WindowTitleHint, false, false},
        {"list without an owner: placed by us, never grabbing", WS_POPUP | WS_BORDER,
         WS_EX_NOACTIVATE, 0, false, Qt::ToolTip,
         Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus, Qt::WindowTitleHint, false, false},
        {"message box owned by the form that raised it", WS_POPUP | WS_CAPTION | WS_SYSMENU,
         WS_EX_DLGMODALFRAME, 0, true, Qt::Dialog, Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint,
         false, true},
        {"tool window", formStyle, WS_EX_TOOLWINDOW, 0, false, Qt::Tool, Qt::WindowTitleHint,
         Qt::FramelessWindowHint, true, true},
        {"owned window on the taskbar after all",
         formStyle,
         WS_EX_APPWINDOW,
         0,
         true,
         Qt::Window,
         Qt::WindowTitleHint,
         {},
         true,
         true},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TQtWindowLook look = QtWindowLookFor(c.Style, c.ExStyle, c.ClassStyle, c.Owned);
        // Qt's window types share bits, Qt::Tool containing those of both Qt::Popup and
        // Qt::Dialog, so the type is masked out and compared whole; testing single bits would mix
        // them up.
        EXPECT_EQ(look.Flags & Qt::WindowType_Mask, c.Type);
        EXPECT_EQ(look.Flags & c.Wanted, c.Wanted);
        // An empty Unwanted set passes for any flags.
        EXPECT_EQ(look.Flags & c.Unwanted, Qt::WindowFlags());
        EXPECT_EQ(look.Sizeable, c.Sizeable);
        EXPECT_EQ(look.TakesFocus, c.TakesFocus);
    }
}
