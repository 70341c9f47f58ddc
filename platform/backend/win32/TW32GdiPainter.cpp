#include "platform/backend/win32/TW32GdiPainter.h"
#include "platform/backend/win32/W32Scale.h"
#include "platform/os/WideText.h"

namespace {

RECT rectOf(const TW32Rect& R) {
    return {R.Left, R.Top, R.Right, R.Bottom};
}

} // namespace

TW32GdiPainter::TW32GdiPainter(HDC Target, SIZE Size, TW32Fonts& Fonts)
    : FTarget(Target), FBuffer(CreateCompatibleDC(Target)),
      FBitmap(
          CreateCompatibleBitmap(Target, std::max<LONG>(Size.cx, 1), std::max<LONG>(Size.cy, 1))),
      FOldBitmap(SelectObject(FBuffer, FBitmap)), FOldFont(GetCurrentObject(FBuffer, OBJ_FONT)),
      FFonts(Fonts) {
    SetBkMode(FBuffer, TRANSPARENT);
    SetTextAlign(FBuffer, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    // The layer draws in its own pixels; the buffer is in the device's.
    SetGraphicsMode(FBuffer, GM_ADVANCED);
    const float scale = static_cast<float>(W32Dpi()) / 96.0f;
    const XFORM toDevice{scale, 0, 0, scale, 0, 0};
    SetWorldTransform(FBuffer, &toDevice);
}

TW32GdiPainter::~TW32GdiPainter() {
    SelectObject(FBuffer, FOldFont);
    SelectObject(FBuffer, FOldBitmap);
    DeleteObject(FBitmap);
    DeleteDC(FBuffer);
}

void TW32GdiPainter::Present(const RECT& Dirty) {
    SelectClipRgn(FBuffer, nullptr);
    // Dirty is in device pixels: the copy is one to one, not through the layer's transform.
    ModifyWorldTransform(FBuffer, nullptr, MWT_IDENTITY);
    BitBlt(FTarget, Dirty.left, Dirty.top, Dirty.right - Dirty.left, Dirty.bottom - Dirty.top,
           FBuffer, Dirty.left, Dirty.top, SRCCOPY);
}

void TW32GdiPainter::SetClip(const TW32Rect& R) {
    // A clipping region is in device pixels, whatever the transform.
    const RECT device = DeviceCover(R);
    const HRGN region = CreateRectRgn(device.left, device.top, device.right, device.bottom);
    SelectClipRgn(FBuffer, region);
    DeleteObject(region);
}

void TW32GdiPainter::Fill(const TW32Rect& R, std::uint32_t Color) {
    const RECT rect = rectOf(R);
    // ExtTextOutW with ETO_OPAQUE fills with the background colour without making a brush.
    SetBkColor(FBuffer, Color);
    ExtTextOutW(FBuffer, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void TW32GdiPainter::Line(int X1, int Y1, int X2, int Y2, std::uint32_t Color, int Width) {
    const HPEN pen = CreatePen(PS_SOLID, std::max(Width, 1), Color);
    const HGDIOBJ old = SelectObject(FBuffer, pen);
    MoveToEx(FBuffer, X1, Y1, nullptr);
    LineTo(FBuffer, X2, Y2); // up to, not including, the end point, as the layer asks
    SelectObject(FBuffer, old);
    DeleteObject(pen);
}

void TW32GdiPainter::Text(int X, int Y, const String& Text, const TW32Font& Font,
                          std::uint32_t Color) {
    const std::wstring text = WideText(Text);
    SelectObject(FBuffer, FFonts.FontOf(Font));
    SetTextColor(FBuffer, Color);
    ExtTextOutW(FBuffer, X, Y, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

// The pixels over what is drawn, as their alpha says: a picture with transparent parts (an
// icon) shows the background through them.
void TW32GdiPainter::Image(const TW32Rect& Dest, int Width, int Height,
                           const std::uint32_t* Pixels) {
    if (Width <= 0 || Height <= 0)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Width;
    info.bmiHeader.biHeight = -Height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(FBuffer, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        return;
    // AlphaBlend takes the colours premultiplied by their alpha.
    auto* target = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0, n = std::size_t(Width) * Height; i < n; ++i) {
        const std::uint32_t p = Pixels[i], a = p >> 24;
        const auto channel = [&](int shift) {
            return ((p >> shift & 0xFF) * a + 127) / 255 << shift;
        };
        target[i] = a << 24 | channel(16) | channel(8) | channel(0);
    }
    const HDC source = CreateCompatibleDC(FBuffer);
    const HGDIOBJ old = SelectObject(source, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(FBuffer, Dest.Left, Dest.Top, Dest.Right - Dest.Left, Dest.Bottom - Dest.Top, source,
               0, 0, Width, Height, blend);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
}
