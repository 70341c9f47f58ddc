#pragma once
// A painter that draws nothing and writes down every call, for tests to read back.

#include "platform/ui/window/TBackendFonts.h"
#include "platform/ui/window/TBackendPainter.h"

#include <vector>

enum TPaintOpKind { poClip, poFillRect, poLine, poText, poImage };

struct TPaintOp {
    TPaintOpKind Kind = poFillRect;
    TRect Rect;          // poClip, poFillRect, poImage: the rectangle; poText: the text's cell
    TPoint From, To;     // poLine
    TColorRef Color = 0; // poFillRect, poLine, poText
    int LineWidth = 0;   // poLine
    String Text;         // poText
    TBackendFont Font;   // poText
    TRect Clip;          // the clip in force when the call was made
};

class TRecordingPainter : public TBackendPainter {
public:
    // Measure gives text cells their size; the initial clip is the whole surface.
    TRecordingPainter(TBackendFonts& Measure, const TRect& Surface);

    void SetClipRect(const TRect& R) override;
    void FillRect(const TRect& R, TColorRef Color) override;
    void DrawLine(TPoint From, TPoint To, TColorRef Color, int Width) override;
    void DrawText(int X, int Y, const String& Text, const TBackendFont& Font,
                  TColorRef Color) override;
    void DrawImage(const TRect& Dest, const TBackendImage& Image) override;

    const std::vector<TPaintOp>& Ops() const { return FOps; }

private:
    TBackendFonts& FMeasure;
    TRect FClip;
    std::vector<TPaintOp> FOps;
};
