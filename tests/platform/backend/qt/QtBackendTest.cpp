/*
 * Drives a TQtBackend with real Qt windows and checks both directions of its work: calls that must
 * change a window, and events that must come back as reports. The fixture joins the backend to a
 * sink that turns reports into text lines, so a test does something, runs the loop until a
 * condition holds, and compares the lines in their exact order. Input events are built by hand and
 * sent straight to a window, with their own timestamps, while window changes go through the
 * platform and need the loop to run. Logs are cleared between steps, since showing a window
 * produces reports of its own. Painting is checked on images, by pixel or by the rectangles the
 * sink was asked to paint.
 */
#include "platform/backend/qt/TQtBackend.h"

#include "QtTestApp.h"
#include "platform/backend/qt/TQtPainter.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/window/Messages.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QStyleHints>
#include <QWheelEvent>
#include <QtMath>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A TColorRef holds red in its lowest byte and blue in its third, so 0x0000FF is red here although
// the same digits read as RGB would be blue. The pixel checks against QColor depend on this swap
// being done.
constexpr TColorRef red = 0x0000FF;
constexpr TColorRef blue = 0xFF0000;
constexpr TColorRef btnFace = 0xF0F0F0;

// Writes what the backend reports as one line per fact, bounds apart (a window hears of its
// bounds again once the window system has framed it); paints with a script the test sets.
class TRecordingSink final : public TBackendSink {
public:
    // Input, activation, close, dismissal and timer reports in order of arrival. Tests compare the
    // whole vector, so a report too many fails them as surely as a missing one.
    std::vector<std::string> Log;
    std::vector<std::string> BoundsLog;
    // An empty function is allowed for each of these hooks: the sink then only records. They run
    // inside the backend's call, which lets a test act as the layer does, from within a report.
    std::function<void(HWND, TBackendPainter&)> PaintScript;
    std::function<void(HWND)> OnBounds;
    std::function<void(HWND)> OnClose;
    // The rectangles of the paint requests, in window coordinates and in order. Tests also use its
    // size to tell that a paint has happened.
    std::vector<TRect> Dirty;

    // The rectangle is recorded before the script runs, so a paint counts even when no script is
    // set.
    void NativePaint(HWND Wnd, TBackendPainter& Painter, const TRect& R) override {
        Dirty.push_back(R);
        if (PaintScript)
            PaintScript(Wnd, Painter);
    }
    void NativeMouse(HWND Wnd, TNativeMouseKind Kind, TMouseButton Button, TShiftState Shift,
                     TPoint Pos) override {
        // The kind is used as an index, so the order of these words has to follow the values of
        // TNativeMouseKind. A value added to the enumeration needs a word here, or the lookup runs
        // past the end.
        static const char* kinds[] = {"press", "release", "move", "double"};
        Log.push_back("mouse " + std::to_string(Wnd) + " " + kinds[Kind] + " " +
                      std::to_string(Button) + " " + std::to_string(Pos.X) + "," +
                      std::to_string(Pos.Y) + (Shift.Contains(ssShift) ? " shift" : "") +
                      (Shift.Contains(ssLeft) ? " left" : "") +
                      (Shift.Contains(ssDouble) ? " dbl" : ""));
    }
    void NativeWheel(HWND Wnd, int Delta, TShiftState Shift, TPoint Pos) override {
        Log.push_back("wheel " + std::to_string(Wnd) + " " + std::to_string(Delta) + " " +
                      std::to_string(Pos.X) + "," + std::to_string(Pos.Y) +
                      (Shift.Contains(ssCtrl) ? " ctrl" : ""));
    }
    // The text stands in brackets so that an empty one is visible: "key 4 up 65 []" tells a key
    // without text from a line cut short.
    void NativeKey(HWND Wnd, bool Down, int Key, TShiftState Shift, const String& Text) override {
        Log.push_back("key " + std::to_string(Wnd) + (Down ? " down " : " up ") +
                      std::to_string(Key) + (Shift.Contains(ssCtrl) ? " ctrl" : "") + " [" + Text +
                      "]");
    }
    void NativeActivation(HWND Wnd, bool Active) override {
        Log.push_back("activation " + std::to_string(Wnd) + (Active ? " on" : " off"));
    }
    void NativeAppActivation(bool Active) override {
        Log.push_back(std::string("app ") + (Active ? "on" : "off"));
    }
    void NativeCloseRequest(HWND Wnd) override {
        Log.push_back("close " + std::to_string(Wnd));
        // The hook comes last and nothing of the window is touched after it, because the hook may
        // destroy the window being reported.
        if (OnClose)
            OnClose(Wnd);
    }
    void NativePopupDismissed(HWND Wnd) override {
        Log.push_back("dismissed " + std::to_string(Wnd));
        if (OnDismissed)
            OnDismissed(Wnd);
    }
    // Stands in for the layer's answer to a dismissal, which is to hide the popup and activate its
    // owner.
    std::function<void(HWND)> OnDismissed;
    void NativeTimer(HWND Wnd, std::uintptr_t Id) override {
        Log.push_back("timer " + std::to_string(Wnd) + " " + std::to_string(Id));
        if (OnTimer)
            OnTimer(Wnd, Id);
    }
    // Called after the line is logged, so a timer that is killed from here has still left its last
    // report.
    std::function<void(HWND, std::uintptr_t)> OnTimer;
    void NativeBoundsChanged(HWND Wnd, const TRect& B) override {
        // Position first, then size: a rectangle from 30,40 to 330,200 in window 1 reads "bounds 1
        // 30,40 300x160".
        BoundsLog.push_back("bounds " + std::to_string(Wnd) + " " + std::to_string(B.Left) + "," +
                            std::to_string(B.Top) + " " + std::to_string(B.Width()) + "x" +
                            std::to_string(B.Height()));
        if (OnBounds)
            OnBounds(Wnd);
    }
    void NativeFrameChanged(HWND Wnd) override {
        // Frame reports share the log of the bounds because their order matters: a window's bounds
        // line has to come before its frame line.
        BoundsLog.push_back("frame " + std::to_string(Wnd));
    }
};

// A framed, resizable window without a maximize box. Tests that need another kind change the style
// afterwards, taking WS_THICKFRAME away or adding WS_MAXIMIZEBOX.
TNativeWindowParams formParams(TRect Bounds, const char* Caption = "Form1") {
    TNativeWindowParams params;
    params.Bounds = Bounds;
    params.Caption = Caption;
    params.Style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    return params;
}

// Each test gets its own sink and backend, so window handles and logs start afresh. What belongs
// to the application, such as style hints, is shared by the tests and has to be put back by one
// that changes it.
class QtBackendTest : public ::testing::Test {
protected:
    QtBackendTest() { Backend.SetSink(&Sink); }

