// The date columns of the main form's grid, on the headless backend: the masked editor and its
// colours, the popup calendar opened and closed from the editor's button and keys, and what a
// close writes back into the editor.

#include "Unit1Fixture.h"
#include "tests/platform/ui/DesktopPalettes.h"

#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/forms/TMessageHint.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/graphics/ColorContrast.h"
#include "platform/ui/graphics/TColor.h"
#include "platform/ui/window/WinApi.h"

#include <cmath>

namespace {

// These tests work the two date columns through simulated clicks, keys, clipboard, focus changes
// and system colours, and read the result from the editor, the cell, the calendar and the recorded
// paint operations. Edit fills a cell and opens its editor, PressButton then clicks the button
// inside it, and ExpectBackInTheEditor checks where a closed popup leaves the user. The form lives
// through a whole test, so loops over cases have to close the editor before the next round. An
// Escape restores changed text first and closes the editor only when there is nothing to restore,
// hence the many pairs of Escape.
class Unit1DateColumnsTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        Cal = Form1->CalendarForm();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use Cal
        // without checking it.
        ASSERT_NE(Cal, nullptr);
        ShowForm();
    }
    TPoint CellPoint(int ACol, int ARow) const {
        const TRect r = Grid->CellRect(ACol, ARow);
        return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // Selects the cell, holding Text, and opens its editor with F2.
    TwzInplaceEdit* Edit(int ACol, int ARow, const String& Text) {
        // The text goes in before the click, because the editor takes it over when it opens.
        Grid->SetCells(ACol, ARow, Text);
        Backend->Click(CellPoint(ACol, ARow));
        // The click may have opened the editor already; F2 makes sure of it either way.
        Backend->PressKey(VK_F2);
        Application->ProcessMessages();
        TwzInplaceEdit* editor = Grid->InplaceEditor();
        // ASSERT macros need a function returning void, so this only records the failure, and the
        // pointer returned can then be null.
        EXPECT_TRUE(editor && editor->Visible() && editor->Focused());
        return editor;
    }
    // Needs an editor that exists already, as Edit leaves it. The button is part of the editor, so
    // its rectangle is turned into screen coordinates by the editor and not by the grid.
    void PressButton() {
        TwzInplaceEdit* editor = Grid->InplaceEditor();
        const TRect r = editor->ButtonRect();
        Backend->Click(editor->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
        Application->ProcessMessages();
    }
    // Counts in cells of the calendar, not in days: row 0 lies above the first week and column 0
    // is Sunday.
    TPoint DayPoint(int ACol, int ARow) const {
        const TRect r = Cal->Calendar->CellRect(ACol, ARow);
        return Cal->Calendar->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // The popup is closed, the main form active again and the editor focused in its cell.
    void ExpectBackInTheEditor(int ACol, int ARow, const char* What) {
        EXPECT_FALSE(Cal->Visible()) << What;
        EXPECT_EQ(GetActiveWindow(), Form1->Handle()) << What;
        EXPECT_TRUE(Grid->InplaceEditor()->Focused()) << What;
        EXPECT_EQ(Grid->Col(), ACol) << What;
        EXPECT_EQ(Grid->Row(), ARow) << What;
    }

    TwzMyDropStringGrid* Grid = nullptr;
    TwzCalendarForm* Cal = nullptr;
};

TEST_F(Unit1DateColumnsTest, TheEditorShowsTheDateWithTheCaretAfterItOnItsColumnsColour) {
    struct Case {
        int Col;
        TColor Brush;
        TEditStyle Style;
    };
    for (const Case& c :
         {Case{1, static_cast<TColor>(13696474), esPickList}, Case{2, clWindow, esEllipsis}}) {
        TwzInplaceEdit* editor = Edit(c.Col, 1, "2019年01月04日");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Text(), "2019年01月04日") << c.Col;
        // Counted in characters, not bytes: eight digits and the three signs 年, 月 and 日 make 11,
        // the place after 日.
        EXPECT_EQ(editor->SelStart(), 11) << c.Col;
        EXPECT_EQ(editor->SelLength(), 0) << c.Col;
        EXPECT_EQ(editor->Brush()->Color(), c.Brush) << c.Col;
        EXPECT_EQ(editor->Color(), clWindow) << c.Col << ": the control's colour stays";
        EXPECT_EQ(editor->EditStyle(), c.Style) << c.Col;
        // The 1 after the first semicolon keeps 年, 月 and 日 in the text, and the blank after the
        // second stands for an untyped digit. An empty date therefore reads as those three signs
        // with spaces between them.
        EXPECT_EQ(editor->EditMask(), "!0000年00月00\\日;1; ") << c.Col;
    }
    // Red sits in the lowest byte: 218 + 253 * 256 + 208 * 65536 = 13696474, the number used for
    // the brush above.
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(13696474)), 0xD0FDDAu)
        << "red 218, green 253, blue 208";
}

