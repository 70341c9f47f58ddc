/*
 * Paints a control on a DC that arrives in the WParam of WM_PAINT: the canvas is bound to it only
 * while Paint runs. Other messages go on to TControl.
 */
#include "platform/ui/TGraphicControl.h"

WZ_REGISTER(TGraphicControl) {}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() {
    FCanvas->SetControl(nullptr);
}

void TGraphicControl::Dispatch(TMessage& Message) {
    if (Message.Msg != WM_PAINT) {
        TControl::Dispatch(Message);
        return;
    }
    FCanvas->FreeHandle();
    FCanvas->Lock();
    FCanvas->SetHandle(static_cast<HDC>(Message.WParam));
    FCanvas->Font()->Assign(Font());
    FCanvas->Brush()->SetColor(Color());
    // Paint may throw; the canvas must still drop the DC and its lock.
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
