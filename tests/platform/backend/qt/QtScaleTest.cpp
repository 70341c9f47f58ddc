// The backend at the desktop's scale (QT_SCALE_FACTOR, set by the test's registration): windows
// placed and sized in the layer's pixels, painted at device pixels, every edge on a whole device
// pixel and text inside its cell's device rectangle.

#include "platform/backend/qt/QtScaling.h"
#include "platform/backend/qt/TQtBackend.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/window/Messages.h"

#include "QtTestApp.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// TColorRef keeps red in the low byte, so 0x0000FF here is the QColor(255, 0, 0) looked for in the
// grabbed image.
constexpr TColorRef red = 0x0000FF;
constexpr TColorRef face = 0xF0F0F0;
constexpr TColorRef black = 0x000000;

// Stands in for the layer at the backend's other end: a paint request runs PaintScript and is
// remembered in Painted, while input, activation, closing and bounds changes are dropped because
// the test checks only drawing.
class TPaintingSink final : public TBackendSink {
public:
    std::function<void(TBackendPainter&)> PaintScript;
    bool Painted = false;
    void NativePaint(HWND, TBackendPainter& Painter, const TRect&) override {
        Painted = true;
        if (PaintScript)
            PaintScript(Painter);
    }
    void NativeMouse(HWND, TNativeMouseKind, TMouseButton, TShiftState, TPoint) override {}
    void NativeWheel(HWND, int, TShiftState, TPoint) override {}
    void NativeKey(HWND, bool, int, TShiftState, const String&) override {}
    void NativeActivation(HWND, bool) override {}
    void NativeAppActivation(bool) override {}
    void NativeCloseRequest(HWND) override {}
    void NativeBoundsChanged(HWND, const TRect&) override {}
};

// An unset or empty variable counts as scale 1, so the test also holds when run without its
// registration's setting.
double scaleFactor() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// Built once, on the first call, and kept until the process ends. argc and argv are static because
// QGuiApplication holds on to them for as long as it lives.
QGuiApplication& scaledApp() {
    static int argc = 1;
    static char name[] = "test-backend-qt-scale";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Both settings must come before the constructor, which is where Qt picks its platform
        // plugin and sets up scaling.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FollowDesktopScale();
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

TNativeWindowParams formParams(TRect Bounds) {
    TNativeWindowParams params;
    params.Bounds = Bounds;
    params.Caption = "Form1";
    params.Style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    return params;
}

// The device rows (or columns) of a layer pixel run [From, To): Qt fills those whose centres lie
// inside the scaled run.
std::pair<int, int> deviceRun(int From, int To, double Scale) {
    // At scale 1.5 the run [10, 11) becomes lround(15) to lround(16.5), that is [15, 17): two
    // device rows. At 1.25 it becomes [13, 14), a single row, since lround takes 12.5 away from
    // zero.
    return {static_cast<int>(std::lround(From * Scale)), static_cast<int>(std::lround(To * Scale))};
}

} // namespace

TEST(QtScaleTest, FormsKeepTheirLayerSizeAndArePaintedCrispOnDevicePixels) {
    scaledApp();
    const double scale = scaleFactor();
    // Declared before the backend so that it is destroyed after it and the pointer given to
    // SetSink stays good throughout.
    TPaintingSink sink;
    TQtBackend backend;
    backend.SetSink(&sink);
    // Set before the window is shown, so the first paint already draws everything. The face fill
    // covers the whole client area, which lets any other colour be put down to the lines or the
    // text.
    sink.PaintScript = [](TBackendPainter& p) {
        p.FillRect(Rect(0, 0, 284, 182), face);
        p.FillRect(Rect(10, 10, 110, 11), red); // a 1-px edge across
        p.FillRect(Rect(30, 20, 31, 60), red);  // and one down
        p.DrawText(40, 70, "年月日 2019", TBackendFont{"ＭＳ ゴシック", -13}, black);
    };
    backend.CreateNativeWindow(7, formParams(Bounds(100, 80, 284, 182)));
    TQtWindow* window = backend.NativeWindow(7);
    ASSERT_NE(window, nullptr);
    backend.ShowNativeWindow(7, true, true);
    // The grab below means nothing until the script has run once.
    ASSERT_TRUE(
        QtPumpUntil([&] { return sink.Painted; }, [&] { backend.ProcessNativeEvents(false); }));
    EXPECT_DOUBLE_EQ(window->devicePixelRatio(), scale);
    EXPECT_EQ(window->geometry(), QRect(100, 80, 284, 182)) << "the layer's pixels";

    QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    shot = shot.convertToFormat(QImage::Format_RGB32);
    const QColor redColour(255, 0, 0);
    const QColor faceColour(0xF0, 0xF0, 0xF0);
    // The edges: whole device pixels of their colour, nothing blended beside them.
    const auto [top, bottom] = deviceRun(10, 11, scale);
    // Layer column 50 crosses the horizontal line (10 to 110) clear of the vertical one at 30; row
    // 40 below does the same for the vertical line (20 to 60), above the text at 70.
    const int across = std::lround(50 * scale);
    // Two rows on either side are read as well, so an edge smeared over its neighbours fails as
    // neither pure red nor pure face.
    for (int y = top - 2; y < bottom + 2; ++y)
        EXPECT_EQ(shot.pixelColor(across, y), y >= top && y < bottom ? redColour : faceColour)
            << "row " << y;
    const auto [left, right] = deviceRun(30, 31, scale);
    const int down = std::lround(40 * scale);
    for (int x = left - 2; x < right + 2; ++x)
        EXPECT_EQ(shot.pixelColor(x, down), x >= left && x < right ? redColour : faceColour)
            << "column " << x;
    // An empty run would let the loops above pass on face colour alone: at scale 0.75, [30, 31)
    // rounds to [23, 23).
    EXPECT_GE(bottom - top, 1);
    EXPECT_GE(right - left, 1);
    // The text: drawn at device resolution, inside its cell's scaled rectangle.
    const TSize cell = backend.TextExtent(TBackendFont{"ＭＳ ゴシック", -13}, "年月日 2019");
    // Rounded outwards, so a cell edge that falls inside a device pixel keeps that pixel: at 1.25
    // the top, 87.5, becomes 87.
    const QRect deviceCell(
        QPoint(std::floor(40 * scale), std::floor(70 * scale)),
        QPoint(std::ceil((40 + cell.cx) * scale), std::ceil((70 + cell.cy) * scale)));
    // Grows to the bounding box of the dark pixels. Requiring both red and green below 0x80 leaves
    // out the face and the red lines.
    QRect inked;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qRed(shot.pixel(x, y)) < 0x80 && qGreen(shot.pixel(x, y)) < 0x80)
                inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_TRUE(deviceCell.contains(inked))
        << "ink " << inked.x() << "," << inked.y() << " " << inked.width() << "x" << inked.height();
    // At scale 2 the bound is 15.6, which glyphs drawn 13 pixels high and never enlarged would
    // miss.
    EXPECT_GT(inked.height(), 13 * scale * 0.6) << "the glyphs are drawn at the device's size";
}
