/*
 * Drives an edit engine directly, with no window, and checks its text, caret and selection after
 * each group of steps. A test loads a text with SetText, places the caret or a selection, then
 * sends characters through KeyChar and keys through KeyDown, whose result tells whether the key
 * was handled, changed the text or was refused. KeyDown is also given the clipboard, here one held
 * in memory. State carries on within a test: later steps start from the text, selection, undo and
 * clipboard that earlier ones left, so their order matters.
 */
#include "platform/ui/edit/TEditEngine.h"

#include "platform/core/TObject.h"
#include "platform/ui/window/Messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Text is public so that a test can both put in what a paste will read and look at what a cut or
// copy has written.
class TestClipboard : public TEditClipboard {
public:
    String Get() override { return Text; }
    void Set(const String& value) override { Text = value; }
    String Text;
};

TEST(EditEngine, CountsCaretAndSelectionInCodePoints) {
    TEditEngine edit;
    edit.SetText("年月日abc");
    EXPECT_EQ(edit.SelStart(), 0);
    edit.SetSelStart(1);
    // Covers code points 1 to 3. Each of these Japanese characters takes three bytes in UTF-8, so
    // a count in bytes would cut one apart.
    edit.SetSelLength(3);
    EXPECT_EQ(edit.SelText(), "月日a");
    // The three selected code points give way to one: six become four, with the caret after the
    // new one, at 2.
    EXPECT_TRUE(edit.KeyChar("週").Changed);
    EXPECT_EQ(edit.Text(), "年週bc");
    EXPECT_EQ(edit.SelStart(), 2);
    // Two code points follow the caret at 2, so 99 comes down to 2.
    edit.SetSelLength(99);
    EXPECT_EQ(edit.SelLength(), 2) << "clamped to the text";
}

TEST(EditEngine, MovesAndSelectsWithTheKeys) {
    TestClipboard clip;
    TEditEngine edit;
    edit.SetText("one two  three");
    edit.KeyDown(VK_END, {}, clip);
    EXPECT_EQ(edit.SelStart(), 14);
    // The words start at 0, 4 and 9 and the text ends at 14. Ctrl+Left goes to the start of a
    // word, so from 14 it lands on 9, and the next one on 4, taking both spaces after "two" into
    // the selection.
    edit.KeyDown(VK_LEFT, {ssCtrl}, clip);
    EXPECT_EQ(edit.SelStart(), 9);
    edit.KeyDown(VK_LEFT, {ssCtrl, ssShift}, clip);
    EXPECT_EQ(edit.SelStart(), 4);
    EXPECT_EQ(edit.SelText(), "two  ");
    // An arrow without Shift collapses the selection at its edge.
    edit.KeyDown(VK_RIGHT, {}, clip);
    EXPECT_EQ(edit.SelStart(), 9);
    EXPECT_EQ(edit.SelLength(), 0);
    edit.KeyDown(VK_HOME, {ssShift}, clip);
    EXPECT_EQ(edit.SelText(), "one two  ");
    // With Ctrl the move starts from the caret, which Shift+Home left at 0, and not from the
    // selection's right edge at 9: the next word start is 4.
    edit.KeyDown(VK_RIGHT, {ssCtrl}, clip);
    EXPECT_EQ(edit.SelStart(), 4);
    EXPECT_EQ(edit.SelLength(), 0);
    edit.SelectWordAt(10);
    EXPECT_EQ(edit.SelText(), "three");
    // With "three" selected, Backspace removes the selection as a whole; the second one, with
    // none, takes a single space.
    EXPECT_TRUE(edit.KeyDown(VK_BACK, {}, clip).Changed);
    EXPECT_EQ(edit.Text(), "one two  ");
    EXPECT_TRUE(edit.KeyDown(VK_BACK, {}, clip).Changed);
    EXPECT_EQ(edit.Text(), "one two ");
    edit.KeyDown(VK_HOME, {}, clip);
    // At position 0 there is nothing before the caret to delete, which is a refusal, while Delete
    // still finds the "o" after it.
    EXPECT_TRUE(edit.KeyDown(VK_BACK, {}, clip).Refused);
    EXPECT_TRUE(edit.KeyDown(VK_DELETE, {}, clip).Changed);
    EXPECT_EQ(edit.Text(), "ne two ");
    EXPECT_FALSE(edit.KeyDown(VK_F5, {}, clip).Handled);
}

