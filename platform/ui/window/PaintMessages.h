#pragma once
// WM_PAINT and WM_ERASEBKGND carry the device context to paint on in WParam (0: none).

#include "platform/ui/window/Messages.h"

class TWMPaint {
public:
    explicit TWMPaint(const TMessage& Message) : FMessage(Message) {}

    HDC DC() const { return static_cast<HDC>(FMessage.WParam); }

private:
    const TMessage& FMessage;
};

using TWMEraseBkgnd = TWMPaint;