TEST_F(Unit1DateColumnsTest, OnADesktopsPaletteTheColumnsColoursKeepTheirContrast) {
    // Each text painted as the ratio it reads at on the last fill under its centre.
    auto ratiosOf = [&](const String& Text) {
        std::vector<double> ratios;
        const std::vector<TPaintOp>& ops = Backend->Paint(Form1->Handle());
        // Operations are in paint order, so the fill that shows behind a text is the nearest one
        // before it that covers its centre.
        for (auto op = ops.begin(); op != ops.end(); ++op) {
            if (op->Kind != poText || op->Text != Text)
                continue;
            const TPoint centre{(op->Rect.Left + op->Rect.Right) / 2,
                                (op->Rect.Top + op->Rect.Bottom) / 2};
            const auto under =
                std::find_if(std::make_reverse_iterator(op), ops.rend(), [&](const TPaintOp& fill) {
                    return fill.Kind == poFillRect && PtInRect(fill.Rect, centre);
                });
            if (under != ops.rend())
                ratios.push_back(ContrastRatio(op->Color, under->Color));
        }
        return ratios;
    };
    Grid->SetCells(1, 2, "2019年03月20日");
    Grid->SetCells(2, 2, "2019年03月01日"); // a reversed period
    // The palette is changed before the editor opens, so the first colour checked is the one
    // chosen under the light theme.
    Backend->SetSystemColors(LightPalette.Colors);
    EXPECT_EQ(Edit(1, 1, "2019年01月04日")->Brush()->Color(), static_cast<TColor>(13696474))
        << "a light theme on a white window keeps the green";
    Backend->PressKey(VK_ESCAPE);
    for (const TDesktopPalette* palette : {&DarkPalette, &HighContrastPalette}) {
        SCOPED_TRACE(palette->Name);
        Backend->SetSystemColors(palette->Colors);
        TwzInplaceEdit* editor = Edit(1, 1, "2019年01月04日");
        const TColorRef green = ColorToRGB(editor->Brush()->Color());
        EXPECT_LT(RelativeLuminance(green), RelativeLuminance(0xD0FDDA))
            << std::hex << green << ": darker under the light text";
        // Green is the middle byte and red the lowest, so this compares the two channels of the
        // darkened colour.
        EXPECT_GT((green >> 8) & 0xFF, green & 0xFF) << "still green";
        for (double ratio : ratiosOf("2019年01月04日"))
            EXPECT_GE(ratio, 4.5) << "the typed date on its column's colour";
        // Back to the standard colours while the editor is open: the pale green again.
        Backend->SetSystemColors({});
        Backend->Paint(Form1->Handle());
        EXPECT_EQ(editor->Brush()->Color(), static_cast<TColor>(13696474));
        // The dark palette has to be back before the checks on closed cells below, which would
        // otherwise measure the standard colours.
        Backend->SetSystemColors(palette->Colors);
        Backend->PressKey(VK_ESCAPE);
        Application->ProcessMessages();
        const std::vector<double> reversed = ratiosOf("2019年03月01日");
        // Without this the loop below would pass even if the reversed date had not been painted at
        // all.
        ASSERT_FALSE(reversed.empty());
        for (double ratio : reversed)
            EXPECT_GE(ratio, 4.5) << "the reversed period's red";
        for (double ratio : ratiosOf("開始年月日"))
            EXPECT_GE(ratio, 4.5) << "the column's title";
    }
}

TEST_F(Unit1DateColumnsTest, TheButtonOpensThePopupBelowTheCellAndASecondPressClosesIt) {
    TwzInplaceEdit* editor = Edit(1, 1, "2019年01月04日");
    PressButton();
    ASSERT_TRUE(Cal->Visible());
    EXPECT_FALSE(editor->ListVisible()) << "no pick list";
    const TRect cell = Grid->CellRect(1, 1);
    // The popup hangs from the cell's lower left corner; both points are compared in screen
    // coordinates.
    EXPECT_EQ(Cal->BoundsRect().TopLeft(), Grid->ClientToScreen({cell.Left, cell.Bottom}));
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2019, 1, 4));
    EXPECT_TRUE(Cal->Calendar->Focused());
    // The button is pressed while the calendar has the focus. The press must close the popup and
    // not open a new one straight away.
    PressButton();
    EXPECT_EQ(Cal->KindOfClose(), 27);
    ExpectBackInTheEditor(1, 1, "second press");
    EXPECT_EQ(editor->Text(), "2019年01月04日");
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
}

