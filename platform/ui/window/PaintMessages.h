#pragma once
// WM_PAINT and WM_ERASEBKGND carry the device context to paint on in WParam (0: none).

#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

class TWMPaint : public TMessageView {
public:
    using TMessageView::TMessageView;

    HDC DC() const { return static_cast<HDC>(FMessage.WParam); }
};

using TWMEraseBkgnd = TWMPaint;
