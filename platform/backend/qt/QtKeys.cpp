/*
 * Translates Qt's key codes, modifiers and mouse buttons into virtual key codes and shift states.
 * Letters, digits and function keys are contiguous ranges in both numberings and are converted by
 * arithmetic; the remaining keys are looked up in a constant table. Both functions depend on their
 * arguments alone and keep no state between calls.
 */
#include "platform/backend/qt/QtKeys.h"

#include "platform/ui/window/InputMethod.h"
#include "platform/ui/window/Messages.h"

#include <array>
#include <utility>

namespace {

// Keys whose code is not their character. Shifted punctuation maps to the key it sits on in
// the US layout, the layout virtual key codes are named after.
// FIXME: other layouts get the US key of the produced character, not the pressed key.
constexpr std::array<std::pair<int, int>, 66> keyTable{{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_Meta, 0x5B},
    {Qt::Key_Super_L, 0x5B},
    {Qt::Key_Super_R, 0x5C},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Print, 0x2C},
    // The keys that open and close a Japanese input method.
    {Qt::Key_Zenkaku_Hankaku, VK_KANJI},
    {Qt::Key_Zenkaku, VK_KANJI},
    {Qt::Key_Hankaku, VK_KANJI},
    {Qt::Key_Kanji, VK_KANJI},
}};

} // namespace

int QtKeyToVirtualKey(int QtKey, Qt::KeyboardModifiers Modifiers) {
    // Qt gives the same code for a letter whether or not Shift is held, so both a and A come out
    // as 'A'; case has to be taken from the text or the shift state.
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z)
        return 'A' + (QtKey - Qt::Key_A);
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) {
        // VK_NUMPAD0..VK_NUMPAD9 for the keypad's digits.
        const int digit = QtKey - Qt::Key_0;
        // Key_7 becomes 0x67 with the keypad modifier and '7' (0x37) without it.
        return (Modifiers & Qt::KeypadModifier) ? 0x60 + digit : '0' + digit;
    }
    // An offset from F1 is enough because both ranges are contiguous: Key_F5 gives VK_F1 + 4.
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24)
        return VK_F1 + (QtKey - Qt::Key_F1);
    // No Qt key occurs twice in the table, so the order of its rows does not matter. Several Qt
    // keys may share one result: Key_1 is handled above, while Key_Exclam is found here, and both
    // give '1'.
    for (const auto& [qtKey, virtualKey] : keyTable) {
        if (qtKey == QtKey)
            return virtualKey;
    }
    return 0;
}

// Builds the set from nothing on each call. Modifiers and buttons not tested here, such as Meta or
// the extra mouse buttons, leave no trace in the result.
TShiftState QtShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState shift;
    if (Modifiers & Qt::ShiftModifier)
        shift.Include(ssShift);
    if (Modifiers & Qt::ControlModifier)
        shift.Include(ssCtrl);
    if (Modifiers & Qt::AltModifier)
        shift.Include(ssAlt);
    if (Buttons & Qt::LeftButton)
        shift.Include(ssLeft);
    if (Buttons & Qt::RightButton)
        shift.Include(ssRight);
    if (Buttons & Qt::MiddleButton)
        shift.Include(ssMiddle);
    return shift;
}
