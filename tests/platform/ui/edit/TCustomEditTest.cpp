// The edit control on the headless backend: notifications to the parent, keys, the mouse, the
// clipboard, the formatting rectangle and painting.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/edit/TCustomEdit.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/edit/TMaskEdit.h"
#include "platform/ui/window/CommandMessage.h"
#include "platform/ui/window/EditMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

#include <random>

namespace {

// A parent that writes down the edit notifications it receives.
class TNotifyLog : public TWinControl {
public:
    explicit TNotifyLog(TComponent* AOwner) : TWinControl(AOwner) {}
    std::vector<std::string> Codes;
    // Filled together with Codes: the sender at an index belongs to the code at that index.
    std::vector<HWND> Senders;
    void Dispatch(TMessage& Message) override {
        static constexpr TMessageHandler<TNotifyLog> handlers[] = {
            {WM_COMMAND, &TNotifyLog::WMCommand},
        };
        if (!DispatchByTable(*this, handlers, Message))
            TWinControl::Dispatch(Message);
    }
    // The notification ends here and is not passed to the base class. A code without a name is
    // logged as "other", so an unexpected notification makes a comparison fail instead of going
    // unseen.
    void WMCommand(TMessage& Message) {
        const TWMCommand command(Message);
        const auto code = command.NotifyCode();
        Codes.push_back(code == EN_SETFOCUS    ? "EN_SETFOCUS"
                        : code == EN_KILLFOCUS ? "EN_KILLFOCUS"
                        : code == EN_CHANGE    ? "EN_CHANGE"
                                               : "other");
        Senders.push_back(command.Ctl());
    }
};

class EditTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        // The edit under test sits in Host while Other sits directly on the form, so Host's log
        // stays free of what Other sends.
        Host = new TNotifyLog(Form);
        Host->SetParent(Form);
        Host->SetBounds(0, 0, 400, 200);
        Edit = new TMaskEdit(Form);
        Edit->SetParent(Host);
        Edit->SetBounds(10, 10, 200, 21);
        Other = new TEdit(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 220, 100, 21);
        Form->Show();
        Pump();
        Edit->SetFocus();
        // Cleared last, because giving the edit the focus has already been notified; each test
        // starts with an empty log.
        Host->Codes.clear();
        Host->Senders.clear();
    }
    // Screen point of a client point of the edit.
    TPoint At(int X, int Y) const { return Edit->ClientToScreen({X, Y}); }

    TForm* Form = nullptr;
    TNotifyLog* Host = nullptr;
    TMaskEdit* Edit = nullptr;
    TEdit* Other = nullptr;
};

TEST_F(EditTest, TellsItsParentOfFocusAndChangesWithItsHandle) {
    Backend->TypeText("ab");
    Other->SetFocus();
    Edit->SetFocus();
    Edit->SetText("xyz");
    // Typing "ab" sends one EN_CHANGE per character, while SetText sends one for the whole text.
    EXPECT_EQ(Host->Codes, (std::vector<std::string>{"EN_CHANGE", "EN_CHANGE", "EN_KILLFOCUS",
                                                     "EN_SETFOCUS", "EN_CHANGE"}));
    for (HWND sender : Host->Senders)
        EXPECT_EQ(sender, Edit->Handle());
    EXPECT_EQ(Edit->Text(), "xyz");
}

