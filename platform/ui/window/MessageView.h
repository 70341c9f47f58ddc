#pragma once
// What a typed view of a message's parameters stands on (CommandMessage.h, MouseMessages.h,
// ...): the message it reads, which outlives it.

#include "platform/ui/window/Messages.h"

class TMessageView {
public:
    explicit TMessageView(const TMessage& Message) : FMessage(Message) {}

protected:
    const TMessage& FMessage;
};