    // Runs the loop until Done holds; a guard of a few seconds keeps a fault from hanging.
    bool PumpUntil(const std::function<bool()>& Done) {
        // The loop is run without waiting, so that Done is asked again after each round even when
        // no event arrives. The result is false when the guard ended the wait, which is why
        // callers assert it.
        return QtPumpUntil(Done, [this] { Backend.ProcessNativeEvents(false); });
    }
    // Several rounds, because handling one event may post another. This serves where a test
    // expects nothing more to happen and so has no condition to wait for.
    void Pump() {
        for (int i = 0; i < 5; ++i)
            Backend.ProcessNativeEvents(false);
    }
    bool Logged(const std::string& Line) const {
        // The whole line has to match: "activation 1 on" is not found by a part of it.
        return std::find(Sink.Log.begin(), Sink.Log.end(), Line) != Sink.Log.end();
    }

    // The call is wrapped in a member so that it runs during member initialisation. In the
    // constructor's body it would come too late, after Backend has been built.
    struct TApp {
        TApp() { QtTestApp(); }
    } App; // before the backend, which needs the application
    // Declared before Backend and therefore destroyed after it, so the pointer given to SetSink
    // stays valid for the backend's whole life.
    TRecordingSink Sink;
    TQtBackend Backend;
};

// Runs a script on a white 40 by 30 image without any window, so the pixels do not depend on a
// screen. Scripts have to stay within that size to be seen by the checks.
QImage paintOnImage(const std::function<void(TQtPainter&)>& Script, TQtBackend& Backend) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtPainter layerPainter(Backend.FontCache(), painter);
    Script(layerPainter);
    // Painting has to be finished before the image is handed out: the painter would otherwise
    // still be active on it while the return value is made.
    painter.end();
    return image;
}

} // namespace

