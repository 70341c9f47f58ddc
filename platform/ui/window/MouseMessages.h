#pragma once
// The mouse's window messages and what each says: a press, the second press of a double click
// or a release of one button, or a move. One table serves both ways: the window manager picks
// the message for what the window system reported, a control reads the message back.

#include "platform/ui/base/ShiftState.h"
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
