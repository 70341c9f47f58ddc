// What a message window tells assistive technology: a dialog named by its title whose
// description is the question, its lines as labels, its buttons push buttons of which the one
// the keyboard is on is focused, and that one as the focused child while the window has the
// focus.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TMessageForm.h"
#include "tests/platform/ui/access/AccessibleWalk.h"

namespace {

class AccessibleDialogTest : public UiTest {};

TEST_F(AccessibleDialogTest, TheQuestionIsTheDescriptionAndTheKeyboardsButtonIsFocused) {
    auto* main = new TForm(Application);
    main->Show();
    Pump();
    auto* box = new TMessageForm(Application, "日付入力", "閉じますか？",
                                 {{"はい", mrYes}, {"いいえ", mrNo}}, 1);
    box->Show();
    Pump();
    const auto describer = AccessibleOf(*box);
    EXPECT_EQ(describer->Role(), TAccessibleRole::Dialog);
    EXPECT_EQ(describer->Name(), "日付入力");
    EXPECT_EQ(describer->Description(), "閉じますか？");
    EXPECT_EQ(WalkAccessible(*box), (std::vector<std::string>{
                                        "dialog \"日付入力\" active",
                                        "  push button \"はい(Y)\" press",
                                        "  push button \"いいえ(N)\" focused press",
                                        "  label \"閉じますか？\"",
                                    }));
    EXPECT_EQ(describer->FocusedChild(), box->Button(1));
    EXPECT_TRUE(AccessibleOf(*box->Button(0))->States().Focusable);
    Backend->PressKey(VK_TAB);
    EXPECT_EQ(describer->FocusedChild(), box->Button(0)) << "the focus follows Tab";
    main->SetFocus();
    Pump();
    EXPECT_EQ(describer->FocusedChild(), nullptr) << "no focused child in a window without focus";
    EXPECT_FALSE(AccessibleOf(*box->Button(0))->States().Focused);
    box->Close();
    Pump();
}

} // namespace
