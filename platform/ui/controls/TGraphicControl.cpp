/*
 * Paints a control that has no window: the parent sends WM_PAINT with a context, and the canvas
 * borrows it for as long as Paint runs.
 */
#include "platform/ui/controls/TGraphicControl.h"

#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/PaintMessages.h"

WZ_REGISTER(TGraphicControl) {}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() {
    FCanvas->SetControl(nullptr);
}

void TGraphicControl::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TGraphicControl> handlers[] = {
        {WM_PAINT, &TGraphicControl::WMPaint},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TControl::Dispatch(Message);
}

void TGraphicControl::WMPaint(TMessage& Message) {
    // A context the canvas took itself goes back first, before the painting one takes its place.
    FCanvas->FreeHandle();
    TCanvasDCScope scope(*FCanvas, TWMPaint(Message).DC());
    FCanvas->Font()->Assign(Font());
    FCanvas->Brush()->SetColor(Color());
    Paint();
}
