#pragma once
// A list that opens as a window of its own over its owner's form (a drop-down list, a context
// menu): no frame of the system, above the other windows, and never the activation, so the
// control that opened it keeps the focus and hands it the keys. While it holds the mouse
// (SetMouseCapture), every press of the application comes to it; one outside it goes no further
// than PressOutside.

#include "platform/ui/lists/TCustomListBox.h"

class TCustomPopupList : public TCustomListBox {
    WZ_CLASS(TCustomPopupList, TCustomListBox)

public:
    explicit TCustomPopupList(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
    bool ActivatesOnShow() const override { return false; }
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // A press outside the list while it holds the mouse; the base does nothing.
    virtual void PressOutside(TMouseButton Button) { (void)Button; }
};
