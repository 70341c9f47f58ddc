#include "bench/BenchBackend.h"

#include "platform/backend/qt/QtBackend.h"
#include "platform/backend/qt/TQtBackend.h"
#include "platform/backend/qt/TQtPainter.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/window/TWindowManager.h"
#include "platform/ui/window/WinApi.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <cstdio>
#include <cstdlib>
#include <optional>

void InstallBenchBackend() {
    static const bool installed = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return InstallQtBackend("bench");
    }();
    if (!installed) {
        std::fputs("bench: the Qt backend did not start\n", stderr);
        std::exit(1);
    }
}

void Settle() {
    Application->ProcessMessages();
    GetBackend()->Loop().ProcessNativeEvents(false);
}

// NOTE: Qt paints a window on its next frame, not during the events delivered now, so the paint
// is made here, into an image of the window's size, as the window's paint event makes it.
void PaintNow(HWND Wnd) {
    auto* backend = static_cast<TQtBackend*>(GetBackend());
    const TQtWindow* window = backend->NativeWindow(Wnd);
    if (window == nullptr)
        return;
    static QImage image;
    if (image.size() != window->size())
        image = QImage(window->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    TQtPainter layerPainter(backend->FontCache(), painter);
    WindowManager().NativePaint(Wnd, layerPainter, Rect(0, 0, image.width(), image.height()));
}

// NOTE: Qt's offscreen platform has no window manager: a press neither raises nor activates
// its window by itself, so the layer sees only what the program does about it.
void ClickAt(TWinControl* Control, TPoint ClientPoint) {
    TWinControl* top = Control->TopLevel();
    const TPoint screen = Control->ClientToScreen(ClientPoint);
    const TPoint origin = top->ClientToScreen({0, 0});
    const TPoint at{screen.X - origin.X, screen.Y - origin.Y};
    WindowManager().NativeMouse(top->Handle(), nmPress, mbLeft, {ssLeft}, at);
    WindowManager().NativeMouse(top->Handle(), nmRelease, mbLeft, {}, at);
}

void PressKey(int Key, const String& Text) {
    const HWND active = GetActiveWindow();
    WindowManager().NativeKey(active, true, Key, {}, Text);
    WindowManager().NativeKey(active, false, Key, {}, String());
}

void PressKey(int Key, TShiftState Shift) {
    const HWND active = GetActiveWindow();
    WindowManager().NativeKey(active, true, Key, Shift, String());
    WindowManager().NativeKey(active, false, Key, Shift, String());
}

namespace {
// Qt's own palette while a scene has a dark one.
std::optional<QPalette> qtsOwnPalette;
} // namespace

void UseDarkDesktopPalette() {
    if (!qtsOwnPalette)
        qtsOwnPalette = QGuiApplication::palette();
    QPalette palette(QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    QGuiApplication::setPalette(palette);
}

void EndScene() {
    if (qtsOwnPalette) {
        QGuiApplication::setPalette(*qtsOwnPalette);
        qtsOwnPalette.reset();
    }
    TApplicationRef::Destroy();
    GetBackend()->Loop().ProcessNativeEvents(false);
}