TEST_F(EditTest, KeysEditAndTheClipboardGoesThroughTheBackend) {
    Backend->TypeText("hello world");
    EXPECT_EQ(Edit->Text(), "hello world");
    EXPECT_EQ(Edit->SelStart(), 11);
    // From the end at 11 back to the start of the word at 6, which selects "world".
    Backend->PressKey(VK_LEFT, {ssCtrl, ssShift});
    EXPECT_EQ(Edit->SelText(), "world");
    Backend->PressKey('C', {ssCtrl});
    EXPECT_EQ(Backend->ClipboardText(), "world");
    Backend->PressKey(VK_HOME);
    // Home has dropped the selection and put the caret at 0, so Shift+Insert pastes in front of
    // the text and replaces nothing.
    Backend->PressKey(VK_INSERT, {ssShift});
    EXPECT_EQ(Edit->Text(), "worldhello world");
    Backend->PressKey('A', {ssCtrl});
    Backend->PressKey(VK_DELETE, {ssShift});
    EXPECT_EQ(Edit->Text(), "");
    EXPECT_EQ(Backend->ClipboardText(), "worldhello world");
    Backend->TypeText("年月");
    EXPECT_EQ(Edit->Text(), "年月") << "characters without a key code";
    Backend->PressKey(VK_BACK);
    EXPECT_EQ(Edit->Text(), "年") << "Backspace removes one code point, not a byte";
    EXPECT_TRUE(Edit->Modified());
}

