/*
 * Drives benchmark scenes on the in-memory backend, passing clicks, keys and paints straight to
 * it. InstallBenchBackend has to run first, because the other functions cast the current backend
 * to the headless type without a check. EndScene then clears what a scene leaves behind.
 */
#include "bench/BenchBackend.h"

#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/graphics/TColor.h"
#include "platform/ui/window/TWindowManager.h"

void InstallBenchBackend() {
    THeadlessBackend::Install().SetScreens({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)}});
}

void Settle() {
    Application->ProcessMessages();
    GetBackend()->Loop().ProcessNativeEvents(false);
}

void PaintNow(HWND Wnd) {
    static_cast<THeadlessBackend*>(GetBackend())->Paint(Wnd);
}

void ClickAt(TWinControl* Control, TPoint ClientPoint) {
    static_cast<THeadlessBackend*>(GetBackend())->Click(Control->ClientToScreen(ClientPoint));
}

void PressKey(int Key, const String& Text) {
    static_cast<THeadlessBackend*>(GetBackend())->PressKey(Key, {}, Text);
}

void PressKey(int Key, TShiftState Shift) {
    static_cast<THeadlessBackend*>(GetBackend())->PressKey(Key, Shift);
}

void UseDarkDesktopPalette() {
    // The values are blue, green, red: 0xC68C30 is red 0x30, green 0x8C, blue 0xC6.
    static_cast<THeadlessBackend*>(GetBackend())
        ->SetSystemColors({{COLOR_WINDOW, 0x242424},
                           {COLOR_WINDOWTEXT, 0xF0F0F0},
                           {COLOR_BTNFACE, 0x323232},
                           {COLOR_BTNTEXT, 0xF0F0F0},
                           {COLOR_HIGHLIGHT, 0xC68C30},
                           {COLOR_HIGHLIGHTTEXT, 0xF0F0F0}});
}

void EndScene() {
    static_cast<THeadlessBackend*>(GetBackend())->SetSystemColors({});
    TApplicationRef::Destroy();
    // Delivered once the forms are gone, so events still pending do not reach the next scene.
    GetBackend()->Loop().ProcessNativeEvents(false);
    // The next scene starts with the application inactive.
    if (WindowManager().AppActive())
        WindowManager().NativeAppActivation(false);
}
