#pragma once
// A control without a window of its own: it paints on its parent's window, in its own bounds.

#include "platform/ui/TControl.h"
#include "platform/ui/TControlCanvas.h"

class TGraphicControl : public TControl {
    WZ_CLASS(TGraphicControl, TControl)

public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};
