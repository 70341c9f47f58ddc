/*
 * Answers WM_PAINT by drawing through its own canvas on the DC carried in WParam; other messages
 * go to TControl::Dispatch.
 */
#include "platform/ui/controls/TGraphicControl.h"

#include "platform/ui/graphics/TCanvasDCScope.h"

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
    TCanvasDCScope scope(*FCanvas, static_cast<HDC>(Message.WParam));
    // Set again for each paint, so changes Paint made to the font or brush colour do not carry
    // over.
    FCanvas->Font()->Assign(Font());
    FCanvas->Brush()->SetColor(Color());
    Paint();
}
