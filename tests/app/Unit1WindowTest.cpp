// The main window's size: the grid grows with it, its date columns never narrower than the
// layout's, and the current row always whole in view, above any scroll bar, its editor too.

#include "Unit1Fixture.h"

#include "app/WindowPlace.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace {

// The form is shown before each test body runs, since the tests press keys and resize the native
// window. Grid points at the form's own grid and is not freed here.
class Unit1WindowTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        ShowForm();
    }
    void ResizeTo(int ClientWidth, int ClientHeight) {
        // The surface's corner is read back and passed on unchanged, so only the size differs, as
        // when the user drags the right or bottom border.
        const TRect surface = Backend->Window(Form1->Handle())->Bounds;
        Backend->UserSetBounds(Form1->Handle(),
                               Bounds(surface.Left, surface.Top, ClientWidth, ClientHeight));
        // The native event is delivered first, then the messages it may have queued are handled,
        // so callers can read the new layout at once.
        Backend->ProcessNativeEvents(false);
        Application->ProcessMessages();
    }
    // The current cell lies whole inside the cells' area, the editor over all of it when open.
    void ExpectCurrentWhole(const std::string& What) {
        const TRect cell = Grid->CellRect(Grid->Col(), Grid->Row());
        const TRect cells = Grid->CellsRect();
        // The cell's rectangle is held against the full row height and column width, so a
        // rectangle cut short by the view, or an empty one, fails here.
        EXPECT_EQ(cell.Height(), Grid->RowHeights(Grid->Row())) << What;
        EXPECT_EQ(cell.Width(), Grid->ColWidths(Grid->Col())) << What;
        EXPECT_LE(cell.Bottom, cells.Bottom) << What << ": above the scroll bar";
        if (Grid->EditorMode()) {
            EXPECT_EQ(Grid->InplaceEditor()->BoundsRect(), cell) << What << ": the editor";
        }
    }
    TwzMyDropStringGrid* Grid = nullptr;
};

} // namespace

TEST_F(Unit1WindowTest, EightRowsAtTheDefaultSizeAndLargerKeepTheCurrentRowWholeInView) {
    // Each entry is one way to get from the current row to the next, as a user would with the
    // keyboard. They differ in what happens to the editor on the way.
    const struct {
        const char* Name;
        std::function<void()> NextRow;
    } ways[] = {{"Down", [this] { Backend->PressKey(VK_DOWN); }},
                {"a date typed, Enter",
                 [this] {
                     Backend->TypeText("20300202");
                     Backend->PressKey(VK_RETURN);
                 }},
                {"a date typed, Down, F2", [this] {
                     // The previous round ended with F2, so this round begins with Escape before
                     // it types anything.
                     Backend->PressKey(VK_ESCAPE);
                     Backend->TypeText("2030");
                     Backend->PressKey(VK_ESCAPE);
                     Backend->PressKey(VK_ESCAPE);
                     Backend->PressKey(VK_DOWN);
                     Backend->PressKey(VK_F2);
                 }}};
    const TSize sizes[] = {{294, 182}, {800, 600}, {294, 150}};
    for (const TSize size : sizes)
        for (const auto& way : ways) {
            const std::string what =
                std::to_string(size.cx) + "x" + std::to_string(size.cy) + ", " + way.Name;
            // One form serves all nine combinations of size and way, so the dates are emptied and
            // the current cell put back to column 1, row 1 each time.
            Grid->SetDates({});
            ResizeTo(size.cx, size.cy);
            Grid->SetCol(1);
            Grid->SetRow(1);
            Grid->SetFocus();
            // Seven steps from row 1 reach row 8. The check runs after each one, because a row
            // hidden halfway could be in view again at the end.
            for (int rows = 2; rows <= 8; ++rows) {
                way.NextRow();
                Application->ProcessMessages();
                ExpectCurrentWhole(what + ", row " + std::to_string(Grid->Row()));
            }
            // Row 0 is the header, so it is taken off the count.
            EXPECT_GE(Grid->RowCount() - 1, 8) << what;
            EXPECT_FALSE(Grid->HorzScrollBarVisible()) << what << ": the columns fit";
            // At 294 wide this is (294 - 34) / 2 = 130, just the minimum; at 800 wide it is 766 /
            // 2 = 383.
            EXPECT_EQ(Grid->ColWidths(1), std::max(130, (size.cx - 4 - 17 - 13) / 2)) << what;
            EXPECT_GE(Grid->ColWidths(2), Grid->ColWidths(1)) << what;
            Backend->PressKey(VK_ESCAPE);
            Backend->PressKey(VK_ESCAPE);
        }
}

