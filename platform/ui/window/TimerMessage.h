#pragma once
// WM_TIMER carries the id of the timer that fired (SetTimer's) in WParam.

#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

class TWMTimer : public TMessageView {
public:
    using TMessageView::TMessageView;

    WPARAM TimerID() const { return FMessage.WParam; }
};