TEST_F(QtBackendTest, PainterDrawsExactPixelsInLayerColours) {
    const QImage image = paintOnImage(
        [](TQtPainter& p) {
            p.FillRect(Rect(2, 2, 6, 5), red);     // 4 x 3 pixels
            p.DrawLine({10, 1}, {15, 1}, blue, 1); // x 10..14
            p.DrawLine({20, 8}, {20, 3}, blue, 1); // upwards: y 8..4
            p.SetClipRect(Rect(30, 0, 32, 30));
            p.FillRect(Rect(28, 10, 36, 12), red); // only x 30, 31 survive the clip
        },
        Backend);
    // Right and bottom edges are exclusive. The fill from 2,2 to 6,5 covers columns 2 to 5 and
    // rows 2 to 4, so 5,4 is its last pixel, and 6,4 and 5,5 are the first ones outside.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 4), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(6, 4), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 1), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(14, 1), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(15, 1), QColor(Qt::white)) << "LineTo leaves out its end point";
    // The upward line keeps its start at y 8 and leaves out its end at y 3. Swapping the ends to
    // draw downwards would lose the wrong pixel, which is why both ends are checked.
    EXPECT_EQ(image.pixelColor(20, 8), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(20, 4), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(20, 3), QColor(Qt::white));
    // The fill asks for x 28 to 35 and the clip leaves 30 and 31, so one pixel is checked on each
    // side of the clip's edges.
    EXPECT_EQ(image.pixelColor(29, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(30, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(32, 10), QColor(Qt::white));
}

TEST_F(QtBackendTest, TextIsDrawnBelowItsCellTopAndMeasuredByTheSameFont) {
    const TBackendFont font{"ＭＳ ゴシック", -13};
    const QImage image =
        paintOnImage([&](TQtPainter& p) { p.DrawText(2, 10, "年W", font, 0x000000); }, Backend);
    // The box of the dark pixels starts inside out, with top at 30 and bottom at -1. If nothing is
    // drawn, bottom stays -1 and the assertion below says so, instead of the range checks failing
    // in a puzzling way.
    int top = image.height(), bottom = -1, right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    const TSize extent = Backend.TextExtent(font, "年W");
    ASSERT_GE(bottom, 0) << "nothing was drawn";
    // The text was drawn at y 10, which is the top of its cell and not its baseline. If it were
    // taken as the baseline, most of the ink would lie above 10 and this check would fail.
    EXPECT_GE(top, 10);
    EXPECT_LT(bottom, 10 + extent.cy);
    EXPECT_LT(right, 2 + extent.cx);
    // The cell of this font may be a little higher than the 13 asked for, up to 17. Drawn at 10 it
    // then ends at 27 at the latest, inside the 30 rows of the image.
    EXPECT_GE(extent.cy, 13);
    EXPECT_LE(extent.cy, 17);
    // A monospaced Japanese font: the ideograph is two ASCII cells wide.
    EXPECT_NEAR(Backend.TextExtent(font, "年").cx, 2 * Backend.TextExtent(font, "W").cx, 1);
    // An empty text has no width; nothing is said here about its height.
    EXPECT_EQ(Backend.TextExtent(font, "").cx, 0);
}

// The text drawn whole, or split at a caret position with the second part drawn from that
// position: the nearer the position is to the painter's glyph boundary, the nearer the images.
QImage paintSplit(TQtBackend& Backend, const TBackendFont& Font, const std::u32string& Text,
                  std::size_t Split, int SplitX, qreal Scale) {
    // The size is 220 by 24 in logical units. At scale 2 the image has 440 by 48 pixels and a
    // device pixel ratio of 2, so the text coordinates below stay the same at both scales.
    QImage image(qCeil(220 * Scale), qCeil(24 * Scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtPainter layerPainter(Backend.FontCache(), painter);
    // Split counts code points, so the text is cut as UTF-32 and converted afterwards. Cutting the
    // UTF-8 text at that index would land inside a character such as 年, which takes three bytes.
    const String head = CodePointsToUtf8(std::u32string_view(Text).substr(0, Split));
    const String tail = CodePointsToUtf8(std::u32string_view(Text).substr(Split));
    layerPainter.DrawText(3, 2, head, Font, 0x000000);
    // SplitX is measured from the start of the text, hence the same 3 is added as for the head.
    // With Split and SplitX both 0 the head is empty and the tail is the whole text, which is how
    // the reference image is made.
    layerPainter.DrawText(3 + SplitX, 2, tail, Font, 0x000000);
    painter.end();
    return image;
}

// How far two images differ: the sum of the grey differences of their pixels.
long long inkDifference(const QImage& A, const QImage& B) {
    // Both images must have the same size, because B is read at A's coordinates. The callers keep
    // to this by painting both with the same scale. A sum of 0 means that the images are equal in
    // grey.
    long long sum = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            sum += std::abs(qGray(A.pixel(x, y)) - qGray(B.pixel(x, y)));
    return sum;
}

// Two scales, four fonts and three texts make 24 combinations. Each is painted whole once and then
// split at each inner caret position. A wrong position shifts the tail and shows as a larger
// difference from the whole image.
TEST_F(QtBackendTest, CaretPositionsAreThePaintersGlyphBoundaries) {
    // The fonts of the program's layouts, and the texts of a date cell's editor.
    const TBackendFont fonts[] = {{"ＭＳ ゴシック", -13},
                                  {"ＭＳ Ｐゴシック", -12},
                                  {"ＭＳ Ｐゴシック", -13},
                                  {"Tahoma", -11}};
    const std::u32string texts[] = {U"2019年03月13日", U"    年  月  日", U"9998年12月15日"};
    for (const qreal scale : {1.0, 2.0})
        for (const TBackendFont& font : fonts)
            for (const std::u32string& text : texts) {
                SCOPED_TRACE(font.Name + " " + std::to_string(font.Height) + " at scale " +
                             std::to_string(scale) + ": " + CodePointsToUtf8(text));
                std::vector<int> x = Backend.CaretPositions(font, text);
                // The positions come in a form that CaretPixel turns into whole pixels, and they
                // are converted in place before any comparison with widths or use as a drawing
                // coordinate.
                std::ranges::transform(x, x.begin(), CaretPixel);
                // There is a position before each code point and one after the last: the 11 code
                // points of "2019年03月13日" give 12. This is an assertion because the loop below
                // indexes the vector by code point.
                ASSERT_EQ(x.size(), text.size() + 1);
                EXPECT_EQ(x.front(), 0);
                // The last position and the measured extent are rounded separately, so they may
                // differ by one pixel.
                EXPECT_NEAR(x.back(), Backend.TextExtent(font, CodePointsToUtf8(text)).cx, 1);
                const QImage whole = paintSplit(Backend, font, text, 0, 0, scale);
                // Only inner positions are tried. A split at 0 is the reference image itself, and
                // one at the end would leave an empty tail.
                for (std::size_t i = 1; i < text.size(); ++i) {
                    // Strictly rising positions also hold for the texts with spaces, where no ink
                    // would show two carets falling together.
                    EXPECT_LT(x[i - 1], x[i]);
                    // The tail fits better where the position puts it than two pixels either side
                    // (the painter places glyphs between pixels, so a pixel either side may tie).
                    const long long at =
                        inkDifference(paintSplit(Backend, font, text, i, x[i], scale), whole);
                    for (int off : {-2, 2})
                        EXPECT_LE(
                            at, inkDifference(paintSplit(Backend, font, text, i, x[i] + off, scale),
                                              whole))
                            << "split before code point " << i << " at x " << x[i] << ", " << off;
                }
            }
    // Even an empty text has a place for the caret, so the result is one 0 and not an empty
    // vector.
    EXPECT_EQ(Backend.CaretPositions(fonts[0], U""), std::vector<int>{0});
}

TEST_F(QtBackendTest, WindowIsCreatedHiddenThenShownAndPaintedThroughTheSink) {
    // The second fill covers rows 0 to 24 of the first, so row 24 is the last red one and row 25
    // the first grey one. The pixel checks below sit on that edge.
    Sink.PaintScript = [](HWND, TBackendPainter& p) {
        p.FillRect(Rect(0, 0, 284, 182), btnFace);
        p.FillRect(Rect(0, 0, 284, 25), red);
    };
    Backend.CreateNativeWindow(7, formParams(Bounds(100, 80, 284, 182)));
    TQtWindow* window = Backend.NativeWindow(7);
    // An assertion, since the pointer is used from here on; NativeWindow answers null for a handle
    // it does not know.
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->title(), QStringLiteral("Form1"));
    EXPECT_EQ(window->geometry(), QRect(100, 80, 284, 182));

    Backend.ShowNativeWindow(7, true, true);
    ASSERT_TRUE(PumpUntil([&] { return !Sink.Dirty.empty(); }));
    EXPECT_TRUE(window->isVisible());
    // The first paint takes in the whole client area and starts at 0,0, not at the window's place
    // 100,80 on the screen.
    EXPECT_EQ(Sink.Dirty.front(), Rect(0, 0, 284, 182));

    // This reads what arrived on the screen, so it covers the way from the painter through the
    // backing store, which looking at Dirty alone would not.
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    ASSERT_EQ(shot.size(), QSize(284, 182));
    EXPECT_EQ(shot.pixelColor(10, 24), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(10, 25), QColor(0xF0, 0xF0, 0xF0));

    // An invalidated part is painted again, on its own. NOTE: Qt may repaint the whole window
    // once more while it settles its backing store after the first show.
    Backend.InvalidateNative(7, Rect(5, 5, 20, 15));
    ASSERT_TRUE(PumpUntil([&] { return Sink.Dirty.size() > 1; }));
    // The round above only had to bring another paint of whatever size. Now that the window has
    // settled, the same rectangle is invalidated again and has to come back exactly.
    Sink.Dirty.clear();
    Backend.InvalidateNative(7, Rect(5, 5, 20, 15));
    ASSERT_TRUE(PumpUntil([&] { return !Sink.Dirty.empty(); }));
    EXPECT_EQ(Sink.Dirty, std::vector<TRect>{Rect(5, 5, 20, 15)});

    Backend.SetNativeCaption(7, "Renamed");
    EXPECT_EQ(window->title(), QStringLiteral("Renamed"));
    Backend.ShowNativeWindow(7, false, false);
    EXPECT_FALSE(window->isVisible());
}

// Pixels painted outside the parts Qt asked for could reach the screen half drawn, so parts apart
// are painted apart, and a rectangle that takes in the frame is painted only inside the window.
TEST_F(QtBackendTest, EachInvalidatedPartIsPaintedOnItsOwnAndOnlyInsideTheWindow) {
    Backend.CreateNativeWindow(7, formParams(Bounds(100, 80, 284, 182)));
    Backend.ShowNativeWindow(7, true, true);
    ASSERT_TRUE(PumpUntil([&] { return !Sink.Dirty.empty(); }));
    // One invalidation is spent on letting the window settle after its first show, so that a late
    // repaint of the whole window does not get into the exact lists below.
    Backend.InvalidateNative(7, Rect(5, 5, 20, 15));
    ASSERT_TRUE(PumpUntil([&] { return Sink.Dirty.size() > 1; }));

    Sink.Dirty.clear();
    Backend.InvalidateNative(7, Rect(5, 5, 20, 15));
    Backend.InvalidateNative(7, Rect(200, 150, 230, 170));
    ASSERT_TRUE(PumpUntil([&] { return Sink.Dirty.size() >= 2; }));
    // The two parts must not be merged: their common rectangle would be 5,5 to 230,170 and would
    // take in pixels Qt did not ask for.
    EXPECT_EQ(Sink.Dirty, (std::vector<TRect>{Rect(5, 5, 20, 15), Rect(200, 150, 230, 170)}));

    Sink.Dirty.clear();
    // This is the window with a border of 4 around it and 24 at the top, and cutting it to 284 by
    // 182 leaves the client area.
    Backend.InvalidateNative(7, Rect(-4, -24, 288, 186));
    ASSERT_TRUE(PumpUntil([&] { return !Sink.Dirty.empty(); }));
    EXPECT_EQ(Sink.Dirty, std::vector<TRect>{Rect(0, 0, 284, 182)});

    Sink.Dirty.clear();
    // This part ends at y -2 and so lies wholly above the client area: cut to the window, nothing
    // is left. The second part gives the test something to wait for, and its being alone in the
    // list shows that the first asked for no paint.
    Backend.InvalidateNative(7, Rect(-4, -24, 288, -2));
    Backend.InvalidateNative(7, Rect(5, 5, 20, 15));
    ASSERT_TRUE(PumpUntil([&] { return !Sink.Dirty.empty(); }));
    EXPECT_EQ(Sink.Dirty, std::vector<TRect>{Rect(5, 5, 20, 15)});
}

TEST_F(QtBackendTest, BoundsFollowTheLayerAndAFixedFrameCannotBeResized) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 20, 200, 100)));
    TNativeWindowParams fixed = formParams(Bounds(10, 20, 120, 60), "Fixed");
    // Without WS_THICKFRAME the size is fixed, which Qt is told by making the minimum and the
    // maximum size equal.
    fixed.Style &= ~WS_THICKFRAME;
    Backend.CreateNativeWindow(2, fixed);
    Backend.SetNativeBounds(1, Bounds(30, 40, 250, 150));
    EXPECT_EQ(Backend.NativeWindow(1)->geometry(), QRect(30, 40, 250, 150));
    EXPECT_EQ(Backend.NativeWindow(2)->minimumSize(), QSize(120, 60));
    EXPECT_EQ(Backend.NativeWindow(2)->maximumSize(), QSize(120, 60));
    EXPECT_LT(Backend.NativeWindow(1)->minimumSize().width(), 250);

    // A change the layer did not make itself is reported, one the layer made is not.
    Backend.ShowNativeWindow(1, true, false);
    // Showing the window brings reports of its own; they have to be in before the log is cleared,
    // or they would be taken for the answer to the next change.
    Pump();
    Sink.BoundsLog.clear();
    // Set on the Qt window directly, past the backend, as a user's resize would arrive.
    Backend.NativeWindow(1)->setGeometry(QRect(30, 40, 300, 160));
    ASSERT_TRUE(PumpUntil([&] { return !Sink.BoundsLog.empty(); }));
    EXPECT_EQ(Sink.BoundsLog, std::vector<std::string>{"bounds 1 30,40 300x160"});
    Sink.BoundsLog.clear();
    Backend.SetNativeBounds(1, Bounds(30, 40, 260, 150));
    Pump();
    // The message is evaluated only when the check fails, and then the log has an entry, so
    // front() is never called on an empty vector. The same pattern is used in the tests below.
    EXPECT_TRUE(Sink.BoundsLog.empty()) << Sink.BoundsLog.front();
}

