#include "platform/ui/window/MouseMessages.h"

namespace {

struct TMouseMessageEntry {
    UINT Msg;
    TMouseMessage Meaning;
};

// Each message and each pair stands here once, so either search has at most one match.
constexpr TMouseMessageEntry mouseMessages[] = {
    {WM_LBUTTONDOWN, {maPress, mbLeft}},          {WM_RBUTTONDOWN, {maPress, mbRight}},
    {WM_MBUTTONDOWN, {maPress, mbMiddle}},        {WM_LBUTTONDBLCLK, {maDoubleClick, mbLeft}},
    {WM_RBUTTONDBLCLK, {maDoubleClick, mbRight}}, {WM_MBUTTONDBLCLK, {maDoubleClick, mbMiddle}},
    {WM_LBUTTONUP, {maRelease, mbLeft}},          {WM_RBUTTONUP, {maRelease, mbRight}},
    {WM_MBUTTONUP, {maRelease, mbMiddle}},        {WM_MOUSEMOVE, {maMove, mbLeft}},
};

} // namespace

TMouseMessage MouseMessageOf(UINT Msg) {
    for (const TMouseMessageEntry& entry : mouseMessages)
        if (entry.Msg == Msg)
            return entry.Meaning;
    return {};
}

UINT MouseMessageFor(TMouseAction Action, TMouseButton Button) {
    // The move's only row holds mbLeft; a move given mbRight would otherwise match nothing and
    // yield WM_NULL.
    if (Action == maMove)
        Button = mbLeft;
    for (const TMouseMessageEntry& entry : mouseMessages)
        if (entry.Meaning.Action == Action && entry.Meaning.Button == Button)
            return entry.Msg;
    return WM_NULL;
}

TShiftState KeysToShiftState(WPARAM Keys) {
    TShiftState s;
    if (Keys & MK_SHIFT)
        s.Include(ssShift);
    if (Keys & MK_CONTROL)
        s.Include(ssCtrl);
    if (Keys & MK_LBUTTON)
        s.Include(ssLeft);
    if (Keys & MK_RBUTTON)
        s.Include(ssRight);
    if (Keys & MK_MBUTTON)
        s.Include(ssMiddle);
    return s;
}

WPARAM ShiftStateToKeys(TShiftState Shift) {
    WPARAM k = 0;
    if (Shift.Contains(ssShift))
        k |= MK_SHIFT;
    if (Shift.Contains(ssCtrl))
        k |= MK_CONTROL;
    if (Shift.Contains(ssLeft))
        k |= MK_LBUTTON;
    if (Shift.Contains(ssRight))
        k |= MK_RBUTTON;
    if (Shift.Contains(ssMiddle))
        k |= MK_MBUTTON;
    return k;
}