// Each case opens the popup on 4 January 2019 in its own way and closes it in another. Only a
// clicked day or Enter may change the text; for every other way out the expected text is the date
// it started with, even if the calendar's selection had moved.
TEST_F(Unit1DateColumnsTest, APickWritesTheDateAndNothingElseDoes) {
    struct Case {
        const char* What;
        int Col;
        std::function<void()> Open;
        std::function<void()> Close;
        const char* Text;
    };
    auto button = [&] { PressButton(); };
    // 1 January 2019 is a Tuesday in row 1, so the Sundays of column 0 are the 6th in row 2, the
    // 13th in row 3 and the 20th in row 4.
    const Case cases[] = {
        {"a click on the 20th", 1, button, [&] { Backend->Click(DayPoint(0, 4)); },
         "2019年01月20日"},
        {"Alt+Down, Right twice, Enter", 1, [&] { Backend->PressKey(VK_DOWN, {ssAlt}); },
         [&] {
             // One day to the right takes the 4th to the 5th, one week down takes it to the 12th,
             // and Enter picks that.
             Backend->PressKey(VK_RIGHT);
             Backend->PressKey(VK_DOWN);
             Backend->PressKey(VK_RETURN);
         },
         "2019年01月12日"},
        {"Ctrl+Enter, Escape", 2, [&] { Backend->PressKey(VK_RETURN, {ssCtrl}); },
         [&] {
             // Moves the calendar to the 5th, so that the unchanged text proves Escape discards
             // the move.
             Backend->PressKey(VK_RIGHT);
             Backend->PressKey(VK_ESCAPE);
         },
         "2019年01月04日"},
        {"Right, then Alt+F4 on the popup", 1, button,
         [&] {
             Backend->PressKey(VK_RIGHT);
             Backend->PressKey(VK_F4, {ssAlt});
         },
         "2019年01月04日"},
        {"a click elsewhere on the form", 2, button,
         [&] {
             Backend->Click(Form1->Panel1->ClientToScreen({270, 5}));
         },
         "2019年01月04日"},
        {"the window system closes it on a press outside the application", 2, button,
         [&] {
             // Where the pointer is when the popup is dismissed decides what happens. Here it is
             // outside the form, so the popup simply closes; the next case puts it on the editor's
             // button.
             Backend->SetCursorPos(Form1->ClientToScreen({Form1->ClientWidth() + 40, -40}));
             Backend->DismissPopup(Cal->Handle());
         },
         "2019年01月04日"},
        {"the window system closes it with the pointer on the editor's button", 1, button,
         [&] {
             TwzInplaceEdit* editor = Grid->InplaceEditor();
             const TRect r = editor->ButtonRect();
             Backend->SetCursorPos(
                 editor->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
             // The dismissal arrives before the button's own press. If the popup closed now, that
             // press would find it closed and open it again, so it stays visible until the press
             // comes.
             Backend->DismissPopup(Cal->Handle());
             Application->ProcessMessages();
             EXPECT_TRUE(Cal->Visible()) << "kept open for the button's own press";
             EXPECT_EQ(Cal->KindOfClose(), 27);
             PressButton(); // closes it, and does not open it again
         },
         "2019年01月04日"},
        {"another program takes the activation", 1, button,
         [&] {
             // Takes the focus away from all the application's windows, and gives it back to the
             // main form two lines on.
             Backend->SetNativeFocus(0);
             Application->ProcessMessages();
             Backend->SetNativeFocus(Form1->Handle());
         },
         "2019年01月04日"},
    };
    for (const Case& c : cases) {
        TwzInplaceEdit* editor = Edit(c.Col, 2, "2019年01月04日");
        // Taken before the popup opens, so that a beep at any point from opening to closing shows
        // in the comparison below.
        const int beeps = Backend->BeepCount();
        c.Open();
        ASSERT_TRUE(Cal->Visible()) << c.What;
        c.Close();
        Application->ProcessMessages();
        EXPECT_EQ(editor->Text(), c.Text) << c.What;
        // The cell has to agree with the editor at once, without Enter.
        EXPECT_EQ(Grid->Cells(c.Col, 2), c.Text) << c.What;
        ExpectBackInTheEditor(c.Col, 2, c.What);
        EXPECT_EQ(Backend->BeepCount(), beeps)
            << c.What << ": no key of the popup reached the editor";
        Backend->PressKey(VK_ESCAPE); // leave the editor
    }
}

// The keys a user tries first open the calendar in both columns, on a selected cell whose
// editor is closed as in the open editor.
TEST_F(Unit1DateColumnsTest, AltDownAltUpAndCtrlEnterOpenTheCalendarInBothColumns) {
    const struct {
        int Key;
        TShiftState Shift;
    } keys[] = {{VK_DOWN, {ssAlt}}, {VK_UP, {ssAlt}}, {VK_RETURN, {ssCtrl}}};
    // Two columns, editor closed or open, and three keys make twelve rounds.
    for (const int col : {1, 2})
        for (const bool editorOpen : {false, true})
            for (const auto& key : keys) {
                SCOPED_TRACE(testing::Message() << "column " << col << ", key " << key.Key
                                                << (editorOpen ? ", editor open" : ""));
                Edit(col, 2, "2019年01月04日");
                // The text is unchanged since the editor opened, so one Escape is enough to close
                // it.
                if (!editorOpen)
                    Backend->PressKey(VK_ESCAPE);
                Application->ProcessMessages();
                ASSERT_EQ(Grid->EditorMode(), editorOpen);
                Backend->PressKey(key.Key, key.Shift);
                Application->ProcessMessages();
                EXPECT_TRUE(Cal->Visible());
                EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2019, 1, 4));
                EXPECT_EQ(Grid->Row(), 2) << "the selection stays";
                // This Escape goes to the popup. It leaves the editor open and focused even where
                // it was closed before the key, so a second one is needed to end the round.
                Backend->PressKey(VK_ESCAPE);
                Application->ProcessMessages();
                ExpectBackInTheEditor(col, 2, "Escape");
                Backend->PressKey(VK_ESCAPE);
            }
}

