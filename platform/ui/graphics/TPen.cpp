/*
 * Keeps a pen's colour, width and style and raises OnChange through Changed; the setters do so
 * only when the stored value differs, Assign from another pen every time.
 */
#include "platform/ui/graphics/TPen.h"

WZ_REGISTER(TPen) {
    Published.Property("Color", &TPen::Color, &TPen::SetColor)
        .Type(ColorTypeInfo())
        .Default(clBlack);
    Published.Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
    Published.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Assign(const TPersistent* Source) {
    if (auto* pen = dynamic_cast<const TPen*>(Source)) {
        FColor = pen->FColor;
        FWidth = pen->FWidth;
        FStyle = pen->FStyle;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TPen::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TPen::SetWidth(int Value) {
    // Raised to 1 before the comparison, so setting 0 on a pen of width 1 changes nothing.
    if (Value < 1)
        Value = 1;
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed();
}

void TPen::SetStyle(TPenStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}