TEST_F(QtBackendTest, EachFramedWindowLearnsItsOwnFrameAndIsReportedAroundItInPlace) {
    // Until a window has a frame, the layer places its forms by a frame the backend guesses.
    const TNativeWindowParams form = formParams(Bounds(100, 80, 284, 182));
    // Handle 0 stands for a window not made yet, so the answer can rest only on the parameters and
    // on what earlier windows taught the backend.
    const TRect guessed = Backend.FrameExtents(0, form);
    Backend.CreateNativeWindow(1, form);
    Backend.CreateNativeWindow(2, formParams(Bounds(300, 200, 120, 60), "Hidden"));
    TNativeWindowParams popup;
    popup.Bounds = Bounds(20, 60, 100, 80);
    popup.Style = WS_POPUP | WS_BORDER;
    Backend.CreateNativeWindow(3, popup);
    // The popup is shown first. Had it reported a frame or changed the guess, its lines would
    // stand before those of window 1 in the log.
    Backend.ShowNativeWindow(3, true, false);
    Backend.ShowNativeWindow(1, true, false);
    TQtWindow* window = Backend.NativeWindow(1);
    // Being exposed is not enough, as the frame may become known later; the margins have to be
    // there before they are read.
    ASSERT_TRUE(PumpUntil([&] { return window->isExposed() && !window->frameMargins().isNull(); }));
    Pump();
    const QMargins margins = window->frameMargins();
    // The four fields are used here as the widths of the frame's sides, not as the edges of a
    // rectangle.
    const TRect frame{margins.left(), margins.top(), margins.right(), margins.bottom()};
    ASSERT_NE(frame, guessed) << "the test needs a frame other than the guess";
    EXPECT_EQ(Backend.FrameExtents(1, form), frame);

    // The surface stays where the layer put it; the layer hears of it again, to put its outer
    // bounds around the real frame. The hidden window keeps the frame it was placed by until
    // it has one of its own; the frameless popup has nothing to learn.
    EXPECT_EQ(window->geometry(), QRect(100, 80, 284, 182));
    EXPECT_EQ(Sink.BoundsLog, (std::vector<std::string>{"bounds 1 100,80 284x182", "frame 1"}));
    EXPECT_EQ(Backend.FrameExtents(2, form), guessed);
    EXPECT_EQ(Backend.FrameExtents(3, popup), TRect{});
    // A window made now is placed by the frame learnt from one of its kind.
    EXPECT_EQ(Backend.FrameExtents(0, form), frame);

    Sink.BoundsLog.clear();
    Backend.ShowNativeWindow(2, true, false);
    ASSERT_TRUE(PumpUntil([&] { return Backend.NativeWindow(2)->isExposed(); }));
    Pump();
    EXPECT_EQ(Sink.BoundsLog, (std::vector<std::string>{"bounds 2 300,200 120x60", "frame 2"}));
    EXPECT_EQ(Backend.FrameExtents(2, form), frame);
    // A frame learnt again as it was is no news.
    Sink.BoundsLog.clear();
    // Hiding and showing makes Qt expose the window again, so the backend looks at its frame a
    // second time and finds it unchanged.
    Backend.ShowNativeWindow(1, false, false);
    Backend.ShowNativeWindow(1, true, false);
    ASSERT_TRUE(PumpUntil([&] { return window->isExposed(); }));
    Pump();
    EXPECT_TRUE(Sink.BoundsLog.empty()) << Sink.BoundsLog.front();
}

