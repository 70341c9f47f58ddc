// The typed views of the messages' parameters read back what their senders packed, signs and
// pointers included.

#include "platform/ui/window/CommandMessage.h"
#include "platform/ui/window/EditMessages.h"
#include "platform/ui/window/InputMethod.h"
#include "platform/ui/window/KeyMessages.h"
#include "platform/ui/window/MouseMessages.h"

#include <gtest/gtest.h>

namespace {

// Builds raw TMessage values with the views' own packing functions or MAKELPARAM, wraps them in
// the matching view and compares what it reads with what went in. The values are chosen at the
// edges where a wrong width or a lost sign would show.
TEST(MessageViews, ACommandReadsBackTheCodeAndTheSender) {
    const TMessage m{WM_COMMAND, TWMCommand::WParamFor(EN_KILLFOCUS),
                     TWMCommand::LParamFor(0xFFFFFFF0u), 0};
    const TWMCommand command(m);
    EXPECT_EQ(command.NotifyCode(), EN_KILLFOCUS);
    EXPECT_EQ(LOWORD(m.WParam), 0) << "no id";
    EXPECT_EQ(command.Ctl(), 0xFFFFFFF0u) << "a handle of every bit survives LParam";
}

TEST(MessageViews, MousePositionsAndWheelTurnsKeepTheirSign) {
    // Each coordinate travels in 16 bits: -5 is packed as 0xFFFB and would read back as 65531
    // without sign extension, and -32768 is the lowest value that fits.
    const TMessage press{WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, -32768), 0};
    EXPECT_EQ(TWMMouse(press).Pos(), (TPoint{-5, -32768}));
    EXPECT_EQ(TWMMouse(press).Keys(), MK_LBUTTON | MK_SHIFT);
    // The turn shares WParam with the key flags, so a negative one must leave the flags intact.
    for (const int delta : {120, -120, -360}) {
        const TMessage wheel{WM_MOUSEWHEEL, TWMMouseWheel::WParamFor(delta, MK_CONTROL),
                             MAKELPARAM(-1, 7), 0};
        EXPECT_EQ(TWMMouseWheel(wheel).WheelDelta(), delta);
        EXPECT_EQ(TWMMouseWheel(wheel).Keys(), MK_CONTROL) << delta;
        EXPECT_EQ(TWMMouseWheel(wheel).Pos(), (TPoint{-1, 7}));
    }
}

TEST(MessageViews, APointerInLParamIsTheSendersOwn) {
    TRect r{1, 2, 3, 4};
    EXPECT_EQ(TEMRect(TMessage{EM_SETRECT, 0, TEMRect::Param(&r), 0}).Pointer(), &r);
    EXPECT_EQ(TEMRect(TMessage{EM_SETRECT, 0, 0, 0}).Pointer(), nullptr) << "no rectangle";
    // Only the address travels in the message, so the composition has to outlive it.
    const TImeComposition composition{"a", "b", 1};
    const TMessage m{WM_IME_COMPOSITION, 0, TWMImeComposition::Param(&composition), 0};
    EXPECT_EQ(TWMImeComposition(m).Pointer(), &composition);
}

TEST(MessageViews, AKeyHandlerWritesBackWhatItLeftOfTheKey) {
    TMessage m{WM_CHAR, U'😀', 0, 0};
    // The view is built on a message that is not const, and SetCharacter changes that message
    // itself.
    TWMKey key(m);
    EXPECT_EQ(key.Character(), U'😀') << "a code point beyond 16 bits";
    key.SetCharacter(0);
    EXPECT_EQ(m.WParam, 0u);
}

} // namespace
