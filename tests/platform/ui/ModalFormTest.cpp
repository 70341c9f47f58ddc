// A form shown modally takes the application's input to itself: the other forms are disabled
// while it runs, so a click, a key, the wheel or the window system's close request on them
// changes nothing and the modal form still answers; afterwards they are enabled again as they
// were, nested modal forms restoring in order.

#include "tests/platform/ui/AskWithMessageBox.h"
#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/WinApi.h"

#include <functional>
#include <stdexcept>

namespace {

struct TCloseQueryCounter : TObject {
    int Count = 0;
    void Query(TObject*, bool&) { ++Count; }
};

struct TThrowingShow : TObject {
    void Show(TObject*) { throw std::runtime_error("show failed"); }
};

// Where the input of a case lands: the main form and a point on its edit.
struct TInputPlace {
    THeadlessBackend& Backend;
    TForm& Main;
    TPoint Edit;
};

class ModalFormTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Main = new TForm(Application);
        Main->SetBounds(0, 0, 300, 200);
        Edit = new TEdit(Main);
        Edit->SetParent(Main);
        Edit->SetBounds(10, 10, 120, 24);
        Edit->SetText("12");
        Main->OnCloseQuery = TCloseQueryEvent(&MainCloseQueries, &TCloseQueryCounter::Query);
        Main->Show();
        Pump();
        Edit->SetFocus();
        Pump();
    }
    TModalResult Ask(std::function<void(TMessageForm*)> Act) { return AskAndThen(*Backend, Act); }

    TForm* Main = nullptr;
    TEdit* Edit = nullptr;
    TCloseQueryCounter MainCloseQueries;
};

TEST_F(ModalFormTest, InputToTheOtherFormsGoesNowhereWhileTheModalFormStillAnswers) {
    struct TCase {
        const char* Name;
        std::function<void(const TInputPlace&)> Input;
    };
    const TCase cases[] = {
        {"click on the edit", [](const TInputPlace& p) { p.Backend.Click(p.Edit); }},
        {"double click", [](const TInputPlace& p) { p.Backend.DoubleClick(p.Edit); }},
        {"wheel", [](const TInputPlace& p) { p.Backend.Wheel(p.Edit, -120); }},
        {"keys after the system activated the form",
         [](const TInputPlace& p) {
             p.Backend.SetNativeFocus(p.Main.Handle());
             p.Backend.TypeText("5");
             p.Backend.PressKey(VK_BACK);
         }},
        {"close request", [](const TInputPlace& p) { p.Backend.RequestClose(p.Main.Handle()); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool checked = false;
        const TModalResult result = Ask([&](TMessageForm* box) {
            EXPECT_FALSE(Main->Enabled());
            c.Input({*Backend, *Main, Edit->ClientToScreen({60, 12})});
            Pump();
            EXPECT_EQ(Edit->Text(), "12");
            EXPECT_EQ(MainCloseQueries.Count, 0);
            EXPECT_TRUE(box->Showing());
            EXPECT_EQ(GetActiveWindow(), box->Handle()) << "the activation went to the main form";
            EXPECT_NE(GetFocus(), Edit->Handle());
            // The prompt still answers to the keyboard: Tab from いいえ to はい, then Enter.
            Backend->SetNativeFocus(box->Handle());
            Backend->PressKey(VK_TAB);
            Backend->PressKey(VK_RETURN);
            // Where the keys went elsewhere, the question is ended so that the case fails
            // rather than waiting forever.
            Backend->Later([] {
                if (TMessageForm* open = ModalBox(); open && open->ModalResult() == mrNone)
                    open->SetModalResult(mrCancel);
            });
            checked = true;
        });
        EXPECT_TRUE(checked);
        EXPECT_EQ(result, mrYes);
        EXPECT_TRUE(Main->Enabled());
        Pump();
        EXPECT_EQ(GetActiveWindow(), Main->Handle()) << "the activation goes back to the main form";
    }
}

TEST_F(ModalFormTest, NestedModalFormsRestoreInOrderAndLeaveDisabledFormsDisabled) {
    auto* disabled = new TForm(Application);
    disabled->SetBounds(400, 0, 200, 100);
    disabled->SetEnabled(false);
    disabled->Show();
    auto* freed = new TForm(Application);
    freed->SetBounds(700, 0, 200, 100);
    freed->Show();
    auto* outer = new TForm(Application);
    auto* inner = new TForm(Application);
    Pump();
    std::vector<std::string> seen;
    auto state = [&] {
        std::string s;
        for (const TForm* f : {Main, disabled, outer})
            s += f->Enabled() ? '1' : '0';
        return s;
    };
    Backend->Later([&] {
        seen.push_back(state());
        freed->Free(); // a form the scope disabled, gone before it restores
        Backend->Later([&] {
            seen.push_back(state());
            inner->SetModalResult(mrOk);
        });
        EXPECT_EQ(inner->ShowModal(), mrOk);
        seen.push_back(state());
        outer->SetModalResult(mrCancel);
    });
    EXPECT_EQ(outer->ShowModal(), mrCancel);
    seen.push_back(state());
    EXPECT_EQ(seen, (std::vector<std::string>{"001", "000", "001", "101"}));
}

TEST_F(ModalFormTest, AnExceptionOutOfTheModalStateEnablesTheOtherFormsAgain) {
    auto* dialog = new TForm(Application);
    TThrowingShow thrower;
    dialog->OnShow = TNotifyEvent(&thrower, &TThrowingShow::Show);
    EXPECT_THROW(dialog->ShowModal(), std::runtime_error);
    EXPECT_TRUE(Main->Enabled());
    EXPECT_FALSE(dialog->Modal()) << "the form may be shown modally again";
}

} // namespace
