/*
 * Implements the brush's colour and style, calling Changed when a setter or Assign really alters
 * something.
 */
#include "platform/ui/graphics/TBrush.h"

WZ_REGISTER(TBrush) {
    Published.Property("Color", &TBrush::Color, &TBrush::SetColor)
        .Type(ColorTypeInfo())
        .Default(clWhite);
    Published.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Assign(const TPersistent* Source) {
    if (auto* brush = dynamic_cast<const TBrush*>(Source)) {
        if (brush->FColor == FColor && brush->FStyle == FStyle)
            return;
        FColor = brush->FColor;
        FStyle = brush->FStyle;
        Changed();
        return;
    }
    // A null Source or one of another class fails the cast and is left to the base class.
    TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor Value) {
    // Picking a colour makes a cleared brush solid again.
    if (Value == FColor && FStyle == bsSolid)
        return;
    FColor = Value;
    // To get a clear brush with a given colour, set the style after the colour, as TBrushScope's
    // destructor does.
    FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}
