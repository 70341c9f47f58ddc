// The desktop's colours on the Qt backend: Qt's generic palette leaves the standard colours,
// a palette set on the application reaches GetSysColor, and a change of it at run time paints
// every window anew in the new colours.

#include "platform/backend/qt/QtSystemColors.h"

#include "QtLayerFixture.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/forms/TForm.h"
#include "platform/ui/graphics/ColorContrast.h"

#include <QImage>
#include <QPalette>
#include <QScreen>

namespace {

// A dark desktop's palette, as a dark GTK theme gives Qt; its shadows nearly black.
QPalette darkPalette() {
    // Qt derives the roles not set below from this one button colour, which is also what
    // COLOR_BTNFACE is expected to return.
    QPalette palette(QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::Shadow, QColor(0x19, 0x19, 0x19));
    palette.setColor(QPalette::Dark, QColor(0x21, 0x21, 0x21));
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0));
    // Must follow the Text line above, which sets the colour for every group, Disabled included.
    // This grey is close to Base, so it gives the contrast check on COLOR_GRAYTEXT something to
    // correct.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    return palette;
}

class QtSystemColorsTest : public QtLayerTest {
protected:
    // The palette belongs to the whole process, so it is put back even when an assertion ends a
    // test early. This body runs before the base destructor takes down the application and
    // backend.
    ~QtSystemColorsTest() override { QGuiApplication::setPalette(FOriginal); }
    // Initialised after the base class, whose App member has by then created the QGuiApplication
    // that the palette is read from.
    const QPalette FOriginal = QGuiApplication::palette();
};

TEST_F(QtSystemColorsTest, QtsGenericPaletteLeavesTheStandardColours) {
    // The premise of the rest: a platform theme with its own palette would make the fallback to
    // StandardSysColor untestable here.
    ASSERT_TRUE(IsQtGenericPalette(QGuiApplication::palette()))
        << "offscreen Qt has no platform theme";
    EXPECT_FALSE(SystemColorsOf(QGuiApplication::palette()).has_value());
    for (int index = 0; index <= COLOR_INFOBK; ++index) {
        EXPECT_FALSE(Backend.SystemColor(index).has_value()) << index;
        EXPECT_EQ(GetSysColor(index), StandardSysColor(index)) << index;
    }
}

TEST_F(QtSystemColorsTest, AnApplicationPaletteReachesGetSysColorAndRepaintsEveryWindow) {
    auto* form = new TForm(Application);
    form->SetBounds(50, 40, 200, 120);
    form->Show();
    TQtWindow* window = Backend.NativeWindow(form->Handle());
    ASSERT_NE(window, nullptr);
    // Handles waiting messages before each grab, so polling it through PumpUntil lets a pending
    // repaint happen. The point lies inside the 200 by 120 form, which has no controls to cover
    // its face.
    const auto pixel = [&] {
        Application->ProcessMessages();
        return window->screen()->grabWindow(window->winId()).toImage().pixelColor(100, 60);
    };
    ASSERT_TRUE(PumpUntil([&] { return pixel() == QColor(0xF0, 0xF0, 0xF0); }))
        << "the standard button face";

    // The colours are read straight after this call, with no messages processed between, so
    // GetSysColor has to follow the palette at once.
    QGuiApplication::setPalette(darkPalette());
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0x242424u);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), 0xF0F0F0u);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0x323232u);
    // The Highlight colour 30 8c c6 with its bytes reversed, as red sits in the low byte; the
    // greys above read the same either way.
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), 0xC68C30u);
    EXPECT_GE(ContrastRatio(GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_WINDOW)), TextContrast)
        << "grey text made readable on the window";
    // The palette's Shadow (0x19) and Dark (0x21) are near the 0x32 face, so these edges need
    // adjusting to stand out.
    for (int edge : {COLOR_WINDOWFRAME, COLOR_BTNSHADOW, COLOR_3DDKSHADOW})
        EXPECT_GE(ContrastRatio(GetSysColor(edge), GetSysColor(COLOR_BTNFACE)), GraphicContrast)
            << edge << ": a frame or a shadow shows on the face";
    // The test itself never invalidates the form; the palette change alone has to bring the
    // repaint.
    EXPECT_TRUE(PumpUntil([&] { return pixel() == QColor(0x32, 0x32, 0x32); }))
        << "the form painted again on the new face";

    // Going back must drop the dark values and return to the standard ones, both in GetSysColor
    // and on the form.
    QGuiApplication::setPalette(FOriginal);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xF0F0F0u) << "Qt's own palette again";
    EXPECT_TRUE(PumpUntil([&] { return pixel() == QColor(0xF0, 0xF0, 0xF0); }));
}

} // namespace
