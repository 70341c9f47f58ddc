#pragma once
// Drawing on a device context: fills, frames, text and pictures with the canvas's font and
// brush, in the coordinates of whatever the context belongs to (a control's client area).
// Measuring needs no context; drawing without one, or on a context that is not being painted
// (GetDC outside a paint), draws nothing.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/graphics/TBrush.h"
#include "platform/ui/graphics/TFont.h"

#include <string_view>
#include <vector>

// The backend's picture and painter (window/Backend.h); the canvas only hands them on.
struct TBackendImage;
class TBackendPainter;

class TCanvas : public TPersistent {
    WZ_CLASS(TCanvas, TPersistent)

public:
    TCanvas();
    ~TCanvas() override;

    // The device context; asking for it when none is set lets the class make one.
    HDC Handle();
    void SetHandle(HDC Value);
    bool HandleAllocated() const { return FHandle != 0; }

    TFont* Font() const { return FFont; }
    void SetFont(const TFont* Value) { FFont->Assign(Value); }
    TBrush* Brush() const { return FBrush; }

    void FillRect(const TRect& R);
    void FrameRect(const TRect& R);

    // Text with its cell's top-left at (X, Y); the brush fills the cell unless bsClear.
    void TextOut(int X, int Y, const String& Text);
    // Fills R with the brush, then draws the text at (X, Y) clipped to R.
    void TextRect(const TRect& R, int X, int Y, const String& Text);
    TSize TextExtent(const String& Text) const;
    int TextWidth(const String& Text) const { return TextExtent(Text).cx; }
    int TextHeight(const String& Text) const { return TextExtent(Text).cy; }
    // The x of each caret position of Chars drawn from x 0 in the font, in 64ths of a pixel
    // (TBackendFonts::CaretPositions).
    std::vector<int> CaretPositions(std::u32string_view Chars) const;

    void StretchDraw(const TRect& R, const TBackendImage& Image);

    void Lock() { ++FLockCount; }
    void Unlock() {
        if (FLockCount > 0)
            --FLockCount;
    }
    int LockCount() const { return FLockCount; }

protected:
    // Makes a context when Handle is asked for and none is set; the base makes none.
    virtual void CreateHandle() {}

private:
    // The painter to draw on with its clip applied, nullptr when nothing can be drawn; Origin
    // receives the offset from canvas to surface coordinates.
    TBackendPainter* Begin(TPoint& Origin);

    HDC FHandle = 0;
    TFont* FFont;
    TBrush* FBrush;
    int FLockCount = 0;
};
