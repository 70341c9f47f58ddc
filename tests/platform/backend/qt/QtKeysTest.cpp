// Qt's keys as the layer's virtual key codes.

#include "platform/backend/qt/QtKeys.h"

#include "platform/ui/window/InputMethod.h"

#include <gtest/gtest.h>

namespace {

// The modifiers matter as well as the key: 7 gives '7' from the main block but 0x67 with
// KeypadModifier. Two Qt keys share VK_KANJI, and a key without a counterpart, such as Henkan,
// gives 0.
TEST(QtKeys, MapToVirtualKeyCodes) {
    struct Case {
        int QtKey;
        Qt::KeyboardModifiers Modifiers;
        int Expected;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A'},
        {Qt::Key_7, Qt::NoModifier, '7'},
        {Qt::Key_7, Qt::KeypadModifier, 0x67},
        {Qt::Key_F2, Qt::NoModifier, VK_F2},
        {Qt::Key_QuoteLeft, Qt::AltModifier, 0xC0},
        {Qt::Key_Zenkaku_Hankaku, Qt::NoModifier, VK_KANJI},
        {Qt::Key_Kanji, Qt::NoModifier, VK_KANJI},
        {Qt::Key_Henkan, Qt::NoModifier, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtKeyToVirtualKey(c.QtKey, c.Modifiers), c.Expected) << std::hex << c.QtKey;
}

} // namespace
