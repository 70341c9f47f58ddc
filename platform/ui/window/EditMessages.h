#pragma once
// The edit control's messages that carry more than a word: EM_GETRECT fills in the rectangle
// LParam points to; EM_SETRECT and EM_SETRECTNP read it (no rectangle: back to the default);
// EM_SETSEL takes the selection's start in WParam and its end in LParam, in characters.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/window/LParamPointer.h"
#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

using TEMRect = TLParamPointer<TRect>;

class TEMSetSel : public TMessageView {
public:
    using TMessageView::TMessageView;

    int StartPos() const { return static_cast<int>(FMessage.WParam); }
    int EndPos() const { return static_cast<int>(FMessage.LParam); }
};
