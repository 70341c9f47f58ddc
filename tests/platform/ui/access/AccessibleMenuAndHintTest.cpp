// What an edit's context menu, a read-only edit and a hint tell assistive technology, on the
// headless backend: the menu's commands as menu items enabled only when they apply and pressed
// as a click runs them, read-only text, and the hint's text as a tooltip.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TMessageHint.h"
#include "tests/platform/ui/access/AccessibleWalk.h"

namespace {

class AccessibleMenuAndHintTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        Edit = new TEdit(Form);
        Edit->SetParent(Form);
        Edit->SetBounds(10, 10, 200, 21);
        Form->Show();
        Pump();
        Edit->SetFocus();
    }

    TForm* Form = nullptr;
    TEdit* Edit = nullptr;
};

TEST_F(AccessibleMenuAndHintTest, TheContextMenuOffersWhatAppliesAndRunsItWhenPressed) {
    Edit->SetText("abc");
    Edit->SetSelStart(1);
    Edit->SetSelLength(1);
    Edit->SetReadOnly(true);
    Backend->SetClipboardText("x");
    EXPECT_EQ(WalkAccessible(*Edit).at(0), "text \"\" focused read-only");

    Edit->PopupContextMenu(Edit->ClientToScreen({5, 5}));
    TEditContextMenu* menu = Edit->ContextMenu();
    ASSERT_TRUE(menu && menu->IsOpen());
    const std::vector<std::string> expected = {
        "popup menu \"\"",
        "  menu item \"元に戻す(U)\" disabled",
        "  menu item \"切り取り(T)\" disabled",
        "  menu item \"コピー(C)\" press",
        "  menu item \"貼り付け(P)\" disabled",
        "  menu item \"削除(D)\" disabled",
        "  menu item \"すべて選択(A)\" press",
    };
    EXPECT_EQ(WalkAccessible(*menu), expected);

    auto describer = AccessibleOf(*menu);
    describer->Press(4); // 削除, disabled: nothing
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(Edit->Text(), "abc");
    describer->Press(5);
    Pump();
    EXPECT_FALSE(menu->IsOpen()) << "a command pressed closes the menu, as a click does";
    EXPECT_EQ(Edit->SelStart(), 0);
    EXPECT_EQ(Edit->SelLength(), 3) << "すべて選択 ran";
}

TEST_F(AccessibleMenuAndHintTest, AMessageIsANotificationAndAHintATooltip) {
    auto* hint = new TMessageHint(Form);
    hint->ShowMessage("日付が正しくありません", {120, 140}, Form);
    Pump();
    EXPECT_EQ(WalkAccessible(*hint).at(0), "notification \"日付が正しくありません\"");
    EXPECT_TRUE(PtInRect(AccessibleOf(*hint)->Bounds(), {121, 141}));
    // The same window shown again as a hint over the pointer is read as one.
    hint->ShowHintAfterPause("成人の日", {120, 140}, Form);
    Backend->AdvanceTime(HintPause);
    Pump();
    EXPECT_EQ(WalkAccessible(*hint).at(0), "tool tip \"成人の日\"");
}

} // namespace