TEST(EditEngine, ClipboardKeys) {
    // Text and Clipboard are what both must hold after the key, so a copy shows in the second and
    // a paste in the first.
    struct Case {
        int Key;
        TShiftState Shift;
        const char* Text;
        const char* Clipboard;
    };
    // "hello world" with "world" selected, "THERE" on the clipboard.
    const Case cases[] = {
        {'C', {ssCtrl}, "hello world", "world"}, {VK_INSERT, {ssCtrl}, "hello world", "world"},
        {'X', {ssCtrl}, "hello ", "world"},      {VK_DELETE, {ssShift}, "hello ", "world"},
        {'V', {ssCtrl}, "hello THERE", "THERE"}, {VK_INSERT, {ssShift}, "hello THERE", "THERE"},
        {'A', {ssCtrl}, "hello world", "THERE"}, {'V', {ssCtrl, ssAlt}, "hello world", "THERE"},
    };
    for (const Case& c : cases) {
        // A clipboard and an engine for each case, since a cut or copy would otherwise change what
        // the next case pastes.
        TestClipboard clip;
        clip.Text = "THERE";
        TEditEngine edit;
        edit.SetText("hello world");
        // The end is exclusive: "world" fills positions 6 to 10.
        edit.Select(6, 11);
        edit.KeyDown(c.Key, c.Shift, clip);
        EXPECT_EQ(edit.Text(), c.Text) << c.Key;
        EXPECT_EQ(clip.Text, c.Clipboard) << c.Key;
    }
    TestClipboard clip;
    TEditEngine edit;
    edit.SetText("abc");
    // The table can't tell Ctrl+A from a key that does nothing, as neither text nor clipboard
    // changes; the selection length can.
    edit.KeyDown('A', {ssCtrl}, clip);
    EXPECT_EQ(edit.SelLength(), 3);
    // Pasted line breaks become single spaces.
    clip.Text = "one\r\ntwo\nthree";
    // Goes over the "abc" still selected by Ctrl+A. The pair "\r\n" counts as one break and so
    // gives one space, not two.
    edit.KeyDown('V', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "one two three");
}

TEST(EditEngine, MaxLengthAndReadOnlyLimitChanges) {
    TestClipboard clip;
    TEditEngine edit;
    edit.SetMaxLength(5);
    edit.SetText("abc");
    edit.SetSelStart(3);
    EXPECT_TRUE(edit.KeyChar("d").Changed);
    clip.Text = "efgh";
    // "abcd" leaves room for one of the five, so "e" goes in and "fgh" is dropped. A shortened
    // paste still counts as a change; with no room left at all, the next character is refused.
    EXPECT_TRUE(edit.KeyDown('V', {ssCtrl}, clip).Changed);
    EXPECT_EQ(edit.Text(), "abcde") << "a paste is cut to the room left";
    EXPECT_TRUE(edit.KeyChar("x").Refused);
    EXPECT_EQ(edit.Text(), "abcde");

    edit.SetReadOnly(true);
    edit.SelectAll();
    EXPECT_TRUE(edit.KeyChar("x").Refused);
    EXPECT_TRUE(edit.KeyDown(VK_DELETE, {}, clip).Refused);
    // Refused because the text can't be removed, yet the copying half of the cut has replaced
    // "efgh" on the clipboard.
    EXPECT_TRUE(edit.KeyDown('X', {ssCtrl}, clip).Refused);
    EXPECT_EQ(clip.Text, "abcde") << "a read-only cut still copies";
    EXPECT_EQ(edit.Text(), "abcde");
}

TEST(EditEngine, MaskedEditingThroughTheKeys) {
    TestClipboard clip;
    TEditEngine edit;
    edit.SetEditMask("!0000年00月00\\日;1; ");
    EXPECT_EQ(edit.EditText(), "    年  月  日");
    EXPECT_TRUE(edit.IsBlank());
    // One call may carry several characters: the four digits fill the year, and the caret passes
    // over 年 to the month.
    EXPECT_TRUE(edit.KeyChar("2019").Changed);
    EXPECT_FALSE(edit.IsComplete());
    EXPECT_TRUE(edit.KeyChar("x").Refused);
    clip.Text = "0104";
    // Pasting goes on from the caret: "01" fills the month, 月 is passed over and "04" fills the
    // day.
    edit.KeyDown('V', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "2019年01月04日");
    EXPECT_TRUE(edit.IsComplete());
    // Just the year's digits, without the 年 at position 4. Their places become blanks instead of
    // closing up, so the text keeps its length.
    edit.Select(0, 4);
    edit.KeyDown('X', {ssCtrl}, clip);
    EXPECT_EQ(clip.Text, "2019");
    EXPECT_EQ(edit.Text(), "    年01月04日") << "a cut puts the blanks back";
    // A new mask keeps the value where it fits.
    edit.SetEditMask("");
    EXPECT_EQ(edit.Text(), "    年01月04日");
    // Emptied first so that the new mask shows its bare blanks and not what fits of the old date.
    edit.SetText("");
    edit.SetEditMask("00:00;1;_");
    EXPECT_EQ(edit.EditText(), "__:__");
}