TEST_F(Unit1DateColumnsTest, KeysGoOnIntoTheEditorWhenAnotherProgramClosedThePopup) {
    TwzInplaceEdit* editor = Edit(2, 2, "2021年03月15日");
    Backend->PressKey(VK_RETURN, {ssCtrl});
    ASSERT_TRUE(Cal->Visible());
    ASSERT_TRUE(Cal->Calendar->Focused());
    // The window system's order: the popup loses the native focus, the application the
    // activation, the popup closes while the application is inactive; later the main window
    // gets the native focus back.
    Backend->SetNativeFocus(0);
    Application->ProcessMessages();
    EXPECT_FALSE(Cal->Visible());
    Backend->SetNativeFocus(Form1->Handle());
    Application->ProcessMessages();
    ExpectBackInTheEditor(2, 2, "after the round trip");
    // From the end of the text the three presses clear 5, 1 and 3, stepping over 日 and 月. The 0 of
    // the month stays, so the 9 typed next makes it 09.
    for (int i = 0; i < 3; ++i)
        Backend->PressKey(VK_BACK);
    Backend->TypeText("9");
    Application->ProcessMessages();
    EXPECT_EQ(editor->Text(), "2021年09月  日");
}

TEST_F(Unit1DateColumnsTest, TextThatIsNoWholeDateOpensOnTodayAndStaysAsTyped) {
    // Nothing typed, a day left blank, and a day February does not have: none of them gives the
    // calendar a date to open on.
    for (const char* text : {"", "2019年01月  日", "2019年02月30日"}) {
        TwzInplaceEdit* editor = Edit(2, 3, text);
        // What the editor displays is the text to compare with, since for an empty cell the mask
        // shows its signs and blanks and not an empty string.
        const String shown = editor->Text();
        PressButton();
        ASSERT_TRUE(Cal->Visible()) << text;
        // The whole part of a date-time value is the day and the fraction the time, so cutting off
        // the fraction leaves today's date.
        EXPECT_EQ(Cal->Calendar->CalendarDate(), std::trunc(Now())) << text;
        Backend->PressKey(VK_ESCAPE);
        Application->ProcessMessages();
        EXPECT_EQ(editor->Text(), shown) << text << ": nothing lost";
        ExpectBackInTheEditor(2, 3, text);
    }
}

