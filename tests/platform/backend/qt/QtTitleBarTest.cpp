/*
 * Tests the title bar that the Qt backend draws for itself, from window style to pixels. A style
 * becomes window flags, the flags become a set of buttons, and the buttons with a surface size
 * become a layout. That layout then answers which part lies under a point and tells the painter
 * where to draw. The painting tests render into an image in memory and judge it by counting or
 * comparing pixels, so they show no window. The last test does show windows and moves the focus
 * among them, pumping events until each change has arrived.
 */
#include "platform/backend/qt/QtWindowFlags.h"
#include "platform/backend/qt/decoration/TTitleBarLayout.h"
#include "platform/backend/qt/decoration/TitleBarPainting.h"

#include "platform/ui/window/Messages.h"
#include "tests/platform/backend/qt/QtTestApp.h"

#include <QImage>
#include <QPainter>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Holds neither the minimize nor the maximize box, so a case that wants one adds its bit.
constexpr std::uint32_t formStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
// The last pixel is (305, 247), which the bottom-right corner case below uses; a new size means
// new points there.
const QSize surface(306, 248);
const TTitleBarButtons allButtons{true, true, true};

// How many pixels of the rectangle differ from the title bar's background.
int inkIn(const QImage& Image, const QRect& Rect, QColor Background) {
    // The sum is compared with 60 before the result is added, so a pixel adds 1 or 0. Against a
    // background of 0xef a black pixel differs by 3 * 239 = 717 and counts, while a faint 0xdf
    // differs by 48 and does not. An empty rectangle gives 0.
    int ink = 0;
    for (int y = Rect.top(); y <= Rect.bottom(); ++y) {
        for (int x = Rect.left(); x <= Rect.right(); ++x) {
            const QColor c = Image.pixelColor(x, y);
            ink += std::abs(c.red() - Background.red()) + std::abs(c.green() - Background.green()) +
                       std::abs(c.blue() - Background.blue()) >
                   60;
        }
    }
    return ink;
}

// The darkest pixel of the rectangle, as the sum of its channels.
int darkestIn(const QImage& Image, const QRect& Rect) {
    // Starts at white, 765, the largest possible sum, which is also the answer for an empty
    // rectangle. Alpha is not looked at: a transparent pixel reads as 0, so the rectangle must lie
    // where the bar was painted.
    int darkest = 3 * 255;
    for (int y = Rect.top(); y <= Rect.bottom(); ++y) {
        for (int x = Rect.left(); x <= Rect.right(); ++x) {
            const QColor c = Image.pixelColor(x, y);
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
    }
    return darkest;
}

QImage painted(const TTitleBarLayout& Layout, const TTitleBarState& State) {
    QtTestApp(); // text needs the fonts of an application
    QImage image(Layout.Surface(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Clearing them makes every place the painter leaves alone
    // read as alpha 0, which the check of the content area relies on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintTitleBar(painter, Layout, State);
    return image;
}

TTitleBarState stateWith(bool Active) {
    TTitleBarState state;
    state.Title = QStringLiteral("Form1");
    state.Active = Active;
    // The arguments are the button and window colours. Qt derives the text colour from the
    // window's brightness: 0xef is light, so the text is black. The disabled text is then set to
    // 0xbe, whose sum of 570 the inactive checks use as their mark.
    state.Palette = QPalette(Qt::black, QColor(0xef, 0xef, 0xef));
    state.Palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xbe, 0xbe, 0xbe));
    return state;
}

} // namespace