TEST(EditEngine, UndoTakesBackTheLastChangeAndASecondUndoRedoesIt) {
    TestClipboard clip;
    TEditEngine edit;
    edit.SetText("hello");
    EXPECT_FALSE(edit.CanUndo()) << "a loaded text has nothing to undo";
    edit.SetSelStart(5);
    edit.KeyChar(" wor");
    edit.KeyChar("ld");
    // Takes back both KeyChar calls, " wor" and "ld", and puts the caret back to 5, where the
    // typing began.
    EXPECT_TRUE(edit.KeyDown('Z', {ssCtrl}, clip).Changed);
    EXPECT_EQ(edit.Text(), "hello") << "characters typed in a row are one change";
    EXPECT_EQ(edit.SelStart(), 5);
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "hello world") << "an undo of the undo";

    // A move of the caret ends the run of typing.
    edit.SetText("ab");
    edit.SetSelStart(2);
    edit.KeyChar("x");
    // Left and Right bring the caret back to 3, where it was, but the run has ended all the same:
    // the undo takes "y" and leaves "x".
    edit.KeyDown(VK_LEFT, {}, clip);
    edit.KeyDown(VK_RIGHT, {}, clip);
    edit.KeyChar("y");
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "abx");

    // Backspaces in a row are one change too; Alt+Backspace undoes as well.
    edit.SetText("hello");
    edit.SetSelStart(5);
    for (int i = 0; i < 3; ++i)
        edit.KeyDown(VK_BACK, {}, clip);
    EXPECT_EQ(edit.Text(), "he");
    // One undo brings back all three deleted characters, "llo".
    edit.KeyDown(VK_BACK, {ssAlt}, clip);
    EXPECT_EQ(edit.Text(), "hello");

    // A cut comes back with its selection; a paste goes.
    edit.SelectAll();
    edit.KeyDown('X', {ssCtrl}, clip);
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "hello");
    EXPECT_EQ(edit.SelLength(), 5);
    clip.Text = "HI";
    // The undo before it left the whole of "hello" selected, so the paste replaces it instead of
    // adding to it.
    edit.KeyDown('V', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "HI");
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "hello");
    // So does a text pasted as it is, over a selection that ends far from where the text will
    // (an undo kept from before it once pointed past the end of the new text).
    edit.KeyDown(VK_END, {}, clip);
    edit.KeyChar("!");
    edit.SelectAll();
    // Replaces six code points by one. Undo must then take out the one and put back the six,
    // whatever the old selection's end was.
    edit.PasteText("A");
    EXPECT_EQ(edit.Text(), "A");
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "hello!");

    // A program's replacement empties the undo; nothing to undo is no refusal (no beep).
    edit.SetSelText("!");
    EXPECT_FALSE(edit.CanUndo());
    const TEditResult nothing = edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_TRUE(nothing.Handled);
    EXPECT_FALSE(nothing.Changed);
    EXPECT_FALSE(nothing.Refused);

    // Read-only: nothing is undone.
    edit.KeyChar("?");
    edit.SetReadOnly(true);
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_TRUE(edit.Text().ends_with("?"));
}

TEST(EditEngine, UndoInAMaskedTextKeepsItsShape) {
    TestClipboard clip;
    TEditEngine edit;
    edit.SetEditMask("!0000年00月00\\日;1; ");
    edit.SetText("2019年01月04日");
    EXPECT_FALSE(edit.CanUndo());
    // Position 8 is the first digit of the day. Delete blanks it and moves the caret to 9, where
    // "5" then replaces the "4". These are two changes, so one undo brings back the "4" and leaves
    // position 8 blank.
    edit.SetSelStart(8);
    edit.KeyDown(VK_DELETE, {}, clip);
    edit.KeyChar("5");
    EXPECT_EQ(edit.Text(), "2019年01月 5日");
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_EQ(edit.Text(), "2019年01月 4日") << "the digit typed after the Delete";
    edit.SetSelStart(7);
    // The caret stands just after the month, so the two Backspaces blank positions 6 and then 5; a
    // single undo fills both again.
    edit.KeyDown(VK_BACK, {}, clip);
    edit.KeyDown(VK_BACK, {}, clip);
    EXPECT_EQ(edit.EditText(), "2019年  月 4日");
    edit.KeyDown('Z', {ssCtrl}, clip);
    EXPECT_EQ(edit.EditText(), "2019年01月 4日");
}