TEST_F(QtBackendTest, AFrameNoticedWhileTheLayerHearsOfAnotherWaitsForItsTurn) {
    Backend.CreateNativeWindow(1, formParams(Bounds(100, 80, 284, 182)));
    Backend.CreateNativeWindow(2, formParams(Bounds(300, 200, 120, 60), "Two"));
    TQtWindow* one = Backend.NativeWindow(1);
    TQtWindow* two = Backend.NativeWindow(2);
    Backend.ShowNativeWindow(1, true, false);
    Backend.ShowNativeWindow(2, true, false);
    ASSERT_TRUE(PumpUntil([&] { return one->isExposed() && two->isExposed(); }));
    Pump();
    // Both were placed by another frame than the one they have; while the layer hears of the
    // first, its answer moves the second, whose frame is noticed then, and the first's again.
    const TRect placedBy{9, 30, 9, 9};
    // Both windows are made to believe in a frame they do not have, so the next look at either
    // finds a difference and has something to report.
    one->SetFrame(placedBy);
    two->SetFrame(placedBy);
    Sink.BoundsLog.clear();
    int nested = 0;
    // Plays a layer that moves windows while it is still being told of one. Each of the two calls
    // comes back into the backend before the outer report has ended.
    Sink.OnBounds = [&](HWND) {
        ++nested;
        Backend.NoteFrame(*two);
        Backend.NoteFrame(*one);
    };
    // Noting window 1 reports its bounds; inside that report window 2 is noted and has to wait,
    // and noting window 1 again adds no line. Then follows "frame 1", and only after it the pair
    // of window 2. Were the inner call answered at once, "bounds 2" would stand before "frame 1".
    Backend.NoteFrame(*one);
    EXPECT_EQ(Sink.BoundsLog, (std::vector<std::string>{"bounds 1 100,80 284x182", "frame 1",
                                                        "bounds 2 300,200 120x60", "frame 2"}));
    // One call for each window's bounds line: the repeated notes inside the hook start no further
    // round.
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(Backend.FrameExtents(1, formParams({})), Backend.FrameExtents(2, formParams({})));
    EXPECT_NE(Backend.FrameExtents(1, formParams({})), placedBy);
}

TEST_F(QtBackendTest, ActivationIsReportedLossBeforeGainWithTheApplicationAroundIt) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 200, 100), "One"));
    Backend.CreateNativeWindow(2, formParams(Bounds(300, 10, 200, 100), "Two"));
    Backend.ShowNativeWindow(1, true, true);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 1 on"); }));
    // The application's line comes first, so the layer knows that the program is active before it
    // hears which window is.
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"app on", "activation 1 on"}));

    Sink.Log.clear();
    Backend.ShowNativeWindow(2, true, true);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 2 on"); }));
    // Moving between two windows of the program brings no "app" line. The loss is reported before
    // the gain, so at no time do two windows count as active.
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"activation 1 off", "activation 2 on"}));

    Sink.Log.clear();
    Backend.ActivateNativeWindow(1);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 1 on"); }));
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"activation 2 off", "activation 1 on"}));

    // A destroyed window reports nothing, not even the loss of the activation.
    Sink.Log.clear();
    // Window 1 is the active one when it is destroyed. Its loss would name a handle that is gone,
    // so it is left out, and no "app" line appears while window 2 takes over.
    Backend.DestroyNativeWindow(1);
    Backend.ActivateNativeWindow(2);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 2 on"); }));
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"activation 2 on"}));
}

TEST_F(QtBackendTest, AWindowThatTakesNoActivationIsShownWithoutIt) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 200, 100)));
    Backend.ShowNativeWindow(1, true, true);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 1 on"); }));
    TNativeWindowParams list;
    list.Bounds = Bounds(20, 60, 100, 80);
    list.Style = WS_POPUP | WS_BORDER;
    // WS_EX_NOACTIVATE is what is tested. The calls below ask for the activation twice, once on
    // showing and once directly, and both requests have to be ignored.
    list.ExStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    list.Owner = 1;
    Backend.CreateNativeWindow(2, list);
    Sink.Log.clear();
    Backend.ShowNativeWindow(2, true, true);
    Backend.ActivateNativeWindow(2);
    Pump();
    EXPECT_TRUE(Backend.NativeWindow(2)->isVisible());
    // An empty log shows more than that window 2 stayed inactive: window 1 was not told of a loss
    // either.
    EXPECT_TRUE(Sink.Log.empty()) << Sink.Log.front();
    EXPECT_EQ(Backend.FrameExtents(2, list), TRect{});
}

TEST_F(QtBackendTest, OwnedWindowIsTransientForItsOwner) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 200, 100)));
    TNativeWindowParams popup;
    popup.Bounds = Bounds(20, 60, 150, 120);
    popup.Style = WS_POPUP | WS_BORDER;
    popup.ExStyle = WS_EX_TOPMOST;
    popup.ClassStyle = CS_DROPSHADOW;
    popup.Owner = 1;
    Backend.CreateNativeWindow(2, popup);
    EXPECT_EQ(Backend.NativeWindow(2)->transientParent(), Backend.NativeWindow(1));
    // The owner goes first: the owned window no longer refers to it.
    Backend.DestroyNativeWindow(1);
    EXPECT_EQ(Backend.NativeWindow(2)->transientParent(), nullptr);
}

// An owned popup that, lacking WS_EX_NOACTIVATE, does take the activation. The mouse tests count
// on its corner at 40,150 when they turn screen positions into local ones.
TNativeWindowParams calendarParams(HWND Owner) {
    TNativeWindowParams popup;
    popup.Bounds = Bounds(40, 150, 100, 80);
    popup.Style = WS_POPUP | WS_BORDER;
    popup.ExStyle = WS_EX_TOPMOST;
    popup.ClassStyle = CS_DROPSHADOW;
    popup.Owner = Owner;
    return popup;
}

