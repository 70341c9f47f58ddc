#pragma once
// A windowed control that paints itself on its Canvas in Paint.

#include "platform/ui/controls/TControlCanvas.h"
#include "platform/ui/controls/TWinControl.h"

class TCustomControl : public TWinControl {
    WZ_CLASS(TCustomControl, TWinControl)

public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC DC) override;

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};