// Chains the two steps the window goes through: the look's flags are the input of
// TitleBarButtonsFor. A fixed size takes the maximize button away even where the style has its
// box, and leaves close and minimize as they were.
TEST(QtTitleBar, ButtonsFollowTheFormsBorderIcons) {
    struct Case {
        const char* What;
        std::uint32_t Style;
        bool FixedSize;
        TTitleBarButtons Wanted;
    } const cases[] = {
        {"the main form, BorderIcons [biSystemMenu]", formStyle, false, {true, false, false}},
        {"a form with every box", WS_OVERLAPPEDWINDOW, false, {true, true, true}},
        {"every box, but a fixed size", WS_OVERLAPPEDWINDOW, true, {true, false, true}},
        {"a caption without a system menu",
         WS_CAPTION | WS_THICKFRAME,
         false,
         {false, false, false}},
        {"only the minimize box", formStyle | WS_MINIMIZEBOX, false, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TQtWindowLook look = QtWindowLookFor(c.Style, 0, 0, false);
        const TTitleBarButtons buttons = TitleBarButtonsFor(look.Flags, c.FixedSize);
        EXPECT_EQ(buttons.Close, c.Wanted.Close);
        EXPECT_EQ(buttons.Maximize, c.Wanted.Maximize);
        EXPECT_EQ(buttons.Minimize, c.Wanted.Minimize);
    }
    // Flags that name no buttons get Qt's defaults: all on a main window, close on the others.
    const TTitleBarButtons main = TitleBarButtonsFor(Qt::Window, false);
    EXPECT_TRUE(main.Close && main.Maximize && main.Minimize);
    const TTitleBarButtons tool = TitleBarButtonsFor(Qt::Tool, false);
    EXPECT_TRUE(tool.Close && !tool.Maximize && !tool.Minimize);
}

// Buttons are placed from the right: close, maximize, minimize. The full layout serves as the
// reference for where a missing button would have been.
TEST(QtTitleBar, PartsUnderThePointer) {
    const TTitleBarLayout all(surface, allButtons);
    const TTitleBarLayout closeOnly(surface, {true, false, false});
    // With the close button alone, it takes the rightmost place and the others' places are
    // the caption's: a press there moves the window instead of maximizing or minimizing it.
    EXPECT_EQ(closeOnly.ButtonRect(TTitleBarPart::Close), all.ButtonRect(TTitleBarPart::Close));
    EXPECT_TRUE(closeOnly.ButtonRect(TTitleBarPart::Maximize).isEmpty());
    EXPECT_TRUE(closeOnly.ButtonRect(TTitleBarPart::Minimize).isEmpty());
    EXPECT_GE(closeOnly.CaptionRect().right(), all.ButtonRect(TTitleBarPart::Minimize).right());
    // Without the maximize button the minimize button moves up beside the close button.
    const TTitleBarLayout noMaximize(surface, {true, false, true});
    EXPECT_EQ(noMaximize.ButtonRect(TTitleBarPart::Minimize),
              all.ButtonRect(TTitleBarPart::Maximize));

    // Layout is a reference, so the layouts above must outlive this table.
    struct Case {
        const char* What;
        const TTitleBarLayout& Layout;
        QPointF Pos;
        bool Sizeable;
        TTitleBarPart Wanted;
        Qt::Edges Edges;
    } const cases[] = {
        {"close",
         closeOnly,
         all.ButtonRect(TTitleBarPart::Close).center(),
         true,
         TTitleBarPart::Close,
         {}},
        {"where maximize would be",
         closeOnly,
         all.ButtonRect(TTitleBarPart::Maximize).center(),
         true,
         TTitleBarPart::Caption,
         {}},
        {"maximize",
         all,
         all.ButtonRect(TTitleBarPart::Maximize).center(),
         true,
         TTitleBarPart::Maximize,
         {}},
        {"minimize",
         all,
         all.ButtonRect(TTitleBarPart::Minimize).center(),
         true,
         TTitleBarPart::Minimize,
         {}},
        {"the title", all, {40, 15}, true, TTitleBarPart::Caption, {}},
        {"the content", all, {40, 40}, true, TTitleBarPart::Content, {}},
        {"the content's first pixel", all, {3, 30}, true, TTitleBarPart::Content, {}},
        {"the top edge", all, {40, 1}, true, TTitleBarPart::Edge, Qt::TopEdge},
        {"the bottom-right corner",
         all,
         {305, 247},
         true,
         TTitleBarPart::Edge,
         Qt::BottomEdge | Qt::RightEdge},
        {"the left edge by the title", all, {1, 15}, true, TTitleBarPart::Edge, Qt::LeftEdge},
        {"the top edge of a fixed window", all, {40, 1}, false, TTitleBarPart::Caption, {}},
        {"the bottom edge of a fixed window", all, {40, 246}, false, TTitleBarPart::Frame, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Starts empty and is compared in every case, so a point on a button, the caption or the
        // content must come back with no edges at all.
        Qt::Edges edges;
        // The answer depends on Sizeable as well as on the point: (40, 1) is the top edge of a
        // sizeable window but plain caption on a fixed one.
        EXPECT_EQ(c.Layout.PartAt(c.Pos, c.Sizeable, &edges), c.Wanted);
        EXPECT_EQ(edges, c.Edges);
    }
}

// Opposite edges and opposite corners share a cursor: FDiag runs from top left to bottom right,
// BDiag from top right to bottom left. No edge gives the arrow.
TEST(QtTitleBar, CursorShowsWhichWayAnEdgeResizes) {
    const struct {
        Qt::Edges Edges;
        Qt::CursorShape Wanted;
    } cases[] = {
        {{}, Qt::ArrowCursor},
        {Qt::LeftEdge, Qt::SizeHorCursor},
        {Qt::RightEdge, Qt::SizeHorCursor},
        {Qt::TopEdge, Qt::SizeVerCursor},
        {Qt::BottomEdge, Qt::SizeVerCursor},
        {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
        {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CursorForEdges(c.Edges), c.Wanted) << c.Edges.toInt();
}

TEST(QtTitleBar, PaintsOnlyTheButtonsTheWindowHas) {
    const TTitleBarLayout all(surface, allButtons);
    const TTitleBarLayout closeOnly(surface, {true, false, false});
    const TTitleBarState state = stateWith(true);
    const QColor background = state.Palette.color(QPalette::Window);
    const QImage image = painted(closeOnly, state);
    EXPECT_GT(inkIn(image, closeOnly.ButtonRect(TTitleBarPart::Close), background), 10);
    // The rectangles come from the full layout because closeOnly's own are empty, and inkIn over
    // an empty rectangle is 0 whatever was painted.
    EXPECT_EQ(inkIn(image, all.ButtonRect(TTitleBarPart::Maximize), background), 0);
    EXPECT_EQ(inkIn(image, all.ButtonRect(TTitleBarPart::Minimize), background), 0);
    const QImage every = painted(all, state);
    EXPECT_GT(inkIn(every, all.ButtonRect(TTitleBarPart::Maximize), background), 10);
    EXPECT_GT(inkIn(every, all.ButtonRect(TTitleBarPart::Minimize), background), 10);
    // The content's place stays clear for the window's own pixels.
    EXPECT_EQ(image.pixelColor(150, 100).alpha(), 0);
}

TEST(QtTitleBar, TitleGreysOnlyWhenInactive) {
    const TTitleBarLayout layout(surface, {true, false, false});
    const QImage active = painted(layout, stateWith(true));
    const QImage inactive = painted(layout, stateWith(false));
    // The title's own rows, inside the outline.
    const QRect title = layout.CaptionRect().adjusted(0, 4, 0, -4);
    EXPECT_LT(darkestIn(active, title), 60);
    // 3 * 0xbe - 60 is 510: nothing in the title may be clearly darker than the disabled grey of
    // 570. Active black text has to fall below 60 instead, so the two states cannot both pass with
    // one colour.
    EXPECT_GT(darkestIn(inactive, title), 3 * 0xbe - 60);
    EXPECT_GT(darkestIn(inactive, layout.ButtonRect(TTitleBarPart::Close)), 3 * 0xbe - 60);
}

// Builds the chain owner, popup, popup of the popup, with a dialog that is also transient for the
// owner. The focus of a popup counts for the owner, through two levels here, but the focus of the
// dialog does not.
TEST(QtTitleBar, OwnerStaysActiveWhileItsPopupHasTheFocus) {
    QtTestApp();
    QWindow owner;
    QWindow popup;
    popup.setFlags(Qt::Popup);
    popup.setTransientParent(&owner);
    QWindow popupOfPopup;
    popupOfPopup.setFlags(Qt::Popup);
    popupOfPopup.setTransientParent(&popup);
    QWindow dialog;
    dialog.setFlags(Qt::Dialog);
    dialog.setTransientParent(&owner);
    QWindow other;
    owner.show();
    // Activation arrives as an event, so the focus is polled while events are processed. False
    // means it did not come within the guard time; the callers assert on it, since the checks
    // after it presuppose that focus.
    const auto focusOn = [](QWindow& Window) {
        Window.show();
        Window.requestActivate();
        return QtPumpUntil([&] { return QGuiApplication::focusWindow() == &Window; },
                           [] { QCoreApplication::processEvents(); });
    };
    ASSERT_TRUE(focusOn(owner));
    EXPECT_TRUE(TitleBarShowsActive(owner));
    ASSERT_TRUE(focusOn(popup));
    EXPECT_TRUE(TitleBarShowsActive(owner));
    EXPECT_FALSE(TitleBarShowsActive(other));
    ASSERT_TRUE(focusOn(popupOfPopup));
    EXPECT_TRUE(TitleBarShowsActive(owner));
    EXPECT_FALSE(TitleBarShowsActive(dialog));
    // Both popups go, the inner one first, before the dialog takes the focus, so the next checks
    // see the dialog's effect alone.
    popupOfPopup.hide();
    popup.hide();
    ASSERT_TRUE(focusOn(dialog));
    EXPECT_FALSE(TitleBarShowsActive(owner));
    EXPECT_TRUE(TitleBarShowsActive(dialog));
    ASSERT_TRUE(focusOn(other));
    EXPECT_FALSE(TitleBarShowsActive(owner));
}