// Sends a mouse event to the given window even when the position lies outside it, which is how
// events reach a popup that holds the grab.
void sendMouse(QWindow* Window, QEvent::Type Type, QPoint Global, ulong Time,
               Qt::MouseButton Button = Qt::LeftButton) {
    // A window's geometry leaves out its frame, so the result is relative to the client area:
    // 50,160 in the popup at 40,150 becomes 10,10.
    const QPointF local = Global - Window->geometry().topLeft();
    // The state after the event: the pressed button is held on a press, and none is on a release.
    // The "left" in the expected lines comes from this.
    const Qt::MouseButtons buttons = Type == QEvent::MouseButtonPress ? Button : Qt::NoButton;
    QMouseEvent event(Type, local, Global, Button, buttons, {});
    // The time is given by the test, so double clicks do not depend on how fast it runs.
    event.setTimestamp(Time);
    // The event is handled before this returns, so the log can be compared without running the
    // loop.
    QCoreApplication::sendEvent(Window, &event);
}

TEST_F(QtBackendTest, APopupHoldsTheActivationWhileOpenAndGivesItBackToItsOwner) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 300, 200)));
    Backend.CreateNativeWindow(2, calendarParams(1));
    Backend.ShowNativeWindow(1, true, true);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 1 on"); }));
    Sink.Log.clear();
    Backend.ShowNativeWindow(2, true, true);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 2 on"); }));
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"activation 1 off", "activation 2 on"}));
    // Hidden, the layer gives the activation back to the owner.
    Sink.Log.clear();
    Backend.ShowNativeWindow(2, false, false);
    // Hiding alone does not decide who becomes active; the request for the owner is a separate
    // call.
    Backend.ActivateNativeWindow(1);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 1 on"); }));
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"activation 2 off", "activation 1 on"}));
}

TEST_F(QtBackendTest, APopupTheWindowSystemClosedLeavesTheFocusWhereItWent) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 300, 200)));
    Backend.CreateNativeWindow(2, calendarParams(1));
    Backend.ShowNativeWindow(1, true, true);
    Backend.ShowNativeWindow(2, true, true);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 2 on"); }));
    Sink.Log.clear();
    // The user goes to another program's window; the window system closes the popup, and the
    // layer hides it and hands the activation back to the owner.
    QWindow elsewhere;
    // A plain Qt window the backend knows nothing of, so the focus going there looks like the
    // program losing it.
    elsewhere.setGeometry(400, 300, 100, 100);
    elsewhere.show();
    elsewhere.requestActivate();
    Sink.OnDismissed = [&](HWND Popup) {
        Backend.ShowNativeWindow(Popup, false, false);
        Backend.ActivateNativeWindow(1);
    };
    // The close is turned down and reported as a dismissal. The hook then hides the popup and asks
    // for the owner's activation, from inside this call.
    EXPECT_FALSE(Backend.NativeWindow(2)->close());
    ASSERT_TRUE(PumpUntil([&] { return Logged("app off"); }));
    Pump();
    EXPECT_EQ(QGuiApplication::focusWindow(), &elsewhere);
    // The request for the owner must not pull the focus back from where the user went.
    EXPECT_FALSE(Logged("activation 1 on"));
}

TEST_F(QtBackendTest, AnOpenPopupTakesEveryPressAndClosesOnOneOutsideTheApplication) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 300, 200)));
    Backend.CreateNativeWindow(2, calendarParams(1));
    Backend.ShowNativeWindow(1, true, true);
    Backend.ShowNativeWindow(2, true, true);
    Pump();
    TQtWindow* popup = Backend.NativeWindow(2);
    Sink.Log.clear();
    // The grab brings the popup every press: its own, one on the owner (the owner's, in the
    // owner's terms) and one on the desktop, which closes it for the layer and goes no further.
    sendMouse(popup, QEvent::MouseButtonPress, {50, 160}, 1000);
    sendMouse(popup, QEvent::MouseButtonRelease, {50, 160}, 1010);
    sendMouse(popup, QEvent::MouseButtonPress, {20, 30}, 2000);
    sendMouse(popup, QEvent::MouseButtonRelease, {20, 30}, 2010);
    sendMouse(popup, QEvent::MouseButtonPress, {600, 500}, 3000);
    sendMouse(popup, QEvent::MouseButtonRelease, {600, 500}, 3010);
    // Local positions follow from the window that gets the event: 50,160 less the popup's 40,150
    // is 10,10, and 20,30 less the owner's 10,10 is 10,20. The press at 600,500 is in neither
    // window and leaves only the dismissal; its release leaves no line.
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{
                            "mouse 2 press 0 10,10 left",
                            "mouse 2 release 0 10,10",
                            "mouse 1 press 0 10,20 left",
                            "mouse 1 release 0 10,20",
                            "dismissed 2",
                        }));
    // While the layer captures the mouse in the popup, a press outside is the popup's.
    Sink.Log.clear();
    // The same position as the press that closed the popup before. With the grab it stays with the
    // popup, at 600 - 40 and 500 - 150, and a position outside the window is passed on as it is.
    Backend.SetNativeMouseGrab(2, true);
    sendMouse(popup, QEvent::MouseButtonPress, {600, 500}, 4000);
    Backend.SetNativeMouseGrab(2, false);
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"mouse 2 press 0 560,350 left"}));
    // The window system's close of the popup (Wayland's dismissal) is no close request.
    Sink.Log.clear();
    EXPECT_FALSE(popup->close());
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{"dismissed 2"}));
}

TEST_F(QtBackendTest, TheSecondPressOfADoubleClickThatClosedAPopupGoesNowhere) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 300, 200)));
    Backend.CreateNativeWindow(2, calendarParams(1));
    Backend.ShowNativeWindow(1, true, true);
    Pump();
    TQtWindow* owner = Backend.NativeWindow(1);
    // Read from Qt and not written as a number, so the row that comes too late is always just one
    // millisecond past the limit in force.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    struct Case {
        const char* What;
        // Where the second press falls on the screen. The first is at 50,160, so 51,161 is still
        // near it and 60,161 is not.
        QPoint Second;
        // Milliseconds after the first press, which has the timestamp 1000.
        int Delay;
        Qt::MouseButton Button;
        bool Reaches;
    };
    // The first row meets all the conditions of a double click, and each other row breaks just one
    // of them: time, distance or button. Only the first may be swallowed.
    const Case cases[] = {
        {"the second press of the pair", {51, 161}, 100, Qt::LeftButton, false},
        {"too late for a double click", {51, 161}, interval + 1, Qt::LeftButton, true},
        {"too far away", {60, 161}, 100, Qt::LeftButton, true},
        {"another button", {51, 161}, 100, Qt::RightButton, true},
    };
    for (const Case& c : cases) {
        // The popup is opened again for each row, as the row before has closed it.
        Backend.ShowNativeWindow(2, true, true);
        Pump();
        TQtWindow* popup = Backend.NativeWindow(2);
        sendMouse(popup, QEvent::MouseButtonPress, {50, 160}, 1000);
        sendMouse(popup, QEvent::MouseButtonRelease, {50, 160}, 1010);
        Backend.ShowNativeWindow(2, false, false); // the pick closed it
        Sink.Log.clear();
        // The popup is hidden by now, so the window system would give this press to the owner
        // below it.
        sendMouse(owner, QEvent::MouseButtonPress, c.Second, 1000 + c.Delay, c.Button);
        sendMouse(owner, QEvent::MouseButtonRelease, c.Second, 1010 + c.Delay, c.Button);
        // Only mouse lines of the owner count. Hiding the popup may add activation lines, so the
        // log is searched and not compared whole.
        const bool reached = std::any_of(Sink.Log.begin(), Sink.Log.end(), [](const auto& line) {
            return line.rfind("mouse 1 ", 0) == 0;
        });
        EXPECT_EQ(reached, c.Reaches) << c.What;
        Pump();
    }
}