TEST_F(EditTest, UndoThroughKeysAndMessagesTellsTheParent) {
    Edit->SetText("abc");
    // Text set by the program leaves nothing to undo; only the typing below does.
    EXPECT_EQ(SendMessage(Edit->Handle(), EM_CANUNDO, 0, 0), 0);
    Edit->SetSelStart(3);
    Backend->TypeText("de");
    EXPECT_EQ(SendMessage(Edit->Handle(), EM_CANUNDO, 0, 0), 1);
    Host->Codes.clear();
    const int beeps = Backend->BeepCount();
    // Both typed characters go in one step, and with one notification.
    Backend->PressKey('Z', {ssCtrl});
    EXPECT_EQ(Edit->Text(), "abc");
    EXPECT_EQ(Host->Codes, (std::vector<std::string>{"EN_CHANGE"}));
    // A second undo takes back the first: there is one level, which swaps between "abc" and
    // "abcde".
    EXPECT_EQ(SendMessage(Edit->Handle(), EM_UNDO, 0, 0), 1);
    EXPECT_EQ(Edit->Text(), "abcde");
    SendMessage(Edit->Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(Edit->CanUndo());
    Backend->PressKey('Z', {ssCtrl});
    EXPECT_EQ(Edit->Text(), "abcde");
    EXPECT_EQ(Backend->BeepCount(), beeps) << "nothing to undo is no error";
}

// The control's text, which a program reads, is the edit's after every kind of edit, in text of
// one to four bytes a character: typed, erased either way, over a selection, undone, set by the
// program, and through a mask and out of it again.
TEST_F(EditTest, TheTextIsTheEditTextAfterEveryEdit) {
    // The seed is fixed, so a failing step comes again when the same build is run again.
    std::mt19937 random(26);
    const auto below = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    // One, two, three and four bytes in UTF-8, so an offset counted in bytes instead of characters
    // shows up.
    const char* const typed[] = {"a", "é", "年", "\xF0\x9F\x93\x85"};
    const int keys[] = {VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_HOME, VK_END};
    for (int step = 0; step < 500; ++step) {
        // Five of the eight values type a character, and one each goes to a moving or erasing key,
        // undo and a change by the program. That last one acts rarely, a new text coming in about
        // one of 160 steps, so long runs of edits lie in between.
        switch (below(8)) {
        case 0:
            Backend->KeyDown(keys[below(6)], below(2) ? TShiftState{ssShift} : TShiftState{});
            break;
        case 1:
            Backend->KeyDown('Z', {ssCtrl});
            break;
        case 2:
            if (below(20) == 0)
                Edit->SetText(below(2) ? "2019年03月13日" : "");
            if (below(40) == 0)
                Edit->SetEditMask(Edit->EditMask().empty() ? "!0000/00/00;1;_" : "");
            break;
        default:
            Backend->TypeText(typed[below(4)]);
        }
        // With a mask the text is the mask's value, the edit text its shape.
        if (Edit->EditMask().empty()) {
            // The assertion ends the test at the first difference, whose step number says how far
            // to follow the sequence.
            ASSERT_EQ(Edit->Text(), Edit->EditText()) << "step " << step;
        }
    }
}

TEST_F(EditTest, RefusedInputBeepsAndChangesNothing) {
    // The doubled backslash is one in the mask and makes the character after it a literal. The 1
    // keeps the literals in Text and the last field makes the blank a space, hence the four, two
    // and two spaces below.
    Edit->SetEditMask("!0000年00月00\\日;1; ");
    EXPECT_EQ(Edit->Text(), "    年  月  日");
    const int beeps = Backend->BeepCount();
    Backend->TypeText("2019x");
    EXPECT_EQ(Edit->Text(), "2019年  月  日");
    EXPECT_EQ(Backend->BeepCount(), beeps + 1);
    // Four digits were taken, but the caret has also passed the literal after them, and offsets
    // count characters, not bytes. The refused "x" did not move it.
    EXPECT_EQ(Edit->SelStart(), 5);
    EXPECT_FALSE(Edit->IsComplete());
    Edit->SetReadOnly(true);
    Backend->TypeText("1");
    EXPECT_EQ(Edit->Text(), "2019年  月  日");
    EXPECT_EQ(Backend->BeepCount(), beeps + 2);
}

TEST_F(EditTest, MouseSetsTheCaretAndSelects) {
    Edit->SetText("one two three");
    // Headless text cells are 6 pixels per ASCII character from the left of the format
    // rectangle.
    const TRect r = Edit->FormatRect();
    Backend->Click(At(r.Left + 6 * 4 + 1, 5));
    EXPECT_EQ(Edit->SelStart(), 4);
    EXPECT_EQ(Edit->SelLength(), 0);
    Backend->MouseDown(At(r.Left + 6 * 4, 5));
    // The drag runs from the edge before character 4 to the edge before character 7, so it takes
    // characters 4 to 6.
    Backend->MouseMove(At(r.Left + 6 * 7, 5), {ssLeft});
    Backend->MouseUp(At(r.Left + 6 * 7, 5));
    EXPECT_EQ(Edit->SelText(), "two");
    // A click with Shift keeps the anchor at 4 from the drag and moves only the other end, to 10.
    Backend->Click(At(r.Left + 6 * 10, 5), mbLeft, {ssShift});
    EXPECT_EQ(Edit->SelText(), "two th");
    // The point is inside the "h", character 9; the double click takes the whole word from 8 to
    // 13.
    Backend->DoubleClick(At(r.Left + 6 * 9 + 2, 5));
    EXPECT_EQ(Edit->SelText(), "three");
}

TEST_F(EditTest, AutoSelectOnEntryButNotForMultiLineEdits) {
    Edit->SetText("abc");
    // Selecting happens on entry and the edit already has the focus from SetUp, so the focus has
    // to leave and come back.
    Other->SetFocus();
    Edit->SetFocus();
    EXPECT_EQ(Edit->SelLength(), 3);
    Edit->SetAutoSelect(false);
    // Without AutoSelect the caret set before the edit was left is found again on return.
    Edit->SetSelStart(1);
    Other->SetFocus();
    Edit->SetFocus();
    EXPECT_EQ(Edit->SelStart(), 1);
    EXPECT_EQ(Edit->SelLength(), 0);
}

TEST_F(EditTest, FormattingRectangleIsSetReadAndResetBySize) {
    TRect r;
    SendMessage(Edit->Handle(), EM_GETRECT, 0, TEMRect::Param(&r));
    EXPECT_EQ(r, Edit->FormatRect());
    const TRect set = Rect(4, 2, 150, 15);
    SendMessage(Edit->Handle(), EM_SETRECTNP, 0, TEMRect::Param(&set));
    SendMessage(Edit->Handle(), EM_GETRECT, 0, TEMRect::Param(&r));
    EXPECT_EQ(r, set);
    Edit->SetBounds(10, 10, 200, 21);
    EXPECT_EQ(Edit->FormatRect(), set) << "the same size keeps it";
    // A width of 180 instead of 200 is a real change of size, which gives up the rectangle set by
    // the message.
    Edit->SetBounds(10, 10, 180, 21);
    EXPECT_NE(Edit->FormatRect(), set);
}

TEST_F(EditTest, PaintsTheBrushBehindTheTextAtTheFormattingRectangle) {
    // Without a border the client area is the whole control, so the background is expected as one
    // fill of the full 200 by 21.
    Edit->SetBorderStyle(bsNone);
    Edit->SetText("Hi");
    Edit->Brush()->SetColor(RGB(218, 253, 208));
    EXPECT_EQ(Edit->Color(), clWindow) << "the brush is apart from Color";
    const TRect set = Rect(4, 2, 150, 15);
    SendMessage(Edit->Handle(), EM_SETRECTNP, 0, TEMRect::Param(&set));
    const auto& ops = Backend->Paint(Form->Handle());
    const TPoint origin = Edit->ClientToScreen({0, 0});
    const TPoint formOrigin = Form->ClientToScreen({0, 0});
    // Operations are in the form's coordinates, so the edit's own offset has to be added to what
    // is expected in its client area.
    const int dx = origin.X - formOrigin.X;
    const int dy = origin.Y - formOrigin.Y;
    bool background = false;
    bool text = false;
    for (const TPaintOp& op : ops) {
        if (op.Kind == poFillRect && op.Color == static_cast<TColorRef>(RGB(218, 253, 208)) &&
            op.Rect == Bounds(dx, dy, 200, 21))
            background = true;
        if (op.Kind == poText && op.Text == "Hi") {
            text = true;
            EXPECT_EQ(op.Rect.Left, dx + 4);
            EXPECT_EQ(op.Rect.Top, dy + 2);
        }
    }
    EXPECT_TRUE(background);
    EXPECT_TRUE(text);
    // Alignment places the text inside the rectangle (headless: 6 pixels per character).
    const std::pair<TAlignment, int> alignments[] = {
        {taRightJustify, 150 - 12}, {taCenter, 4 + (146 - 12) / 2}, {taLeftJustify, 4}};
    for (const auto& [alignment, left] : alignments) {
        Edit->SetAlignment(alignment);
        // Stays -1 if no text is painted, which matches none of the expected positions.
        int drawnAt = -1;
        for (const TPaintOp& op : Backend->Paint(Form->Handle()))
            if (op.Kind == poText && op.Text == "Hi")
                drawnAt = op.Rect.Left - dx;
        EXPECT_EQ(drawnAt, left) << alignment;
    }
}

TEST_F(EditTest, ImeModeIsAppliedOnFocus) {
    Edit->SetImeMode(imClose);
    // The mode was set while the edit already had the focus. Leaving and entering again makes it
    // take effect.
    Other->SetFocus();
    Edit->SetFocus();
    EXPECT_EQ(GetImeModeOf(Edit->Handle()), imClose);
    EXPECT_EQ(GetImeModeOf(Other->Handle()), imDontCare);
}

TEST_F(EditTest, TheCaretBlinksAtTheSystemRateOnlyWhileTheWindowIsActive) {
    Backend->SetCaretBlinkTime(400);
    // Entering the edit anew starts the caret with the rate just set; until then it had the focus
    // under the fixture's 530.
    Other->SetFocus();
    Edit->SetFocus();
    TRect text = Edit->FormatRect();
    const TPoint origin = Edit->SurfaceClientOrigin();
    OffsetRect(text, origin.X, origin.Y);
    // The caret is recognised by its shape: a fill one pixel wide that starts inside the text
    // rectangle, which was moved to surface coordinates above to match the operations.
    auto caretShown = [&] {
        for (const TPaintOp& op : Backend->Paint(Form->Handle()))
            if (op.Kind == poFillRect && op.Rect.Width() == 1 && PtInRect(text, op.Rect.TopLeft()))
                return true;
        return false;
    };
    EXPECT_TRUE(caretShown());
    // One millisecond short of the period the caret is still there; the next one completes 400 and
    // hides it.
    Backend->AdvanceTime(399);
    EXPECT_TRUE(caretShown());
    Backend->AdvanceTime(1);
    EXPECT_FALSE(caretShown());
    Backend->AdvanceTime(400);
    EXPECT_TRUE(caretShown());
    Backend->AdvanceTime(400);
    // An assertion, because the key press below proves nothing unless the caret is hidden before
    // it.
    ASSERT_FALSE(caretShown());
    // A key shows it at once and starts the blink over.
    Backend->PressKey(VK_END);
    EXPECT_TRUE(caretShown());
    Backend->AdvanceTime(399);
    EXPECT_TRUE(caretShown());

    // Another application takes the activation: no caret, and nothing repaints for it.
    Backend->SetNativeFocus(0);
    EXPECT_FALSE(caretShown());
    // Five blink periods pass, and none of them may mark a part of the window for repainting.
    Backend->AdvanceTime(2000);
    EXPECT_TRUE(IsRectEmpty(Backend->Window(Form->Handle())->Dirty));
    // Back in the window, it blinks again.
    Backend->SetNativeFocus(Form->Handle());
    Pump();
    ASSERT_TRUE(Edit->Focused());
    EXPECT_TRUE(caretShown());
    Backend->AdvanceTime(400);
    EXPECT_FALSE(caretShown());
}

// The enabled commands of the context menu, in the menu's order, as letters (U T C P D A).
std::string enabledCommands(const TEditContextMenu& Menu) {
    const std::pair<TEditCommand, char> commands[] = {
        {TEditCommand::Undo, 'U'},  {TEditCommand::Cut, 'T'},    {TEditCommand::Copy, 'C'},
        {TEditCommand::Paste, 'P'}, {TEditCommand::Delete, 'D'}, {TEditCommand::SelectAll, 'A'}};
    std::string letters;
    for (const auto& [command, letter] : commands)
        if (Menu.CommandEnabled(command))
            letters += letter;
    return letters;
}

TEST_F(EditTest, ContextMenuEnablesOnlyWhatApplies) {
    struct Case {
        const char* Text;
        bool Type; // the text is typed (so there is an undo), else set by the program
        int SelStart;
        int SelLength;
        const char* Clipboard;
        bool ReadOnly;
        const char* Enabled;
    };
    // Undo needs typed text, Paste a filled clipboard, and Cut, Copy and Delete a selection.
    // Select All is missing when there is no text or all of it is selected already, as in the
    // third row. The last row has a selection and a clipboard, but read-only leaves just Copy and
    // Select All.
    const Case cases[] = {
        {"", false, 0, 0, "", false, ""},       {"", false, 0, 0, "x", false, "P"},
        {"abc", false, 0, 3, "", false, "TCD"}, {"abc", false, 1, 1, "x", false, "TCPDA"},
        {"abc", true, 3, 0, "", false, "UA"},   {"abc", false, 1, 1, "x", true, "CA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text + std::string(" ") + c.Enabled);
        // Read-only is lifted first and set again only after the text is in, since it would refuse
        // the typing. ClearUndo drops what the row before left to undo.
        Edit->SetReadOnly(false);
        Edit->SetText("");
        Edit->ClearUndo();
        if (c.Type)
            Backend->TypeText(c.Text);
        else
            Edit->SetText(c.Text);
        Edit->SetSelStart(c.SelStart);
        Edit->SetSelLength(c.SelLength);
        Edit->SetReadOnly(c.ReadOnly);
        Backend->SetClipboardText(c.Clipboard);
        Edit->PopupContextMenu(At(5, 5));
        EXPECT_EQ(enabledCommands(*Edit->ContextMenu()), c.Enabled);
        // Closed again so that the next row opens the menu in its own state.
        Backend->PressKey(VK_ESCAPE);
        EXPECT_FALSE(Edit->ContextMenu()->IsOpen());
    }
}

TEST_F(EditTest, RightClickOpensTheMenuWhichTheKeyboardDrives) {
    Edit->SetText("hello");
    Edit->SetSelStart(0);
    Edit->SetSelLength(5);
    Backend->SetClipboardText("");
    Backend->Click(At(20, 8), mbRight);
    // The edit keeps using one menu object: this pointer is checked again after each later opening
    // in the test.
    TEditContextMenu* menu = Edit->ContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->BoundsRect().TopLeft(), At(20, 8)) << "it opens at the pointer";
    EXPECT_TRUE(Edit->Focused()) << "the edit keeps the focus";
    EXPECT_EQ(Backend->TopWindowAt(At(25, 12)), menu->Handle());

    // Down goes over the greyed commands: Undo greyed, then Cut, Copy, (Paste greyed), Delete.
    Backend->PressKey(VK_DOWN);
    EXPECT_EQ(menu->ItemIndex(), 1);
    Backend->PressKey(VK_DOWN);
    Backend->PressKey(VK_DOWN);
    EXPECT_EQ(menu->ItemIndex(), 4);
    // Up also skips the greyed Paste at 3, going from 4 to 2, so Return runs Copy.
    Backend->PressKey(VK_UP);
    EXPECT_EQ(menu->ItemIndex(), 2);
    Backend->PressKey(VK_RETURN);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Backend->ClipboardText(), "hello");
    EXPECT_EQ(Edit->Text(), "hello") << "the key goes no further than the menu";

    // A command's letter runs it; the menu's Delete can be undone as the key's can.
    Backend->PressKey(VK_F10, {ssShift});
    ASSERT_TRUE(menu->IsOpen());
    Backend->PressKey('D');
    EXPECT_EQ(Edit->Text(), "");
    Backend->Click(At(20, 8), mbRight);
    Backend->PressKey('U');
    EXPECT_EQ(Edit->Text(), "hello");
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(EditTest, ContextMenuRunsOnReleaseAndClosesOnAPressElsewhere) {
    Edit->SetText("ab");
    // The caret goes to the end so that the paste appends "cd".
    Edit->SetSelStart(2);
    Backend->SetClipboardText("cd");
    Backend->Click(At(20, 8), mbRight);
    TEditContextMenu* menu = Edit->ContextMenu();
    ASSERT_TRUE(menu && menu->IsOpen());
    // A point a little inside the item's top left corner, converted because the backend takes
    // screen positions.
    const auto itemAt = [&](int Index) {
        const TRect r = menu->ItemRect(Index);
        return menu->ClientToScreen({r.Left + 5, r.Top + 2});
    };
    // A release on a greyed command (Cut) leaves the menu open.
    Backend->MouseMove(itemAt(1));
    // A greyed command is not highlighted under the pointer either.
    EXPECT_EQ(menu->ItemIndex(), -1);
    Backend->Click(itemAt(1));
    EXPECT_TRUE(menu->IsOpen());
    Backend->MouseMove(itemAt(3));
    EXPECT_EQ(menu->ItemIndex(), 3);
    Backend->Click(itemAt(3));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Edit->Text(), "abcd");

    // A press elsewhere closes it and does nothing else.
    Backend->Click(At(20, 8), mbRight);
    ASSERT_TRUE(menu->IsOpen());
    Backend->Click(Other->ClientToScreen({5, 5}));
    EXPECT_FALSE(menu->IsOpen());
    // The press landed on the other edit, yet the focus did not move there: the open menu used the
    // press up.
    EXPECT_TRUE(Edit->Focused());
    EXPECT_EQ(Edit->Text(), "abcd");
}