// Stands for a control's paste handler: answers each paste with Action, and Text when set.
class TPasteDecider : public TObject {
public:
    TPasteAction Action = TPasteAction::Insert;
    String Text;
    // Keeps each text offered, so a test can tell how often the handler was asked as well as with
    // what.
    std::vector<String> Seen;

    // Both parameters are references: the handler answers by changing them in place.
    void Decide(String& text, TPasteAction& action) {
        Seen.push_back(text);
        EXPECT_EQ(action, TPasteAction::Insert) << "what a paste does unless told otherwise";
        // An empty Text stands for "leave the clipboard's text alone", so this class can't answer
        // with an empty replacement.
        if (!Text.empty())
            text = Text;
        action = Action;
    }
};

TEST(EditEngine, APasteFilterReplacesTheWholeTextOrRefusesThePaste) {
    // Insert puts the text at the selection: "0505" fills month and day, "11" the month alone.
    // Replace sets the whole value, so "7" leaves the rest blank, and "abc", of which nothing fits
    // the mask, is refused like Refuse itself.
    struct Case {
        TPasteAction Action;
        const char* Replacement; // what the filter makes of the clipboard's "0505"
        const char* EditText;    // after the paste
        bool Changed;
    };
    // "2019年03月13日" with "03" selected.
    const Case cases[] = {
        {TPasteAction::Insert, "", "2019年05月05日", true},
        {TPasteAction::Insert, "11", "2019年11月13日", true},
        {TPasteAction::Replace, "2020年02月02日", "2020年02月02日", true},
        {TPasteAction::Replace, "7", "7   年  月  日", true},
        {TPasteAction::Replace, "abc", "2019年03月13日", false},
        {TPasteAction::Refuse, "", "2019年03月13日", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Replacement);
        TestClipboard clip;
        clip.Text = "0505";
        TPasteDecider decider;
        decider.Action = c.Action;
        decider.Text = c.Replacement;
        TEditEngine edit;
        edit.SetEditMask("!0000年00月00\\日;1; ");
        edit.SetPasteFilter(TPasteFilter(&decider, &TPasteDecider::Decide));
        edit.SetText("2019年03月13日");
        // Positions 5 and 6, the month's digits.
        edit.Select(5, 7);
        const TEditResult result = edit.KeyDown('V', {ssCtrl}, clip);
        // Asked exactly once, and with the clipboard's text as it was, before the mask has had its
        // say.
        EXPECT_EQ(decider.Seen, std::vector<String>{"0505"});
        EXPECT_EQ(edit.EditText(), c.EditText);
        EXPECT_EQ(result.Changed, c.Changed);
        EXPECT_EQ(result.Refused, !c.Changed);
        if (!c.Changed) {
            EXPECT_EQ(edit.SelStart(), 5) << "the selection stays";
            EXPECT_EQ(edit.SelLength(), 2);
            // A refused paste changed nothing, so there is no paste for the undo check below to
            // take back.
            continue;
        }
        edit.KeyDown('Z', {ssCtrl}, clip);
        EXPECT_EQ(edit.EditText(), "2019年03月13日") << "Undo brings the old text back";
    }

    // A read-only edit and an empty clipboard paste nothing and ask nobody.
    TestClipboard clip;
    TPasteDecider decider;
    TEditEngine edit;
    edit.SetPasteFilter(TPasteFilter(&decider, &TPasteDecider::Decide));
    edit.SetText("abc");
    EXPECT_TRUE(edit.Paste(clip).Refused);
    // Now the clipboard has a text, so the second refusal comes from the read-only state and not
    // from an empty clipboard.
    clip.Text = "x";
    edit.SetReadOnly(true);
    EXPECT_TRUE(edit.Paste(clip).Refused);
    EXPECT_TRUE(decider.Seen.empty());
    EXPECT_EQ(edit.Text(), "abc");
}

} // namespace
