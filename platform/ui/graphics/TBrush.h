/*
 * Declares a brush that starts solid white and whose setters report changes through the inherited
 * Changed.
 */
#pragma once
// The fill of a canvas: a colour, or nothing (bsClear).

#include "platform/ui/graphics/TColor.h"
#include "platform/ui/graphics/TGraphicsObject.h"

WZ_ENUM(TBrushStyle, bsSolid, bsClear)

class TBrush : public TGraphicsObject {
    WZ_CLASS(TBrush, TGraphicsObject)

public:
    TBrush() = default;
    void Assign(const TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

private:
    // These initial values equal the property defaults registered in TBrush.cpp; change both
    // places together.
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};
