// Where the editor places its text: one line high, at the grid's margins, at the top, centre
// or bottom of the cell. The headless backend measures text as high as the font's height.

#include "DropStringGridFixture.h"

namespace {

// The platform's own rectangle in a 130-pixel editor without a button ends at 128.
constexpr int platformRight = 130 - 2;

TEST_F(DropGridTest, TheTopIndentFollowsTheAlignmentAtEachFocusGain) {
    struct TCase {
        TwzgVertAlignment Alignment;
        int TextHeight;
        int Top;
    };
    // Cells 24 high: centred (24 - 13) / 2 = 5; at the bottom 24 - 13 - 2 = 9; a text higher
    // than the cell centres at (24 - 27) / 2, truncated toward zero: -1.
    for (const TCase c : {TCase{vaTop, 13, 2}, TCase{vaCenter, 13, 5}, TCase{vaBottom, 13, 9},
                          TCase{vaCenter, 27, -1}, TCase{vaBottom, 27, -5}, TCase{vaTop, 27, 2}}) {
        SCOPED_TRACE(testing::Message() << c.Alignment << " " << c.TextHeight);
        Grid->Font()->SetHeight(-c.TextHeight);
        Grid->SetEditVertAlignment(c.Alignment);
        // Nothing changes until the editor gains the focus again.
        TwzInplaceEdit* editor = Edit();
        Other->SetFocus();
        editor->SetFocus();
        EXPECT_EQ(editor->FormatRect(), Rect(4, c.Top, platformRight - 2, c.Top + c.TextHeight));
    }
}

TEST_F(DropGridTest, MarginsComeFromTheIndentsAndThePlatformsRightEdge) {
    struct TCase {
        int Left;
        int Right;
        TEditStyle Style;
        TRect Expected;
    };
    const int button = 17;
    for (const TCase c : {TCase{2, 2, esSimple, Rect(4, 2, platformRight - 2, 15)},
                          TCase{0, 2, esSimple, Rect(2, 2, platformRight - 2, 15)},
                          TCase{5, 9, esSimple, Rect(7, 2, platformRight - 9, 15)},
                          TCase{2, 2, esEllipsis, Rect(4, 2, platformRight - button - 2, 15)},
                          TCase{2, 0, esPickList, Rect(4, 2, platformRight - button, 15)}}) {
        SCOPED_TRACE(testing::Message() << c.Left << " " << c.Right << " " << c.Style);
        Rec.Style = c.Style;
        Grid->SetEditLeftIndent(c.Left);
        Grid->SetEditRightIndent(c.Right);
        Grid->SetEditorMode(false);
        TwzInplaceEdit* editor = Edit();
        EXPECT_EQ(editor->FormatRect(), c.Expected);
        // Regaining the focus in place, again and again, keeps the same text area.
        for (int i = 0; i < 3; ++i) {
            Other->SetFocus();
            editor->SetFocus();
        }
        EXPECT_EQ(editor->FormatRect(), c.Expected);
    }
}

TEST_F(DropGridTest, AButtonReleaseAppliesTheMarginsWithTheLastMeasurement) {
    Grid->SetEditVertAlignment(vaCenter);
    TwzInplaceEdit* editor = Edit();
    ASSERT_EQ(editor->FormatRect(), Rect(4, 5, platformRight - 2, 18));

    Grid->SetEditVertAlignment(vaBottom);
    Grid->SetEditLeftIndent(6);
    Grid->SetEditRightIndent(4);
    const TRect cell = Grid->CellRect(1, 1);
    Grid->Perform(WM_LBUTTONUP, 0, MAKELPARAM(cell.Left + 5, cell.Top + 5));
    EXPECT_EQ(editor->FormatRect(), Rect(8, 5, platformRight - 4, 18))
        << "new margins, the old top and height";

    // Without a visible editor nothing is measured or set.
    Grid->SetEditorMode(false);
    const TRect hidden = editor->FormatRect();
    Grid->SetEditLeftIndent(0);
    Grid->Perform(WM_LBUTTONUP, 0, MAKELPARAM(cell.Left + 5, cell.Top + 5));
    ASSERT_FALSE(editor->Visible());
    EXPECT_EQ(editor->FormatRect(), hidden);
}

} // namespace
