#pragma once
// The backend a benchmark runs on, chosen by the library it links: bench_headless (the in-memory
// backend the tests use) or bench_qt (Qt on its offscreen platform, with real fonts and pixels).

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"

class TWinControl;

// Installs the backend once per process, with one 1920 x 1080 screen where the backend lets a
// program choose.
void InstallBenchBackend();
// What the layer posted handled and the window system's pending events delivered.
void Settle();
// The whole surface of a top-level window painted now, as the window system would ask for it.
void PaintNow(HWND Wnd);
// A press and release of the left button at a client point of the control, and a key down and
// up on the window that has the focus, as the window system reports them.
void ClickAt(TWinControl* Control, TPoint ClientPoint);
void PressKey(int Key, const String& Text = String());
void PressKey(int Key, TShiftState Shift);
// A dark desktop palette (light text on a near-black window), as a dark theme gives it, until
// the scene ends: the program's own colours are then kept readable as they are painted.
void UseDarkDesktopPalette();
// The application and its forms gone, and the desktop's palette, ready for the next scene.
void EndScene();
