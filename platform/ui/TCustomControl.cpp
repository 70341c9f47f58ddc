/*
 * Lends a windowed control's canvas the DC for the length of one Paint call, loaded with the
 * control's font and color.
 */
#include "platform/ui/TCustomControl.h"

WZ_REGISTER(TCustomControl) {}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() {
    FCanvas->SetControl(nullptr);
}

void TCustomControl::PaintWindow(HDC DC) {
    FCanvas->FreeHandle();
    FCanvas->Lock();
    FCanvas->SetHandle(DC);
    FCanvas->Font()->Assign(Font());
    FCanvas->Brush()->SetColor(Color());
    // The DC and the lock are given back on a throw too.
    try {
        Paint();
    } catch (...) {
        FCanvas->SetHandle(0);
        FCanvas->Unlock();
        throw;
    }
    FCanvas->SetHandle(0);
    FCanvas->Unlock();
}
