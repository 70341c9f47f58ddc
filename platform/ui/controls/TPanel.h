/*
 * Declares a panel whose bevels and border shrink the area its children are laid out in, and whose
 * caption is drawn inside them.
 */
#pragma once
// A container with bevels and a centred caption.

#include "platform/ui/controls/TCustomControl.h"
#include "platform/ui/graphics/BevelStyle.h"

WZ_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

class TPanel : public TCustomControl {
    WZ_CLASS(TPanel, TCustomControl)

public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

protected:
    void Paint() override;
    void AdjustClientRect(TRect& Rect) const override;

private:
    // These starting values equal the defaults registered in TPanel.cpp; change both together, or
    // the declared default no longer describes a new panel.
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TAlignment FAlignment = taCenter;
};
