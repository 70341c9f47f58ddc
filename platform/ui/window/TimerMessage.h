#pragma once
// WM_TIMER carries the id of the timer that fired (SetTimer's) in WParam.

#include "platform/ui/window/Messages.h"

class TWMTimer {
public:
    explicit TWMTimer(const TMessage& Message) : FMessage(Message) {}

    WPARAM TimerID() const { return FMessage.WParam; }

private:
    const TMessage& FMessage;
};