TEST_F(Unit1DateColumnsTest, ACellNearTheBottomOfTheWorkAreaOpensThePopupAboveIt) {
    const TRect area = Screen->WorkareaRect();
    // The form's lower edge now touches that of the work area, which leaves too little room for
    // the calendar under row 3.
    Form1->SetBounds(Form1->Left(), area.Bottom - Form1->Height(), Form1->Width(), Form1->Height());
    Edit(1, 3, "2019年01月04日");
    PressButton();
    ASSERT_TRUE(Cal->Visible());
    const TRect cell = Grid->CellRect(1, 3);
    const TPoint top = Grid->ClientToScreen({cell.Left, cell.Top});
    // The popup's lower edge meets the cell's upper edge, so its top lies one popup height above
    // the cell; the left edges stay in line.
    EXPECT_EQ(Cal->BoundsRect(), Bounds(top.X, top.Y - Cal->Height(), Cal->Width(), Cal->Height()));
}

TEST_F(Unit1DateColumnsTest, TheFixedColumnAndRowGetNoEditorNorPopup) {
    Backend->Click(CellPoint(0, 1));
    Backend->Click(CellPoint(1, 0));
    EXPECT_FALSE(Cal->Visible());
    // The editor is created only when first needed, so a null pointer shows that neither click
    // asked for one.
    EXPECT_EQ(Grid->InplaceEditor(), nullptr);
    // Without an editor the button handlers keep the calendar's date.
    Cal->Calendar->SetCalendarDate(EncodeDate(2019, 5, 5));
    // Calls the handler directly, as no editor exists whose button could be clicked. It has no
    // text to read a date from, so the 5 May set above must survive.
    Grid->OnEditButtonClick()(Grid, 2, 1, Grid->CellRect(2, 1));
    EXPECT_TRUE(Cal->Visible());
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2019, 5, 5));
    // The popup has to be closed first, or the check after the next call could not tell whether
    // that call opened it.
    Cal->Close();
    Grid->OnEditButtonClick()(Grid, 1, 1, Grid->CellRect(1, 1));
    EXPECT_FALSE(Cal->Visible()) << "column 1's button is a drop-down one";
}

// Twelve clipboard texts go into both columns, over an empty and a filled cell. An accepted one
// replaces the whole date in the editor and the cell; a refused one changes neither, beeps once
// and leaves its reason in the grid's message.
TEST_F(Unit1DateColumnsTest, APastedDateInAnyFormReplacesTheTextAndOtherTextIsRefused) {
    struct Case {
        const char* Clipboard;
        const char* Text; // what the editor holds after the paste; empty: refused
    };
    // Era years are turned into western ones: Heisei 31 is 1988 + 31 = 2019, and 元年 is year 1, so
    // Reiwa 1 is 2019 and Heisei 1 is 1989. Blanks and a line end around the date are ignored,
    // other words after it are not. 29 February 2019 is refused because 2019 is no leap year.
    const Case cases[] = {
        {"令和元年5月1日", "2019年05月01日"},
        {"2019/1/4", "2019年01月04日"},
        {"R1.5.1\r\n", "2019年05月01日"},
        {"２０１９／１／４", "2019年01月04日"},
        {"20190104", "2019年01月04日"},
        {" H31/4/30 ", "2019年04月30日"},
        {"平成元年1月8日", "1989年01月08日"},
        {"hello", ""},
        {"2019/2/29", ""},
        {"2019年1月", ""},
        {"2019", ""},
        {"2019/1/4 and more", ""},
    };
    for (int col : {1, 2})
        for (const char* before : {"", "2018年12月24日"})
            for (const Case& c : cases) {
                SCOPED_TRACE(String(c.Clipboard) + " into '" + before + "'");
                TwzInplaceEdit* editor = Edit(col, 1, before);
                const String shown = editor->Text();
                // Place 6 is between the two digits of the month, after four digits, 年 and one
                // more digit.
                editor->SetSelStart(6); // in the month: where the paste lands no longer counts
                Backend->SetClipboardText(c.Clipboard);
                const int beeps = Backend->BeepCount();
                Backend->PressKey('V', {ssCtrl});
                const bool refused = *c.Text == '\0';
                EXPECT_EQ(editor->Text(), refused ? shown : String(c.Text));
                // Compared with before and not with shown: the cell keeps its own text, which is
                // an empty string where the editor shows the bare mask.
                EXPECT_EQ(Grid->Cells(col, 1), refused ? String(before) : String(c.Text));
                EXPECT_EQ(Backend->BeepCount(), beeps + (refused ? 1 : 0));
                if (refused) {
                    EXPECT_EQ(editor->SelStart(), 6) << "the caret stays";
                    // Searching backwards from position 0 can match only there, so this tests how
                    // the message begins, whatever reason follows.
                    EXPECT_EQ(Grid->EditMessage().rfind("貼り付けられません。", 0), 0u)
                        << "and why, where the editor says it for a typed date: "
                        << Grid->EditMessage();
                } else {
                    EXPECT_EQ(Grid->EditMessage(), "");
                }
                // After an accepted paste the first Escape restores the old text and the second
                // closes the editor. After a refused one the first already closes it.
                Backend->PressKey(VK_ESCAPE);
                Backend->PressKey(VK_ESCAPE);
            }
}