TEST_F(EditTest, ContextMenuStaysInsideTheWorkArea) {
    Edit->PopupContextMenu({1915, 1035});
    const TRect menu = Edit->ContextMenu()->BoundsRect();
    // The work area ends at 1920 by 1040, only 5 pixels on from this point. The menu opens to the
    // left and upwards with its corner at the point; it is not just pushed back to the edge.
    EXPECT_EQ(menu.Right, 1915);
    EXPECT_EQ(menu.Bottom, 1035);
}

// Pixels the edit's font gives Text.
int widthOf(TCustomEdit* Edit, const String& Text) {
    TCanvas canvas;
    canvas.SetFont(Edit->Font());
    return canvas.TextWidth(Text);
}

TEST_F(EditTest, ACompositionShowsUnderlinedAtTheCaretAndTheCommitIsTyped) {
    Edit->SetBorderStyle(bsNone);
    Edit->SetFocus(); // the new window of the new border
    Edit->SetText("ab");
    Edit->SetSelStart(1);
    Edit->SetSelLength(1); // "b": the composition shows in its place
    std::vector<Char> typed;
    struct TKeys : TObject {
        std::vector<Char>* Typed;
        void KeyPress(TObject*, Char& Key) { Typed->push_back(Key); }
    } keys;
    keys.Typed = &typed;
    Edit->OnKeyPress = TKeyPressEvent(&keys, &TKeys::KeyPress);
    // Focus and text changes of the setup were logged too; from here on the log shows the
    // composition alone.
    Host->Codes.clear();

    // The cursor stands after the first of the two composed characters, which is why the caret is
    // expected behind "aに" and not at the end.
    ASSERT_TRUE(Backend->Compose("にほ", 1));
    EXPECT_EQ(Edit->Text(), "ab") << "a composition is no part of the text";
    EXPECT_EQ(Edit->Composition(), "にほ");
    EXPECT_TRUE(Host->Codes.empty());
    const TPoint origin = Edit->ClientToScreen({0, 0});
    const TPoint surface = Form->ClientToScreen({0, 0});
    const int dx = origin.X - surface.X;
    const int dy = origin.Y - surface.Y;
    const int x = Edit->FormatRect().Left;
    const TImeQuery query = Backend->ImeQuery();
    EXPECT_TRUE(query.Accepts);
    EXPECT_EQ(query.Surrounding, "ab");
    EXPECT_EQ(query.CaretRect.Left, dx + x + widthOf(Edit, "aに"))
        << "the candidate window goes to the composition's cursor, in surface coordinates";
    EXPECT_EQ(query.CaretRect.Top, dy + Edit->FormatRect().Top);
    bool shown = false;
    bool underlined = false;
    for (const TPaintOp& op : Backend->Paint(Form->Handle())) {
        shown = shown || (op.Kind == poText && op.Text == "aにほ");
        // The underline is a fill one pixel high that covers the composition and leaves out the
        // "a" before it. The selected "b" is neither drawn nor underlined meanwhile.
        underlined = underlined || (op.Kind == poFillRect && op.Rect.Height() == 1 &&
                                    op.Rect.Left == dx + x + widthOf(Edit, "a") &&
                                    op.Rect.Right == dx + x + widthOf(Edit, "aにほ"));
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(underlined);

    // The committed text need not be the composed one. It replaces the selected "b", and its two
    // characters arrive as two key presses with two changes, leaving the caret at 1 + 2 = 3.
    ASSERT_TRUE(Backend->CommitComposition("日本"));
    EXPECT_EQ(Edit->Text(), "a日本");
    EXPECT_EQ(Edit->SelStart(), 3);
    EXPECT_EQ(Edit->Composition(), "");
    EXPECT_EQ(typed, (std::vector<Char>{U'日', U'本'})) << "the commit arrives as typed";
    EXPECT_EQ(Host->Codes, (std::vector<std::string>{"EN_CHANGE", "EN_CHANGE"}));
}

TEST_F(EditTest, ACommitGoesThroughTheMask) {
    Edit->SetEditMask("!0000年00月00\\日;1; ");
    Edit->SelectAll();
    ASSERT_TRUE(Backend->Compose("２０１９０１０４"));
    EXPECT_EQ(Edit->Text(), "    年  月  日");
    ASSERT_TRUE(Backend->CommitComposition("２０１９０１０４"));
    // The full-width digits come out as ASCII ones, and the mask's literals are stepped over as
    // with typed digits.
    EXPECT_EQ(Edit->Text(), "2019年01月04日");
    Edit->SelectAll();
    const int beeps = Backend->BeepCount();
    ASSERT_TRUE(Backend->CommitComposition("日本"));
    EXPECT_EQ(Edit->Text(), "2019年01月04日") << "what the mask refuses stays out";
    // One beep for each of the two refused characters. Although everything was selected, the
    // refusal deleted nothing.
    EXPECT_EQ(Backend->BeepCount(), beeps + 2);
}

// Whatever ends the editing, the composition is committed whole or dropped whole.
TEST_F(EditTest, TheLossOfFocusAndAClickCommitADestroyedEditDrops) {
    ASSERT_TRUE(Backend->Compose("にほん"));
    Other->SetFocus();
    EXPECT_EQ(Edit->Text(), "にほん");
    EXPECT_EQ(Host->Codes,
              (std::vector<std::string>{"EN_CHANGE", "EN_CHANGE", "EN_CHANGE", "EN_KILLFOCUS"}))
        << "committed before the parent hears of the loss";
    EXPECT_EQ(Backend->ImePreedit(), "") << "the input method forgot its copy";

    Edit->SetFocus();
    // Entering the edit selected its text, which the composition would replace. Setting the caret
    // drops that selection and puts it at the start.
    Edit->SetSelStart(0);
    ASSERT_TRUE(Backend->Compose("か"));
    // This point is to the right of the text. With the commit done first the text has four
    // characters, and the click puts the caret behind the last one.
    Backend->Click(At(150, 5));
    EXPECT_EQ(Edit->Text(), "かにほん");
    EXPECT_EQ(Edit->SelStart(), 4) << "the click placed the caret after the commit";

    ASSERT_TRUE(Backend->Compose("ご"));
    const int cancels = Backend->ImeCancelCount();
    delete Edit;
    // Destroying the edit cancels the composition exactly once, so the input method keeps no text
    // for a window that is gone.
    EXPECT_EQ(Backend->ImeCancelCount(), cancels + 1);
    EXPECT_EQ(Backend->ImePreedit(), "");
    Edit = nullptr;
}

TEST_F(EditTest, ImeModesAndTheToggleKeyDecideWhetherTheInputMethodComposes) {
    Other->SetImeMode(imDisable);
    Edit->SetImeMode(imClose);
    Other->SetFocus();
    EXPECT_FALSE(Backend->ImeQuery().Accepts);
    EXPECT_FALSE(Backend->Compose("に"));
    Backend->PressKey(VK_KANJI);
    // The fixture opened the input method. The key did not close it, as this window has its mode
    // disabled.
    EXPECT_TRUE(InputContext().Open()) << "the toggle key of a disabled window";
    EXPECT_FALSE(Backend->Compose("に")) << "a disabled window stays without";

    Edit->SetFocus();
    EXPECT_FALSE(InputContext().Open()) << "imClose starts closed";
    EXPECT_FALSE(Backend->Compose("に"));
    Backend->TypeText("n");
    EXPECT_EQ(Edit->Text(), "n") << "keys come as typed";
    Backend->PressKey(VK_KANJI);
    EXPECT_TRUE(Backend->Compose("に"));
    Backend->PressKey(0xC0, {ssAlt}); // Alt+`: closing commits
    EXPECT_FALSE(InputContext().Open());
    // The composed character was kept and stands behind the typed "n".
    EXPECT_EQ(Edit->Text(), "nに");
    EXPECT_EQ(Edit->Composition(), "");

    Edit->SetImeMode(imHira);
    // The new mode was set while the edit had the focus; the way out and back in applies it.
    Other->SetFocus();
    Edit->SetFocus();
    EXPECT_TRUE(InputContext().Open()) << "an open mode opens it";
    Edit->SetReadOnly(true);
    EXPECT_FALSE(Backend->Compose("に")) << "a read-only edit takes nothing";
}

TEST_F(EditTest, TheInputMethodHearsOfTheFocusedEditsCaretOnly) {
    int changes = Backend->ImeChangeCount();
    Backend->TypeText("a");
    // Compared by more or less, as the number of reports for one typed character is no part of
    // what is tested.
    EXPECT_GT(Backend->ImeChangeCount(), changes);
    Other->SetFocus();
    changes = Backend->ImeChangeCount();
    // The caret moves in an edit without the focus, so the input method must not be told.
    Edit->SetSelStart(0);
    EXPECT_EQ(Backend->ImeChangeCount(), changes);
}

} // namespace
