// A reader's edits of an edit control go in as the user's typing does: the mask, MaxLength and
// ReadOnly refuse what they refuse for the keyboard, with its beep, and a handler may free the
// edit on the way.

#include "tests/platform/ui/FreeingHandler.h"
#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/access/TEditAccessible.h"
#include "platform/ui/access/TLayerAccessibility.h"
#include "platform/ui/edit/TMaskEdit.h"

namespace {

class AccessibleEditTest : public UiTest {};

TEST_F(AccessibleEditTest, ReplacedTextGoesInAsTypedWithTheRefusalsOfTyping) {
    struct Case {
        const char* What;
        const char* Mask;
        const char* Text;
        int MaxLength;
        int Start, End;
        const char* Replacement;
        const char* After;
        bool Changed;
        int Beeps;
    };
    // Some rows traced: in "abc" the offsets 9 and -2 are clamped to 3 and 0 and put in order, so
    // the whole text gives way to "Q". Eight digits fill the date mask and the slashes come from
    // the mask. With the slashes in the replacement, each of the two is refused with a beep, yet
    // the date is complete.
    const Case cases[] = {
        {"inserted at an offset", "", "abc", 0, 1, 1, "XY", "aXYbc", true, 0},
        {"a range deleted", "", "abcd", 0, 1, 3, "", "ad", true, 0},
        {"a range replaced", "", "abcd", 0, 1, 3, "Z", "aZd", true, 0},
        {"a reversed range past the end, clamped", "", "abc", 0, 9, -2, "Q", "Q", true, 0},
        {"nothing to delete", "", "abc", 0, 1, 1, "", "abc", false, 0},
        {"control characters left out", "", "", 0, 0, 0, "a\tb\n", "ab", true, 0},
        {"code points past MaxLength refused", "", "abc", 3, 3, 3, "d", "abc", false, 1},
        {"a letter refused by a digit mask", "0000/00/00;1;_", "", 0, 0, 0, "x", "____/__/__",
         false, 1},
        {"a whole date over the whole mask", "0000/00/00;1;_", "", 0, 0, 10, "20190114",
         "2019/01/14", true, 0},
        // As from the keyboard: the caret has passed a literal when it is typed.
        {"a date with its literals", "0000/00/00;1;_", "", 0, 0, 10, "2019/01/14", "2019/01/14",
         true, 2},
        {"deleted in a mask: blanks", "0000/00/00;1;_", "2019/01/14", 0, 5, 7, "", "2019/__/14",
         true, 0},
    };
    auto* form = new TForm(Application);
    auto* edit = PlaceOn<TMaskEdit>(form, Rect(10, 10, 200, 30));
    form->Show();
    Pump();
    TEditAccessible describer(*edit);
    for (const Case& c : cases) {
        // Each row sets mask, limit and text, also when they are empty or 0, so nothing of the row
        // before stays. The mask comes first because the text has to fit into it.
        edit->SetEditMask(c.Mask);
        edit->SetMaxLength(c.MaxLength);
        edit->SetText(c.Text);
        // The counter runs on through the rows, so a row is judged by the difference, taken after
        // its own setup.
        const int beeps = Backend->BeepCount();
        ASSERT_TRUE(describer.Editable()) << c.What;
        EXPECT_EQ(describer.ReplaceText(c.Start, c.End, c.Replacement), c.Changed) << c.What;
        EXPECT_EQ(edit->EditText(), c.After) << c.What;
        EXPECT_EQ(Backend->BeepCount() - beeps, c.Beeps) << c.What;
    }
}

TEST_F(AccessibleEditTest, AReadOnlyOrDisabledEditTakesNoEdits) {
    auto* form = new TForm(Application);
    auto* edit = PlaceOn<TEdit>(form, Rect(10, 10, 200, 30));
    edit->SetText("abc");
    form->Show();
    Pump();
    TEditAccessible describer(*edit);
    for (const bool readOnly : {true, false}) {
        edit->SetReadOnly(readOnly);
        // One reason to refuse at a time: the first pass is read-only and enabled, the second
        // writable and disabled.
        edit->SetEnabled(readOnly); // the other case: disabled
        const int beeps = Backend->BeepCount();
        EXPECT_FALSE(describer.Editable()) << readOnly;
        EXPECT_FALSE(describer.ReplaceText(0, 3, "x")) << readOnly;
        // An empty replacement is a plain deletion, which types no character and so has to be
        // refused as well.
        EXPECT_FALSE(describer.ReplaceText(0, 3, "")) << readOnly;
        EXPECT_EQ(edit->EditText(), "abc") << readOnly;
        EXPECT_EQ(Backend->BeepCount(), beeps) << "nothing was typed";
        // The state reports read-only alone: the disabled edit still has Editable set, while the
        // describer's Editable() is false for it.
        EXPECT_EQ(describer.States().Editable, !readOnly);
    }
}

TEST_F(AccessibleEditTest, AnEditFreedByItsChangeHandlerEndsTheEdit) {
    auto* form = new TForm(Application);
    auto* edit = PlaceOn<TEdit>(form, Rect(10, 10, 200, 30));
    form->Show();
    Pump();
    TFreeingHandler freeing;
    freeing.Victim = edit;
    freeing.Attach(edit->OnChange);
    auto describer = std::make_unique<TEditAccessible>(*edit);
    // The edit is freed while "a" is being typed, with "b" and "c" still to come. The describer is
    // held apart from the edit and outlives it, so the call has to notice the loss before it
    // touches the edit again.
    LayerAccessibility().ReplaceText(*describer, 0, 0, "abc");
    EXPECT_EQ(freeing.Calls, 1) << "no character typed after the first one freed the edit";
    // The form has lost its one control, so the edit really was destroyed within the call.
    EXPECT_EQ(form->ControlCount(), 0);
}

} // namespace
