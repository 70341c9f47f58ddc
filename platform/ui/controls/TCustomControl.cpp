/*
 * Ties a canvas to the control and readies it for each paint before calling Paint.
 */
#include "platform/ui/controls/TCustomControl.h"

#include "platform/ui/graphics/TCanvasDCScope.h"

WZ_REGISTER(TCustomControl) {}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() {
    FCanvas->SetControl(nullptr);
}

void TCustomControl::PaintWindow(HDC DC) {
    // Returns a borrowed context first, so the paint's DC does not displace it.
    FCanvas->FreeHandle();
    TCanvasDCScope scope(*FCanvas, DC);
    FCanvas->Font()->Assign(Font());
    FCanvas->Brush()->SetColor(Color());
    Paint();
}
