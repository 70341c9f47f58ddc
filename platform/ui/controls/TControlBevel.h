#pragma once
// The bevel properties of a control that draws a bevel inside its client area (the edit, the
// list box), declared once: kind, inner and outer cut, width, and the sides it runs along. A
// control takes this as a second base, repaints in BevelChanged, and its class publishes the
// properties through PublishBevel.

#include "platform/core/Rtti.h"
#include "platform/ui/graphics/DrawBevel.h"

class TControlBevel {
public:
    TBevelKind BevelKind() const { return FBevelKind; }
    void SetBevelKind(TBevelKind Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // At least 1.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    TBevelEdges BevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(TBevelEdges Value);

    // Pixels the bevel takes from each side of the client area.
    int BevelInset() const;
    // Draws the bevel inside R; R becomes the area inside it.
    void PaintBevel(TCanvas& Canvas, TRect& R) const;

    // Declares the properties, under their names and with their defaults, as published
    // properties of the class C.
    template <class C> static void PublishBevel(TClassBuilder<C>& Published) {
        Published.Property("BevelEdges", &C::BevelEdges, &C::SetBevelEdges).Default(beAllEdges);
        Published.Property("BevelInner", &C::BevelInner, &C::SetBevelInner).Default(bvRaised);
        Published.Property("BevelKind", &C::BevelKind, &C::SetBevelKind).Default(bkNone);
        Published.Property("BevelOuter", &C::BevelOuter, &C::SetBevelOuter).Default(bvLowered);
        Published.Property("BevelWidth", &C::BevelWidth, &C::SetBevelWidth).Default(1);
    }

protected:
    TControlBevel() = default;
    ~TControlBevel() = default;

    // After a change of any of the properties.
    virtual void BevelChanged() = 0;

private:
    TBevelKind FBevelKind = bkNone;
    TBevelCut FBevelInner = bvRaised;
    TBevelCut FBevelOuter = bvLowered;
    int FBevelWidth = 1;
    TBevelEdges FBevelEdges = beAllEdges;
};
