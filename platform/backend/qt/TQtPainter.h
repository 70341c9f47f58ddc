/*
 * Converts the layer's colours to Qt's and rectangles both ways, and declares a painter that
 * borrows its font cache and QPainter by reference, so both must outlive it.
 */
#pragma once
// The layer's painter on a QPainter, for one paint request of one window.

#include "platform/ui/window/TBackendPainter.h"

#include <QColor>
#include <QRect>

class QPainter;
class TQtFontCache;

QColor QtColor(TColorRef Color);
// Goes by size rather than by corners, because QRect's right() and bottom() name the last pixel
// inside, one less than left plus width or top plus height.
inline QRect QtRect(const TRect& R) {
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}
inline TRect LayerRect(const QRect& R) {
    return Bounds(R.x(), R.y(), R.width(), R.height());
}

class TQtPainter final : public TBackendPainter {
public:
    TQtPainter(TQtFontCache& Fonts, QPainter& Painter) : FFonts(Fonts), FPainter(Painter) {}

    void SetClipRect(const TRect& R) override;
    void FillRect(const TRect& R, TColorRef Color) override;
    void DrawLine(TPoint From, TPoint To, TColorRef Color, int Width) override;
    void DrawText(int X, int Y, const String& Text, const TBackendFont& Font,
                  TColorRef Color) override;
    void DrawImage(const TRect& Dest, const TBackendImage& Image) override;

private:
    TQtFontCache& FFonts;
    QPainter& FPainter;
};
