#pragma once
// WM_SYSCOMMAND carries the command (SC_*) in WParam; Windows keeps its low four bits for
// itself, so the command is read without them.

#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

class TWMSysCommand : public TMessageView {
public:
    using TMessageView::TMessageView;

    WPARAM CmdType() const { return FMessage.WParam & 0xFFF0; }
};
