#pragma once
// The mouse's window messages and what each says: a press, the second press of a double click
// or a release of one button, or a move. One table serves both ways: the window manager picks
// the message for what the window system reported, a control reads the message back. Beside
// them, the typed views of what the messages carry.

#include "platform/ui/base/ShiftState.h"
#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

enum TMouseAction { maNone, maPress, maDoubleClick, maRelease, maMove };

struct TMouseMessage {
    TMouseAction Action = maNone;
    TMouseButton Button = mbLeft; // mbLeft for a move
};

// What Msg says; maNone for a message that is not the mouse's.
TMouseMessage MouseMessageOf(UINT Msg);
// The message for Action with Button (a move has one message, whatever the button); WM_NULL for
// maNone.
UINT MouseMessageFor(TMouseAction Action, TMouseButton Button);

// A button or move message's parameters: the buttons and keys held (MK_*) in WParam, the
// position in the window's client coordinates in LParam, 16 signed bits each.
class TWMMouse : public TMessageView {
public:
    using TMessageView::TMessageView;

    WPARAM Keys() const { return FMessage.WParam; }
    TPoint Pos() const { return PointOfLParam(FMessage.LParam); }
};

// WM_MOUSEWHEEL: the turn in the high word of WParam (120 a notch, positive away from the user),
// the keys held in its low word, the position in screen coordinates in LParam.
class TWMMouseWheel : public TMessageView {
public:
    using TMessageView::TMessageView;

    int WheelDelta() const { return static_cast<std::int16_t>(HIWORD(FMessage.WParam)); }
    WPARAM Keys() const { return LOWORD(FMessage.WParam); }
    TPoint Pos() const { return PointOfLParam(FMessage.LParam); }

    static WPARAM WParamFor(int WheelDelta, WPARAM Keys) {
        return MAKEWPARAM(static_cast<std::uint16_t>(Keys), static_cast<std::uint16_t>(WheelDelta));
    }
};

// Key state of the mouse message's WParam as a shift state.
TShiftState KeysToShiftState(WPARAM Keys);
WPARAM ShiftStateToKeys(TShiftState Shift);