TEST_F(Unit1WindowTest, ShrinkingTheWindowKeepsTheCurrentCellInViewAndTheColumnsAtTheirWidths) {
    Grid->SetRowCount(12);
    Grid->SetCol(2);
    Grid->SetRow(5);
    // The sizes follow each other on one grid without a reset. At 200 wide the two columns of at
    // least 130 need 260, so column 2 is whole only if the grid scrolls sideways to it.
    for (const TSize size : {TSize{294, 120}, TSize{200, 110}, TSize{294, 182}, TSize{500, 400}}) {
        ResizeTo(size.cx, size.cy);
        ExpectCurrentWhole(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        EXPECT_GE(Grid->ColWidths(1), 130);
        EXPECT_GE(Grid->ColWidths(2), 130);
    }
}

TEST(WindowPlace, ComesBackWhereItWasOrOntoTheNearestScreenWhereItFits) {
    // The second screen is larger and starts where the first ends. The window at 900 to 1200 has
    // 124 pixels on the first and 176 on the second, so it moves to 1024. The one at 3500, 2000 is
    // pulled back to 2944 - 300 = 2644 and 1050 - 200 = 850.
    const std::vector<TRect> twoScreens{Rect(0, 0, 1024, 738), Rect(1024, 0, 2944, 1050)};
    const struct {
        const char* Name;
        TRect Outer;
        std::optional<TPoint> At;
    } cases[] = {
        {"whole on the first", Bounds(100, 100, 300, 200), TPoint{100, 100}},
        {"whole on the second", Bounds(2000, 800, 300, 200), TPoint{2000, 800}},
        {"across both: onto the one with more of it", Bounds(900, 100, 300, 200),
         TPoint{1024, 100}},
        {"off every screen: onto the nearest", Bounds(3500, 2000, 300, 200), TPoint{2644, 850}},
        {"above the top", Bounds(100, -50, 300, 200), TPoint{100, 0}},
        {"too tall for the first: onto the second", Bounds(100, 100, 300, 900), TPoint{1024, 100}},
        {"larger than every screen", Bounds(0, 0, 3000, 1200), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOnScreens(c.Outer, twoScreens), c.At) << c.Name;
}

namespace {

class Unit1PlaceTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        // The process id and the test's name keep parallel runs apart. SetUp creates neither the
        // directories nor the file.
        File = (std::filesystem::path(testing::TempDir()) /
                ("wz-place-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name()) /
                "state" / "window")
                   .string();
    }
    void TearDown() override {
        Unit1Test::TearDown();
        // Two levels above the file is the directory named for this test. It goes after the base
        // teardown, so a file written during that is removed too.
        std::filesystem::remove_all(std::filesystem::path(File).parent_path().parent_path());
    }
    void Keep(const String& Text) {
        std::filesystem::create_directories(std::filesystem::path(File).parent_path());
        std::ofstream(File, std::ios::binary) << Text;
    }
    String File;
};

} // namespace

TEST_F(Unit1PlaceTest, TheWindowComesBackAsItWasWhereItFitsAndIsKeptAtItsClose) {
    const TSize layout{Form1->ClientWidth(), Form1->ClientHeight()};
    const struct {
        const char* Name;
        const char* Kept;         // nullptr: no file
        std::optional<TPoint> At; // nullopt: centred on the screen
        TSize Client;
    } cases[] = {
        {"no file: the layout's size, centred", nullptr, std::nullopt, layout},
        {"kept", "200 150 500 300\n", TPoint{200, 150}, {500, 300}},
        {"kept off the screen it was on", "5000 150 500 300\n", TPoint{-1, 150}, {500, 300}},
        {"larger than the screen", "0 0 3000 2000\n", std::nullopt, layout},
        {"damaged", "200 150 wide\n", std::nullopt, layout},
        {"too small to be a window", "200 150 3 3\n", std::nullopt, layout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a new form, so the application is reset and SetUp runs again. The file
        // is removed in between, so no case reads what an earlier one left.
        ResetApplication(*Backend);
        std::filesystem::remove(File);
        SetUp();
        if (c.Kept)
            Keep(c.Kept);
        // The file is named before Show, as the kept place has to be known when the window is
        // first placed.
        Form1->KeepPlaceIn(File);
        Form1->Show();
        Application->ProcessMessages();
        EXPECT_EQ(Form1->ClientWidth(), c.Client.cx);
        EXPECT_EQ(Form1->ClientHeight(), c.Client.cy);
        const TRect outer = Form1->BoundsRect();
        if (!c.At) {
            // 512 is half the screen's width of 1024; the one pixel allows for rounding.
            EXPECT_LE(std::abs(outer.Left + outer.Width() / 2 - 512), 1);
        } else if (c.At->X == -1) {
            // An X of -1 in the table stands for a window pushed back to the right edge. The outer
            // edge is compared, since the client origin would depend on the border's width.
            EXPECT_EQ(outer.Right, 1024) << "moved onto the screen";
            EXPECT_EQ(Form1->ClientOrigin().Y, c.At->Y);
        } else {
            EXPECT_EQ(Form1->ClientOrigin(), *c.At) << "the client area where it was";
        }
    }
    // Moved and resized by the user, then closed: kept for the next start.
    const TRect surface = Backend->Window(Form1->Handle())->Bounds;
    Backend->UserSetBounds(Form1->Handle(), Bounds(surface.Left + 10, 30, 420, 260));
    Backend->ProcessNativeEvents(false);
    Backend->RequestClose(Form1->Handle());
    Application->ProcessMessages();
    // The place is kept as the client area's origin and size, not the outer frame's. It replaces
    // the undersized one written for the last case.
    EXPECT_EQ(ReadWindowPlace(File), (TWindowPlace{Form1->ClientOrigin(), {420, 260}}));
    EXPECT_EQ(Form1->ClientOrigin(), (TPoint{surface.Left + 10, 30}));
}
