/*
 * Declares a pen as three values with getters and setters, plus Assign to copy another pen. A new
 * pen is black, solid and of width 1, matching the defaults registered for its published
 * properties.
 */
#pragma once
// The lines of a canvas: colour, width, solid or none (psClear).

#include "platform/ui/graphics/TColor.h"
#include "platform/ui/graphics/TGraphicsObject.h"

WZ_ENUM(TPenStyle, psSolid, psClear)

class TPen : public TGraphicsObject {
    WZ_CLASS(TPen, TGraphicsObject)

public:
    TPen() = default;
    void Assign(const TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};