TEST_F(QtBackendTest, CloseRequestGoesToTheLayerWhichMayDestroyTheWindowInside) {
    Backend.CreateNativeWindow(3, formParams(Bounds(10, 10, 200, 100)));
    Backend.ShowNativeWindow(3, true, true);
    Pump();
    TQtWindow* window = Backend.NativeWindow(3);
    // The layer refuses: the window stays.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(Logged("close 3"));
    EXPECT_TRUE(window->isVisible());
    // The layer accepts and destroys the window from inside the window's own close event.
    Sink.OnClose = [&](HWND Wnd) { Backend.DestroyNativeWindow(Wnd); };
    // The window may be gone when this returns, so the pointer is not used again and the result is
    // not looked at.
    window->close();
    EXPECT_EQ(Backend.NativeWindow(3), nullptr);
    Pump();
    Sink.Log.clear();
    // Calls with the handle of a destroyed window have to pass without effect, since the layer may
    // still make them.
    Backend.InvalidateNative(3, Rect(0, 0, 10, 10));
    Backend.ShowNativeWindow(3, true, true);
    Pump();
    EXPECT_TRUE(Sink.Log.empty());
}

TEST_F(QtBackendTest, MouseAndKeysArriveInLayerTerms) {
    Backend.CreateNativeWindow(4, formParams(Bounds(10, 10, 200, 100)));
    Backend.ShowNativeWindow(4, true, true);
    ASSERT_TRUE(PumpUntil([&] { return Logged("activation 4 on"); }));
    TQtWindow* window = Backend.NativeWindow(4);
    Sink.Log.clear();
    // Unlike sendMouse, this takes the held buttons, the modifiers and a local position, which the
    // checks of the shift state need.
    const auto mouse = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, ulong time) {
        QMouseEvent event(type, pos, window->mapToGlobal(pos), button, buttons, modifiers);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(window, &event);
    };
    mouse(QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier,
          1000);
    mouse(QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton, {}, 1050);
    // Qt's own double-click event follows the second press; only the press itself counts.
    mouse(QEvent::MouseButtonPress, {6, 6}, Qt::LeftButton, Qt::LeftButton, {}, 1100);
    mouse(QEvent::MouseButtonDblClick, {6, 6}, Qt::LeftButton, Qt::LeftButton, {}, 1100);
    mouse(QEvent::MouseButtonRelease, {6, 6}, Qt::LeftButton, Qt::NoButton, {}, 1150);
    // A third quick press is a press again; one far away or late is never a double click.
    mouse(QEvent::MouseButtonPress, {6, 6}, Qt::LeftButton, Qt::LeftButton, {}, 1200);
    // The press before is only 50 ms old, but 54 pixels away, so this is a single press.
    mouse(QEvent::MouseButtonPress, {60, 6}, Qt::LeftButton, Qt::LeftButton, {}, 1250);
    mouse(QEvent::MouseButtonPress, {60, 6}, Qt::RightButton, Qt::RightButton, {}, 9000);
    mouse(QEvent::MouseMove, {61, 7}, Qt::NoButton, Qt::NoButton, {}, 9010);
    const auto wheel = [&](QPointF pos, QPoint angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(pos, window->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    };
    // Only the vertical part of the turn is reported, with Qt's sign kept.
    wheel({7, 8}, {0, -120}, Qt::ControlModifier);
    wheel({7, 8}, {120, 0}, {}); // sideways only: nothing to turn
    // The press at 1100 is one pixel and 100 ms from the first and becomes "double". The one at
    // 1200 is just as near, but a pair is used up once it has counted, so it starts anew as
    // "press". The right button is 1, and its line has no "left" since that button is not held.
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{
                            "mouse 4 press 0 5,6 shift left",
                            "mouse 4 release 0 5,6",
                            "mouse 4 double 0 6,6 left dbl",
                            "mouse 4 release 0 6,6",
                            "mouse 4 press 0 6,6 left",
                            "mouse 4 press 0 60,6 left",
                            "mouse 4 press 1 60,6",
                            "mouse 4 move 0 61,7",
                            "wheel 4 -120 7,8 ctrl",
                        }));

    Sink.Log.clear();
    const auto key = [&](QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers,
                         const QString& text) {
        QKeyEvent event(type, qtKey, modifiers, text);
        QCoreApplication::sendEvent(window, &event);
    };
    key(QEvent::KeyPress, Qt::Key_A, {}, QStringLiteral("a"));
    key(QEvent::KeyRelease, Qt::Key_A, {}, QStringLiteral("a"));
    key(QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"));
    key(QEvent::KeyPress, Qt::Key_Delete, {}, QStringLiteral("\x7f"));
    key(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier, {});
    key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    key(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    key(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUtf8("年"));
    key(QEvent::KeyPress, Qt::Key_unknown, {}, {});
    // Keys come as Windows virtual key codes: Return is 13, Delete 46, F4 115, and 5 on the keypad
    // 101, not the 53 of the top row. Text is dropped on a release and for Delete, but kept for
    // Return and Ctrl+C. An unknown key with text arrives as 0, and one without text not at all,
    // so nine events give eight lines.
    EXPECT_EQ(Sink.Log, (std::vector<std::string>{
                            "key 4 down 65 [a]",
                            "key 4 up 65 []",
                            "key 4 down 13 [\r]",
                            "key 4 down 46 []",
                            "key 4 down 115 []",
                            "key 4 down 67 ctrl [\x03]",
                            "key 4 down 101 [5]",
                            "key 4 down 0 [年]",
                        }));
}

TEST_F(QtBackendTest, ScreensCursorClipboardAndMetrics) {
    const std::vector<TBackendScreen> screens = Backend.Screens();
    ASSERT_FALSE(screens.empty());
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The primary screen has to be first, because the screen metrics below are compared with the
    // first entry.
    EXPECT_EQ(screens.front().Bounds, LayerRect(primary->geometry()));
    for (const TBackendScreen& screen : screens) {
        TRect inside;
        // The common part equals the work area only if that lies wholly inside the screen, and a
        // true result also rules out an empty one.
        EXPECT_TRUE(IntersectRect(inside, screen.Bounds, screen.WorkArea));
        EXPECT_EQ(inside, screen.WorkArea) << "the work area lies inside its screen";
    }
    EXPECT_EQ(Backend.SystemMetric(SM_CXSCREEN), screens.front().Bounds.Width());
    EXPECT_EQ(Backend.SystemMetric(SM_CXVSCROLL), 17);
    // An index the backend does not know is answered with 0 and is no error.
    EXPECT_EQ(Backend.SystemMetric(-1), 0);

    QCursor::setPos(123, 45);
    EXPECT_EQ(Backend.CursorPos(), (TPoint{123, 45}));

    Backend.SetClipboardText("2019年05月01日");
    EXPECT_EQ(Backend.ClipboardText(), "2019年05月01日");
    // Asked of Qt as well, since a conversion wrong in the same way in both directions would pass
    // the check above.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("2019年05月01日"));

    Backend.Beep(); // no bell on the offscreen platform: nothing happens, nothing breaks
}

TEST_F(QtBackendTest, WakeEndsAWaitFromAnotherThread) {
    // Nothing else is pending: without the wake the loop would sleep until the guard fires.
    Pump();
    // Both flags are shared between the test's thread and the waker, hence atomic.
    std::atomic<bool> guardFired = false;
    std::atomic<bool> done = false;
    std::thread waker([&] {
        // Gives the main thread time to go to sleep in the loop, so that the wake ends a wait and
        // does not merely come before one.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Backend.Wake();
        // Watches for up to 500 times 20 ms, about ten seconds. If the wait has not ended by then,
        // the second wake gets the main thread out, so the test fails instead of hanging.
        for (int i = 0; i < 500 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!done) {
            guardFired = true;
            Backend.Wake();
        }
    });
    Backend.ProcessNativeEvents(true);
    // Set before the join: the waker would otherwise run its full ten seconds and set guardFired.
    done = true;
    waker.join();
    EXPECT_FALSE(guardFired);
}

TEST_F(QtBackendTest, AfterShutdownTheBackendHasNoWindowsAndAnswersHarmlessly) {
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 10, 200, 100)));
    Backend.ShowNativeWindow(1, true, true);
    Pump();
    // Cleared before the shutdown, so the last check also covers the shutdown itself: the active
    // window goes without a report.
    Sink.Log.clear();
    Backend.Shutdown();
    EXPECT_EQ(Backend.NativeWindow(1), nullptr);
    // What the layer still does while it tears its forms down after the program's end.
    Backend.CreateNativeWindow(2, formParams(Bounds(10, 10, 200, 100)));
    EXPECT_EQ(Backend.NativeWindow(2), nullptr);
    Backend.ShowNativeWindow(1, true, true);
    Backend.InvalidateNative(1, Rect(0, 0, 5, 5));
    Backend.DestroyNativeWindow(1);
    // Asking for a wait is the hard case, as a running backend would sleep here until something
    // woke it.
    Backend.ProcessNativeEvents(true); // returns at once
    EXPECT_FALSE(Backend.Screens().empty());
    EXPECT_TRUE(Sink.Log.empty()) << Sink.Log.front();
}