TEST_F(Unit1DateColumnsTest, APastedDateGoesInByEveryWayOfPastingAndUndoTakesItBack) {
    TwzInplaceEdit* editor = Edit(2, 2, "2018年12月24日");
    // Numerals written in kanji are read as well: 五月一日 is 1 May.
    Backend->SetClipboardText("令和元年五月一日");
    editor->PasteFromClipboard(); // as the context menu's 貼り付け does
    EXPECT_EQ(editor->Text(), "2019年05月01日");
    // One undo takes back the whole paste, not just a digit of it.
    Backend->PressKey('Z', {ssCtrl});
    EXPECT_EQ(editor->Text(), "2018年12月24日");
    // Showa 64 is 1925 + 64 = 1989.
    Backend->SetClipboardText("S64.01.07");
    Backend->PressKey(VK_INSERT, {ssShift});
    EXPECT_EQ(editor->Text(), "1989年01月07日");

    // A middle click pastes the primary selection, through the same filter.
    const TPoint middle = editor->ClientToScreen({editor->Width() / 3, editor->Height() / 2});
    Backend->SetSelectionText("令和2年2月2日");
    // The clipboard still holds the Showa date, so the 2020 date can only have come from the
    // primary selection.
    Backend->Click(middle, mbMiddle);
    EXPECT_EQ(editor->Text(), "2020年02月02日");
    EXPECT_EQ(Grid->Cells(2, 2), "2020年02月02日");
    Backend->SetSelectionText("memo");
    const int beeps = Backend->BeepCount();
    Backend->Click(middle, mbMiddle);
    EXPECT_EQ(editor->Text(), "2020年02月02日");
    EXPECT_EQ(Backend->BeepCount(), beeps + 1);
    EXPECT_EQ(Grid->EditMessage().rfind("貼り付けられません。", 0), 0u);
}

} // namespace

// Each case types eight digits into an emptied cell and presses Enter. A date that exists closes
// the editor without a message; any other keeps it open with the reason and the advice to press
// Escape. The month is judged before the day, so 20191345, wrong in both, is told about its month
// only.
TEST_F(Unit1DateColumnsTest, ADateThatDoesNotExistIsRefusedAsAPartlyTypedOneIs) {
    struct Case {
        const char* Digits;
        const char* Why; // empty: the date exists
    };
    // The pairs sit on either side of a limit: 29 February in 2019 and in 2020, year 0 and year 1,
    // with 31 December 9999 as the last day accepted.
    const Case cases[] = {
        {"20191301", "月は1から12までです"},
        {"20190001", "月は1から12までです"},
        {"20190132", "日は1から31までです"},
        {"20190230", "2019年に2月30日はありません"},
        {"20190229", "2019年に2月29日はありません"},
        {"20200229", ""},
        {"00000101", "年は1から9999までです"},
        {"99991231", ""},
        {"00010101", ""},
        {"20191345", "月は1から12までです"},
        {"55555555", "月は1から12までです"},
    };
    for (const Case& c : cases) {
        const bool exists = *c.Why == '\0';
        TwzInplaceEdit* editor = Edit(1, 1, "");
        Backend->TypeText(c.Digits);
        Backend->PressKey(VK_RETURN);
        Application->ProcessMessages();
        EXPECT_EQ(editor->Visible(), !exists) << c.Digits;
        EXPECT_EQ(Grid->EditMessage(), exists ? "" : String(c.Why) + "。Esc キーで元に戻せます。")
            << c.Digits;
        // Only a refused entry is still in the editor here. An accepted one was closed by Enter
        // and needs no Escape.
        if (!exists) {
            Backend->PressKey(VK_ESCAPE);
            EXPECT_EQ(editor->Text(), "    年  月  日") << c.Digits << ": Escape brings it back";
            Backend->PressKey(VK_ESCAPE);
        }
        EXPECT_FALSE(editor->Visible()) << c.Digits;
    }
}

