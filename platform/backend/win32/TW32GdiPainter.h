#pragma once
// Painting one WM_PAINT double-buffered: the layer draws into a memory bitmap of the client
// area, which is copied to the window at the end, so a repaint never flickers. System's side of
// the Win32 backend (includes <windows.h>).

#include "platform/backend/win32/TW32Fonts.h"
#include "platform/backend/win32/Win32System.h"

#include <windows.h>

class TW32GdiPainter final : public TW32Painter {
public:
    // Target: the window's paint DC; Size: its client area.
    TW32GdiPainter(HDC Target, SIZE Size, TW32Fonts& Fonts);
    ~TW32GdiPainter() override;
    TW32GdiPainter(const TW32GdiPainter&) = delete;
    TW32GdiPainter& operator=(const TW32GdiPainter&) = delete;

    // Copies the buffer's Dirty part to the window.
    void Present(const RECT& Dirty);

    void SetClip(const TW32Rect& R) override;
    void Fill(const TW32Rect& R, std::uint32_t Color) override;
    void Line(int X1, int Y1, int X2, int Y2, std::uint32_t Color, int Width) override;
    void Text(int X, int Y, const String& Text, const TW32Font& Font, std::uint32_t Color) override;
    void Image(const TW32Rect& Dest, int Width, int Height, const std::uint32_t* Pixels) override;

private:
    HDC FTarget;
    HDC FBuffer;
    HBITMAP FBitmap;
    HGDIOBJ FOldBitmap;
    HGDIOBJ FOldFont;
    TW32Fonts& FFonts;
};