TEST_F(QtBackendTest, TimersReportUntilKilledEvenFromTheirOwnReport) {
    int fired = 0;
    Sink.OnTimer = [&](HWND Wnd, std::uintptr_t Id) {
        // The timer is killed from inside its own third report, and the count must not go on after
        // that.
        if (++fired == 3)
            Backend.KillNativeTimer(Wnd, Id);
    };
    // No window with this handle was made, so timers work without one. The handle is logged in
    // decimal, 0x200 as 512.
    Backend.SetNativeTimer(0x200, 7, 5);
    ASSERT_TRUE(PumpUntil([&] { return fired == 3; }));
    EXPECT_TRUE(Logged("timer 512 7"));
    QElapsedTimer wait;
    wait.start();
    // Waits in real time for several periods of the timer, so a report still to come would have
    // time to arrive.
    while (wait.elapsed() < 40)
        Pump();
    EXPECT_EQ(fired, 3);
}

TEST_F(QtBackendTest, TheCaretBlinksAtTheDesktopsRateOr530Milliseconds) {
    QStyleHints* hints = QGuiApplication::styleHints();
    // The hint belongs to the application and outlives this test, so it is kept and put back at
    // the end.
    const int original = hints->cursorFlashTime();
    // Qt's cycle is shown and hidden together; 1000 is what it says when the desktop is silent.
    const std::pair<int, int> cases[] = {{1000, 530}, {800, 400}, {1200, 600}, {0, 0}};
    // Half the cycle is the blink time: 800 gives 400 and 1200 gives 600. Only 1000 is taken as no
    // answer and becomes 530 instead of 500, and 0 stays 0.
    for (const auto& [cycle, blink] : cases) {
        hints->setCursorFlashTime(cycle);
        EXPECT_EQ(Backend.CaretBlinkTime(), blink) << cycle;
    }
    hints->setCursorFlashTime(original);
}

TEST_F(QtBackendTest, OnlyAWindowWithAMaximizeBoxStaysMaximized) {
    // Qt's own title bar (Wayland, where the compositor draws none) offers a maximize button
    // on every window.
    Backend.CreateNativeWindow(1, formParams(Bounds(10, 20, 200, 100)));
    TNativeWindowParams withBox = formParams(Bounds(10, 20, 200, 100), "Boxes");
    withBox.Style |= WS_MAXIMIZEBOX;
    Backend.CreateNativeWindow(2, withBox);
    for (HWND wnd : {1, 2}) {
        Backend.ShowNativeWindow(wnd, true, false);
        // Set on the Qt window directly, as a title bar's button would do it, so the backend
        // learns of it only afterwards.
        Backend.NativeWindow(wnd)->setWindowStates(Qt::WindowMaximized);
    }
    // The state is taken back in answer to the change, so the loop has to run before it is looked
    // at.
    Pump();
    EXPECT_FALSE(Backend.NativeWindow(1)->windowStates() & Qt::WindowMaximized);
    EXPECT_TRUE(Backend.NativeWindow(2)->windowStates() & Qt::WindowMaximized);
}
