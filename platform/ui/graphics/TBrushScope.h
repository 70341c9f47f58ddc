#pragma once
// Keeps a canvas's brush as it was: a drawing helper that fills in colours of its own gives the
// caller its brush back however it returns.

#include "platform/ui/graphics/TCanvas.h"

class TBrushScope {
public:
    explicit TBrushScope(TCanvas& Canvas)
        : FBrush(*Canvas.Brush()), FColor(FBrush.Color()), FStyle(FBrush.Style()) {
        FBrush.SetStyle(bsSolid);
    }
    ~TBrushScope() {
        FBrush.SetColor(FColor);
        FBrush.SetStyle(FStyle);
    }
    TBrushScope(const TBrushScope&) = delete;
    TBrushScope& operator=(const TBrushScope&) = delete;

private:
    TBrush& FBrush;
    TColor FColor;
    TBrushStyle FStyle;
};
