/*
 * Appends one TPaintOp to FOps per paint call, in call order, stamped with the clip then in force;
 * nothing is cut to that clip or dropped for lying outside it.
 */
#include "platform/backend/headless/TRecordingPainter.h"

TRecordingPainter::TRecordingPainter(TBackendFonts& Measure, const TRect& Surface)
    : FMeasure(Measure), FClip(Surface) {}

void TRecordingPainter::SetClipRect(const TRect& R) {
    // Replaces the old clip without intersecting the two, and comes before the record is filled,
    // so a poClip entry carries the new rectangle in Clip as well as Rect.
    FClip = R;
    TPaintOp op;
    op.Kind = poClip;
    op.Rect = R;
    op.Clip = FClip;
    FOps.push_back(op);
}

void TRecordingPainter::FillRect(const TRect& R, TColorRef Color) {
    TPaintOp op;
    op.Kind = poFillRect;
    op.Rect = R;
    op.Color = Color;
    op.Clip = FClip;
    FOps.push_back(op);
}

void TRecordingPainter::DrawLine(TPoint From, TPoint To, TColorRef Color, int Width) {
    TPaintOp op;
    op.Kind = poLine;
    op.From = From;
    op.To = To;
    op.Color = Color;
    op.LineWidth = Width;
    op.Clip = FClip;
    FOps.push_back(op);
}

void TRecordingPainter::DrawText(int X, int Y, const String& Text, const TBackendFont& Font,
                                 TColorRef Color) {
    TPaintOp op;
    op.Kind = poText;
    TSize size = FMeasure.TextExtent(Font, Text);
    op.Rect = Bounds(X, Y, size.cx, size.cy);
    op.Text = Text;
    op.Font = Font;
    op.Color = Color;
    op.Clip = FClip;
    FOps.push_back(op);
}

// The image itself is ignored, so two different images drawn to the same Dest leave identical
// records.
void TRecordingPainter::DrawImage(const TRect& Dest, const TBackendImage&) {
    TPaintOp op;
    op.Kind = poImage;
    op.Rect = Dest;
    op.Clip = FClip;
    FOps.push_back(op);
}
