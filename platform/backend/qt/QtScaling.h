#pragma once
// The desktop's scale: the layer lays its forms out in its own pixels, 96 to the inch, and Qt
// maps them to the screen's device pixels (Xft.dpi, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, a
// Wayland output's scale). Every position and size the backend reports or takes, the screens'
// work areas and the cursor included, is in the layer's pixels; only the painter's device is in
// device pixels.

// Sets Qt up to follow the desktop's scale, fractional ones as they are (1.25 stays 1.25, not
// 1); to be called before the QGuiApplication is made. QT_ENABLE_HIGHDPI_SCALING=0 still turns
// the scaling off.
void FollowDesktopScale();
