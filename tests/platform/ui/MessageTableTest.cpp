// A dispatcher's table: each message reaches the one handler listed for it, with or without the
// message, and a message without an entry is left to the caller.

#include "platform/ui/window/MessageTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks DispatchByTable through an owner whose table mixes a handler that takes the message with
// one, inherited from a base class, that takes nothing. Both handlers append to the one Calls
// list, so a single comparison at the end shows which of them ran, in what order and with which
// parameter.
class TBaseOwner {
public:
    std::vector<std::string> Calls;
    void Notice() { Calls.push_back("notice"); }
};

class TOwner : public TBaseOwner {
public:
    void Answer(TMessage& Message) {
        Calls.push_back("answer " + std::to_string(Message.WParam));
        Message.Result = 7;
    }

    bool Dispatch(TMessage& Message) {
        // WM_USER + 3 is listed twice on purpose: the order of the rows decides, so Answer runs
        // and Notice does not.
        static constexpr TMessageHandler<TOwner> handlers[] = {
            {WM_USER + 1, &TOwner::Answer},
            {WM_USER + 2, &TOwner::Notice},
            {WM_USER + 3, &TOwner::Answer},
            {WM_USER + 3, &TOwner::Notice},
        };
        return DispatchByTable(*this, handlers, Message);
    }
};

TEST(MessageTable, EachMessageReachesTheFirstHandlerListedForItAndNoOther) {
    TOwner owner;
    TMessage answer{WM_USER + 1, 42, 0, 0};
    EXPECT_TRUE(owner.Dispatch(answer));
    EXPECT_EQ(answer.Result, 7) << "a handler with the message answers through it";
    TMessage notice{WM_USER + 2, 0, 0, 0};
    EXPECT_TRUE(owner.Dispatch(notice)) << "a notice of the base class's";
    TMessage listedTwice{WM_USER + 3, 5, 0, 0};
    EXPECT_TRUE(owner.Dispatch(listedTwice));
    TMessage unknown{WM_USER + 4, 0, 0, 0};
    EXPECT_FALSE(owner.Dispatch(unknown)) << "left to the caller, untouched";
    EXPECT_EQ(unknown.Result, 0);
    // The third message adds "answer 5" and no second "notice"; the unknown one adds nothing.
    const std::vector<std::string> expected{"answer 42", "notice", "answer 5"};
    EXPECT_EQ(owner.Calls, expected);
}

} // namespace