TEST_F(Unit1DateColumnsTest, AnImpossibleDateKeepsTheSelectionAgainstEveryWayOut) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [&] { Backend->PressKey(VK_RETURN); }},
        {"Down", [&] { Backend->PressKey(VK_DOWN); }},
        {"Page Down", [&] { Backend->PressKey(VK_NEXT); }},
        {"a click on another cell", [&] { Backend->Click(CellPoint(2, 3)); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        TwzInplaceEdit* editor = Edit(2, 1, "2019年03月13日");
        // The text has 11 characters of which 8 are digits, so 11 presses are enough to empty
        // every place and bring the caret back to the first.
        for (int i = 0; i < 11; ++i)
            Backend->PressKey(VK_BACK);
        Backend->TypeText("20191345");
        // Each way would normally move the selection or close the editor. The impossible date must
        // hold both where they are, with the typed digits untouched.
        leave();
        Application->ProcessMessages();
        EXPECT_TRUE(editor->Visible() && editor->Focused());
        EXPECT_EQ(Grid->Col(), 2);
        EXPECT_EQ(Grid->Row(), 1);
        EXPECT_EQ(editor->Text(), "2019年13月45日");
        EXPECT_EQ(Grid->EditMessage(), "月は1から12までです。Esc キーで元に戻せます。");
        Backend->PressKey(VK_ESCAPE);
        EXPECT_EQ(Grid->Cells(2, 1), "2019年03月13日") << "Escape brings back the old date";
        Backend->PressKey(VK_ESCAPE);
    }
}

TEST_F(Unit1DateColumnsTest, DigitsTypedOnAFilledCellStartANewDateAndEscapeBringsTheOldOneBack) {
    for (int col : {1, 2}) {
        SCOPED_TRACE(col);
        Grid->SetCells(col, 2, "2019年03月13日");
        Backend->Click(CellPoint(col, 2));
        Backend->PressKey(VK_ESCAPE); // selected, not being edited
        ASSERT_FALSE(Grid->EditorMode());
        // On a selected cell with its editor closed, a digit opens the editor on an empty mask
        // instead of adding to the old date. It goes into the first place of the year.
        Backend->TypeText("2");
        TwzInplaceEdit* editor = Grid->InplaceEditor();
        ASSERT_TRUE(editor && editor->Visible() && editor->Focused());
        EXPECT_EQ(editor->Text(), "2   年  月  日");
        Backend->TypeText("0200202");
        // The cell shows the new date before Enter is pressed, yet the old one is still
        // remembered, as the Escape that follows shows.
        EXPECT_EQ(Grid->Cells(col, 2), "2020年02月02日");
        Backend->PressKey(VK_ESCAPE);
        EXPECT_EQ(Grid->Cells(col, 2), "2019年03月13日");
        Backend->PressKey(VK_ESCAPE);
    }
    // F2, Enter and a click still open it with the caret after 日.
    const std::function<void()> opens[] = {
        [&] { Backend->PressKey(VK_F2); },
        [&] { Backend->PressKey(VK_RETURN); },
        [&] { Backend->Click(CellPoint(1, 2)); },
    };
    // Every round selects the cell and closes its editor first, so that it is the tried action
    // that opens it.
    for (const auto& open : opens) {
        Backend->Click(CellPoint(1, 2));
        Backend->PressKey(VK_ESCAPE);
        ASSERT_FALSE(Grid->EditorMode());
        open();
        TwzInplaceEdit* editor = Grid->InplaceEditor();
        ASSERT_TRUE(editor && editor->Visible());
        EXPECT_EQ(editor->SelStart(), 11);
        EXPECT_EQ(editor->SelLength(), 0);
    }
}

