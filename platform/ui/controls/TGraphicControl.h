#pragma once
// A control without a window of its own: it paints on its parent's window, in its own bounds.

#include "platform/ui/controls/TControl.h"
#include "platform/ui/controls/TControlCanvas.h"

class TGraphicControl : public TControl {
    WZ_CLASS(TGraphicControl, TControl)

public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    void Dispatch(TMessage& Message) override;
    virtual void Paint() {}

private:
    void WMPaint(TMessage& Message);

    std::unique_ptr<TControlCanvas> FCanvas;
};
