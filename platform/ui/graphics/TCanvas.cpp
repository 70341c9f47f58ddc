/*
 * Turns drawing calls in canvas coordinates into calls on the backend's painter. Each drawing
 * method first goes through Begin, which finds the context's painter, sets its clip and gives the
 * offset to add to the coordinates; without a painter the call ends there. Measuring asks the
 * backend's fonts directly.
 */
#include "platform/ui/graphics/TCanvas.h"

#include "platform/ui/window/TWindowManager.h"

WZ_REGISTER(TCanvas) {}

TCanvas::TCanvas() : FFont(new TFont), FBrush(new TBrush) {}

TCanvas::~TCanvas() {
    delete FFont;
    delete FBrush;
}

HDC TCanvas::Handle() {
    if (FHandle == 0)
        CreateHandle();
    return FHandle;
}

// Only stores the value: the context held before is not released here. After 0, the next Handle()
// calls CreateHandle again.
void TCanvas::SetHandle(HDC Value) {
    FHandle = Value;
}

TBackendPainter* TCanvas::Begin(TPoint& Origin) {
    // Handle() rather than FHandle, so that a derived class can make its context at the first
    // drawing call.
    TDCInfo* dc = WindowManager().DCInfo(Handle());
    if (!dc || !dc->Painter)
        return nullptr;
    Origin = dc->Origin;
    dc->Painter->SetClipRect(dc->Clip);
    return dc->Painter;
}

void TCanvas::FillRect(const TRect& R) {
    TPoint o;
    TBackendPainter* p = Begin(o);
    if (!p || FBrush->Style() == bsClear)
        return;
    TRect r = R;
    OffsetRect(r, o.X, o.Y);
    p->FillRect(r, ColorToRGB(FBrush->Color()));
}

void TCanvas::FrameRect(const TRect& R) {
    TPoint o;
    TBackendPainter* p = Begin(o);
    if (!p || IsRectEmpty(R))
        return;
    // The brush's style is not looked at here: unlike FillRect, a bsClear brush still draws the
    // frame.
    TColorRef c = ColorToRGB(FBrush->Color());
    TRect r = R;
    OffsetRect(r, o.X, o.Y);
    p->FillRect({r.Left, r.Top, r.Right, r.Top + 1}, c);
    p->FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, c);
    p->FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, c);
    p->FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, c);
}

TSize TCanvas::TextExtent(const String& Text) const {
    TBackend* backend = GetBackend();
    if (!backend)
        return {};
    return backend->Fonts().TextExtent(FFont->BackendFont(), Text);
}

std::vector<int> TCanvas::CaretPositions(std::u32string_view Chars) const {
    TBackend* backend = GetBackend();
    // One entry more than there are characters, for the caret after the last: 3 characters give 4
    // zeros.
    if (!backend)
        return std::vector<int>(Chars.size() + 1, 0);
    return backend->Fonts().CaretPositions(FFont->BackendFont(), Chars);
}

void TCanvas::TextOut(int X, int Y, const String& Text) {
    TPoint o;
    TBackendPainter* p = Begin(o);
    if (!p)
        return;
    TBackendFont font = FFont->BackendFont();
    if (FBrush->Style() != bsClear) {
        TSize size = TextExtent(Text);
        p->FillRect(Bounds(X + o.X, Y + o.Y, size.cx, size.cy), ColorToRGB(FBrush->Color()));
    }
    p->DrawText(X + o.X, Y + o.Y, Text, font, ColorToRGB(FFont->Color()));
}

void TCanvas::TextRect(const TRect& R, int X, int Y, const String& Text) {
    TPoint o;
    TBackendPainter* p = Begin(o);
    if (!p)
        return;
    TRect r = R;
    OffsetRect(r, o.X, o.Y);
    // Not null here: Begin has just found this context and its painter.
    TDCInfo* dc = WindowManager().DCInfo(FHandle);
    TRect clip;
    if (!IntersectRect(clip, r, dc->Clip))
        return;
    if (FBrush->Style() != bsClear)
        p->FillRect(r, ColorToRGB(FBrush->Color()));
    // Narrowed to the part of R inside the context's clip, so the text cannot widen what may be
    // painted; the context's own clip is put back afterwards.
    p->SetClipRect(clip);
    p->DrawText(X + o.X, Y + o.Y, Text, FFont->BackendFont(), ColorToRGB(FFont->Color()));
    p->SetClipRect(dc->Clip);
}

void TCanvas::StretchDraw(const TRect& R, const TBackendImage& Image) {
    TPoint o;
    TBackendPainter* p = Begin(o);
    if (!p || Image.Width <= 0 || Image.Height <= 0)
        return;
    TRect r = R;
    OffsetRect(r, o.X, o.Y);
    p->DrawImage(r, Image);
}