TEST_F(Unit1DateColumnsTest, APeriodThatEndsBeforeItStartsIsMarkedRedWithAHintAndKept) {
    // Red is the lowest byte here, so this is a red of 192 with no green or blue.
    const TColorRef marked = 0x0000C0;
    const TColorRef plain = ColorToRGB(clWindowText);
    // Row 1 ends before it starts, row 2 starts and ends on the same day, and row 3 has an end
    // without a day. Only the first may be marked.
    Grid->SetCells(1, 1, "9998年12月15日");
    Grid->SetCells(2, 1, "2019年03月20日");
    Grid->SetCells(1, 2, "2019年03月20日");
    Grid->SetCells(2, 2, "2019年03月20日"); // one day long: in order
    Grid->SetCells(1, 3, "2019年03月21日");
    Grid->SetCells(2, 3, "2019年03月  日"); // partly typed: nothing to compare
    // Collects one colour for each time the text is painted, in paint order, so that a date
    // standing in several cells can be checked cell by cell.
    auto colourOf = [&](const String& Text) {
        std::vector<TColorRef> colours;
        for (const TPaintOp& op : Backend->Paint(Form1->Handle()))
            if (op.Kind == poText && op.Text == Text)
                colours.push_back(op.Color);
        return colours;
    };
    EXPECT_EQ(colourOf("9998年12月15日"), std::vector<TColorRef>{marked});
    // The date stands in three cells: the end of row 1, which is marked, then the start and the
    // end of row 2, which are not.
    EXPECT_EQ(colourOf("2019年03月20日"), (std::vector<TColorRef>{marked, plain, plain}));
    EXPECT_EQ(colourOf("2019年03月21日"), std::vector<TColorRef>{plain});

    // The hint over either cell of the row, none over a row in order.
    auto hintAt = [&](int ACol, int ARow) {
        Backend->MouseMove(CellPoint(ACol, ARow));
        // The hint waits for the pointer to rest, so the backend's clock is moved on by that pause
        // instead of the test really waiting.
        Backend->AdvanceTime(HintPause);
        Application->ProcessMessages();
        const TMessageHint* hint = Application->Hints().Window();
        return hint && hint->Visible() ? hint->Caption() : String();
    };
    EXPECT_EQ(hintAt(1, 1), "終了年月日が開始年月日より前です");
    EXPECT_EQ(hintAt(2, 1), "終了年月日が開始年月日より前です");
    EXPECT_EQ(hintAt(2, 2), "");

    // Typing the end date later than the start takes the mark away, from both cells.
    Backend->Click(CellPoint(1, 1));
    if (Grid->EditorMode())
        Backend->PressKey(VK_ESCAPE);
    // Replaces the start of 9998 by 1 January 2019, which lies before the end on 20 March, so the
    // period is in order again.
    Backend->TypeText("20190101");
    Backend->PressKey(VK_RETURN);
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月01日") << "nothing is refused";
    EXPECT_EQ(colourOf("2019年03月20日"), (std::vector<TColorRef>{plain, plain, plain}));
}

// What a refusal said and what a hint shows, F1 says again from the keyboard, until the next key.
TEST_F(Unit1DateColumnsTest, FOneSaysWhyTheCellIsMarkedOrItsDateRefused) {
    // Row 1 is reversed and row 2 has no end yet; the cases that type use that empty cell or type
    // nothing.
    Grid->SetDates({{"2019年03月21日", "2019年03月20日"}, {"2019年03月21日", ""}});
    const struct {
        const char* Name;
        int Col, Row;
        const char* Typed; // nullptr: the editor stays closed
        const char* Said;
    } cases[] = {
        {"a reversed period, editor closed", 2, 1, nullptr, "終了年月日が開始年月日より前です"},
        {"a reversed period, editor open", 1, 1, "", "終了年月日が開始年月日より前です"},
        {"a date that does not exist", 2, 2, "20190229",
         "2019年に2月29日はありません。Esc キーで元に戻せます。"},
        {"a half-typed date", 2, 2, "201903", "入力が不完全です。Esc キーで元に戻せます。"},
        {"a plain cell", 1, 2, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Backend->Click(CellPoint(c.Col, c.Row));
        Backend->PressKey(VK_ESCAPE);
        if (c.Typed) {
            // An empty Typed opens the editor without changing the date, while nullptr skips this
            // block and leaves it closed.
            Backend->PressKey(VK_F2);
            Backend->TypeText(c.Typed);
            Backend->PressKey(VK_LEFT);
        }
        Application->ProcessMessages();
        // Typing alone says nothing, not even for a complete date that does not exist, so what is
        // read after F1 comes from F1.
        EXPECT_EQ(Grid->EditMessage(), "");
        Backend->PressKey(VK_F1);
        EXPECT_EQ(Grid->EditMessage(), c.Said);
        // Shift on its own changes no text and moves nothing, yet it counts as the next key.
        Backend->PressKey(VK_SHIFT);
        EXPECT_EQ(Grid->EditMessage(), "") << "the next key takes it away";
        // Restores the cell and closes the editor. The half-typed case depends on this, as it
        // types into the same cell as the case before it and needs it empty.
        Backend->PressKey(VK_ESCAPE);
        Backend->PressKey(VK_ESCAPE);
    }
}
