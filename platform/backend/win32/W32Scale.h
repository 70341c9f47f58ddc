#pragma once
// The layer lays out in pixels of 96 an inch; the system's windows, the mouse and GDI are in
// device pixels at the system's DPI (150 % is 144). Every position and size that crosses between
// the two goes through here; painting is scaled by the painter's world transform.

#include "platform/backend/win32/Win32System.h"

#include <windows.h>

// The system's DPI, read once: the layer has one pixel size for all its windows.
inline int W32Dpi() {
    static const int dpi = [] {
        const UINT system = GetDpiForSystem();
        return system != 0 ? static_cast<int>(system) : 96;
    }();
    return dpi;
}

inline int ToDevice(int Layer) {
    return MulDiv(Layer, W32Dpi(), 96);
}
inline int ToLayer(int Device) {
    return MulDiv(Device, 96, W32Dpi());
}
inline RECT ToDevice(const TW32Rect& R) {
    return {ToDevice(R.Left), ToDevice(R.Top), ToDevice(R.Right), ToDevice(R.Bottom)};
}
inline TW32Rect ToLayer(const RECT& R) {
    return {ToLayer(R.left), ToLayer(R.top), ToLayer(R.right), ToLayer(R.bottom)};
}
// The layer's pixels that cover the device rectangle R wholly (for what is to be painted).
inline TW32Rect LayerCover(const RECT& R) {
    return {R.left * 96 / W32Dpi(), R.top * 96 / W32Dpi(), (R.right * 96 + W32Dpi() - 1) / W32Dpi(),
            (R.bottom * 96 + W32Dpi() - 1) / W32Dpi()};
}
// The device pixels that cover the layer's rectangle R wholly.
inline RECT DeviceCover(const TW32Rect& R) {
    return {R.Left * W32Dpi() / 96, R.Top * W32Dpi() / 96, (R.Right * W32Dpi() + 95) / 96,
            (R.Bottom * W32Dpi() + 95) / 96};
}
