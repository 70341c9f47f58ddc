#pragma once
// A canvas on a control: outside a paint it takes a device context of the control's window
// when asked for its handle (measuring works without one).

#include "platform/ui/graphics/TCanvas.h"

class TControl;

class TControlCanvas : public TCanvas {
    WZ_CLASS(TControlCanvas, TCanvas)

public:
    TControlCanvas() = default;
    ~TControlCanvas() override;

    TControl* Control() const { return FControl; }
    void SetControl(TControl* Value);
    // Gives back a context this canvas took itself.
    void FreeHandle();

protected:
    void CreateHandle() override;

private:
    TControl* FControl = nullptr;
    HWND FDCWnd = 0;
    HDC FOwnDC = 0;
};
