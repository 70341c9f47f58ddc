// The orders that later parts rely on: focus, activation, application activation, the
// deactivation of a popup-style form.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TCustomControl.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

// A control that can take the focus by Tab. All boxes start in the same place, which does not
// matter to tests that reach them by keyboard or by SetFocus.
class TFocusBox : public TCustomControl {
public:
    explicit TFocusBox(TComponent* AOwner) : TCustomControl(AOwner) {
        SetTabStop(true);
        SetBounds(10, 10, 50, 20);
    }
};

// A borderless, top-most form that counts its deactivations, as a popup does.
class TPopupForm : public TForm {
public:
    explicit TPopupForm(TComponent* AOwner) : TForm(AOwner) {}
    int Deactivations = 0;
    // The application's active form as DoShow saw it, which tells whether showing comes before
    // activation.
    HWND ActiveAtShow = 0;

protected:
    void CreateParams(TCreateParams& Params) override {
        TForm::CreateParams(Params);
        // The style is replaced as a whole, which drops the caption and frame bits set by TForm,
        // while the extended style only gains a bit. The inherited call must therefore come first.
        Params.Style = WS_POPUP | WS_BORDER;
        Params.ExStyle |= WS_EX_TOPMOST;
    }
    void DoShow() override {
        TForm::DoShow();
        ActiveAtShow = Application->ActiveFormHandle();
    }
    void Deactivate() override {
        TForm::Deactivate();
        ++Deactivations;
    }
};

class FocusActivationTest : public UiTest {
protected:
    // Only builds the form; it is not shown. Forms are 300 wide, so lefts of 100 and 600 keep two
    // of them apart and a click on one cannot land on the other.
    TForm* MakeForm(int Left) {
        auto* form = new TForm(Application);
        form->SetBounds(Left, 100, 300, 200);
        return form;
    }
    // Two shown forms side by side, the first one active.
    std::pair<TForm*, TForm*> TwoFormsFirstActive() {
        TForm* first = MakeForm(100);
        TForm* second = MakeForm(600);
        first->Show();
        second->Show();
        // Showing the second form made it the active one, so the first has to take the activation
        // back. Pump then delivers what is still queued, so that spies attached later do not
        // record it.
        first->SetFocus();
        Pump();
        EXPECT_EQ(GetActiveWindow(), first->Handle());
        return {first, second};
    }
    // Shared by the spies of a test. Each line starts with the name its spy was given, so the
    // order of messages between different windows can be read from one list.
    std::vector<std::string> Log;
};

TEST_F(FocusActivationTest, KillFocusReachesTheOldWindowBeforeSetFocusTheNew) {
    TForm* form = MakeForm(100);
    auto* a = new TFocusBox(form);
    auto* b = new TFocusBox(form);
    a->SetParent(form);
    b->SetParent(form);
    form->Show();
    a->SetFocus();
    // Attached after a has the focus, so the log holds only what the move to b causes.
    TMessageSpy spyA(a, "a", Log), spyB(b, "b", Log);
    b->SetFocus();
    EXPECT_EQ(Log, (std::vector<std::string>{"a WM_KILLFOCUS", "b WM_SETFOCUS"}));
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(form->ActiveControl(), b);
}

TEST_F(FocusActivationTest, TabMovesTheFocusInTabOrderAndShiftTabBack) {
    TForm* form = MakeForm(100);
    auto* a = new TFocusBox(form);
    auto* b = new TFocusBox(form);
    auto* c = new TFocusBox(form);
    for (auto* box : {a, b, c})
        box->SetParent(form);
    // Moves c in front and the others one place back.
    c->SetTabOrder(0); // c, a, b
    form->Show();
    Pump();
    EXPECT_TRUE(c->Focused()) << "the first control in tab order takes the focus on activation";
    Backend->PressKey(VK_TAB);
    EXPECT_TRUE(a->Focused());
    Backend->PressKey(VK_TAB, {ssShift});
    EXPECT_TRUE(c->Focused());
    // c is first in the order, so going back from it must reach the last one, b.
    Backend->PressKey(VK_TAB, {ssShift});
    EXPECT_TRUE(b->Focused()) << "Shift+Tab wraps round";
}

TEST_F(FocusActivationTest, APressOnAnInactiveFormActivatesItBeforeThePressArrives) {
    auto [first, second] = TwoFormsFirstActive();
    // Spies go on after both forms have settled, so the log starts with the mouse press.
    TMessageSpy spy(second, "second", Log);
    TMessageSpy spyFirst(first, "first", Log);
    TPoint inside = second->ClientToScreen({20, 20});
    Backend->MouseDown(inside);
    ASSERT_FALSE(Log.empty());
    auto press = std::find(Log.begin(), Log.end(), "second WM_LBUTTONDOWN");
    auto activate = std::find(Log.begin(), Log.end(), "second WM_ACTIVATE 1");
    ASSERT_NE(press, Log.end());
    ASSERT_NE(activate, Log.end());
    EXPECT_LT(activate, press);
    // The old window's frame and state first, then the new one's, then the press.
    const std::vector<std::string> order{"first WM_NCACTIVATE 0", "first WM_ACTIVATE 0",
                                         "second WM_NCACTIVATE 1", "second WM_ACTIVATE 1",
                                         "second WM_LBUTTONDOWN"};
    std::vector<std::string> seen;
    // Keeps only the listed messages, in the order they came. Other messages may come between
    // them, but a listed one that is missing, repeated or out of place makes the comparison fail.
    for (const std::string& line : Log)
        if (std::find(order.begin(), order.end(), line) != order.end())
            seen.push_back(line);
    EXPECT_EQ(seen, order);
    EXPECT_EQ(Application->ActiveFormHandle(), second->Handle());
}

TEST_F(FocusActivationTest, ActivateAppReachesEveryTopLevelWindowOnLossAndGain) {
    TForm* first = MakeForm(100);
    TForm* second = MakeForm(600);
    first->Show();
    second->Show();
    Pump();
    TMessageSpy spyFirst(first, "first", Log), spySecond(second, "second", Log);
    Backend->SetNativeFocus(0); // another application takes over
    EXPECT_FALSE(Application->Active());
    // A copy, since the log is cleared before the second half.
    std::vector<std::string> loss(Log.begin(), Log.end());
    EXPECT_NE(std::find(loss.begin(), loss.end(), "first WM_ACTIVATEAPP 0"), loss.end());
    EXPECT_NE(std::find(loss.begin(), loss.end(), "second WM_ACTIVATEAPP 0"), loss.end());
    // Windows order: the active window is deactivated before the application is.
    auto deact = std::find(loss.begin(), loss.end(), "second WM_ACTIVATE 0");
    auto app = std::find(loss.begin(), loss.end(), "second WM_ACTIVATEAPP 0");
    // The application message is known to be present. If the deactivation were missing, deact
    // would be the end and this would fail too.
    EXPECT_LT(deact, app);
    EXPECT_EQ(GetFocus(), 0u);

    Log.clear();
    Backend->SetNativeFocus(first->Handle());
    EXPECT_TRUE(Application->Active());
    EXPECT_NE(std::find(Log.begin(), Log.end(), "first WM_ACTIVATEAPP 1"), Log.end());
    EXPECT_NE(std::find(Log.begin(), Log.end(), "second WM_ACTIVATEAPP 1"), Log.end());
    auto gain = std::find(Log.begin(), Log.end(), "first WM_ACTIVATEAPP 1");
    auto act = std::find(Log.begin(), Log.end(), "first WM_ACTIVATE 1");
    // The gain runs the other way round from the loss: the application is activated first, then
    // its window.
    EXPECT_LT(gain, act);
}

TEST_F(FocusActivationTest, AShownPopupIsDeactivatedWhenAnotherFormOfTheApplicationTakesOver) {
    TForm* main = MakeForm(100);
    auto* box = new TFocusBox(main);
    box->SetParent(main);
    main->Show();
    Pump();
    auto* popup = new TPopupForm(main);
    popup->SetBounds(150, 150, 100, 80);
    // In place before Show, so that the messages of the first activation are caught.
    TMessageSpy spy(popup, "popup", Log);
    popup->Show();
    Pump();
    EXPECT_EQ(popup->ActiveAtShow, main->Handle()) << "DoShow runs before the popup is active";
    EXPECT_EQ(Screen->ActiveForm(), popup);
    EXPECT_NE(std::find(Log.begin(), Log.end(), "popup CM_ACTIVATE"), Log.end());
    EXPECT_EQ(popup->Deactivations, 0);

    // Client point 200,150 of main lies beyond the popup's right and bottom edges and outside the
    // box. The box gets the focus back through the activation of its form, not through the click.
    Backend->Click(main->ClientToScreen({200, 150}));
    EXPECT_EQ(popup->Deactivations, 1);
    EXPECT_EQ(Screen->ActiveForm(), main);
    EXPECT_TRUE(box->Focused());

    // Losing the application's activation is not a deactivation by another form.
    popup->Show();
    Pump();
    Backend->SetNativeFocus(0);
    EXPECT_EQ(popup->Deactivations, 1);
}

TEST_F(FocusActivationTest, TheFormsTheScreenAndTheApplicationAgreeOnTheActiveForm) {
    auto [first, second] = TwoFormsFirstActive();
    // The rule checked at each step: the screen remembers its active form even while another
    // application is in front, whereas the forms' Active and the application's handle also need
    // the application to be active.
    auto expectActive = [&](TForm* form, bool appActive, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(first->Active(), appActive && form == first);
        EXPECT_EQ(second->Active(), appActive && form == second);
        EXPECT_EQ(Screen->ActiveForm(), form);
        EXPECT_EQ(Application->ActiveFormHandle(), appActive ? form->Handle() : 0u);
    };
    expectActive(first, true, "first shown and focused");
    Backend->Click(second->ClientToScreen({20, 20}));
    expectActive(second, true, "after a click on the second form");
    Backend->SetNativeFocus(0);
    expectActive(second, false, "while another application is active");
    // The second form was active last. The window that receives the focus decides, not the
    // remembered one.
    Backend->SetNativeFocus(first->Handle());
    expectActive(first, true, "back through the first form");
}

TEST_F(FocusActivationTest, TheFormLosingTheActivationHearsItBeforeTheOneGainingIt) {
    auto [first, second] = TwoFormsFirstActive();
    auto* box = new TFocusBox(second);
    auto* chosen = new TFocusBox(second);
    // box comes before chosen in the tab order, so it would get the focus if OnActivate had no
    // say.
    box->SetParent(second);
    chosen->SetParent(second);
    chosen->SetLeft(100);
    // Derives from TObject because a TNotifyEvent is bound to an object and one of its methods.
    struct TChooser : TObject {
        TForm* Form = nullptr;
        TWinControl* Chosen = nullptr;
        void Activate(TObject*) { Form->SetActiveControl(Chosen); }
    } chooser;
    chooser.Form = second;
    chooser.Chosen = chosen;
    second->OnActivate = TNotifyEvent(&chooser, &TChooser::Activate);
    TMessageSpy spyFirst(first, "first", Log), spySecond(second, "second", Log);
    // Hits neither box, as they end at x = 60 and x = 150, so the click itself cannot choose the
    // control with the focus.
    Backend->Click(second->ClientToScreen({250, 150}));
    // The form's own CM_ACTIVATE, which runs OnActivate, is logged ahead of WM_ACTIVATE.
    const std::vector<std::string> order{"first WM_ACTIVATE 0", "first CM_DEACTIVATE",
                                         "second CM_ACTIVATE", "second WM_ACTIVATE 1"};
    std::vector<std::string> seen;
    for (const std::string& line : Log)
        if (std::find(order.begin(), order.end(), line) != order.end())
            seen.push_back(line);
    EXPECT_EQ(seen, order);
    EXPECT_TRUE(chosen->Focused()) << "the control chosen in OnActivate takes the focus";
}

TEST_F(FocusActivationTest, HidingTheActiveFormActivatesItsOwner) {
    TForm* main = MakeForm(100);
    main->Show();
    // Owned by main, and this is what makes main the next active form when it is hidden.
    auto* other = new TForm(main);
    other->SetBounds(500, 100, 200, 100);
    other->Show();
    Pump();
    ASSERT_EQ(GetActiveWindow(), other->Handle());
    other->Hide();
    // The application's own record of the active window changes within Hide; the backend's focus
    // is checked only after the message loop has run.
    EXPECT_EQ(GetActiveWindow(), main->Handle());
    EXPECT_EQ(Screen->ActiveForm(), main);
    Pump();
    EXPECT_EQ(Backend->NativeFocus(), main->Handle());
}

TEST_F(FocusActivationTest, ShowOnAVisibleFormBringsItToTheFrontAndActivatesIt) {
    auto [first, second] = TwoFormsFirstActive();
    // The last entry of the order is the topmost window.
    ASSERT_EQ(Backend->ZOrder().back(), first->Handle());
    TMessageSpy spy(second, "second", Log);
    second->Show();
    Pump();
    EXPECT_EQ(Backend->ZOrder().back(), second->Handle()) << "raised on the screen";
    EXPECT_EQ(GetActiveWindow(), second->Handle());
    EXPECT_EQ(Backend->NativeFocus(), second->Handle());
    EXPECT_EQ(Screen->ActiveForm(), second);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "second CM_SHOWINGCHANGED"), 0)
        << "it was shown already";
}

TEST_F(FocusActivationTest, ShowingAndHidingSendShowingChangedWithVisibleAlreadyNew) {
    TForm* main = MakeForm(100);
    main->Show();
    Pump();
    auto* popup = new TPopupForm(main);
    std::vector<bool> visibleAtMessage;
    // Stands in for the popup's window procedure: it notes Visible when the message arrives,
    // before the form handles it, and then passes every message on. Without the call to Old the
    // form would receive nothing.
    struct TWatch : TObject {
        TCustomForm* Form = nullptr;
        std::vector<bool>* Seen = nullptr;
        TWndMethod Old;
        void Proc(TMessage& Message) {
            if (Message.Msg == CM_SHOWINGCHANGED)
                Seen->push_back(Form->Visible());
            Old(Message);
        }
    } watch;
    watch.Form = popup;
    watch.Seen = &visibleAtMessage;
    // The old procedure is saved before it is replaced, or the watch would call itself without
    // end.
    watch.Old = popup->WindowProc;
    popup->WindowProc = TWndMethod(&watch, &TWatch::Proc);
    popup->Show();
    EXPECT_EQ(popup->ActiveAtShow, main->Handle()) << "DoShow runs before the form is active";
    EXPECT_EQ(GetActiveWindow(), popup->Handle());
    popup->Hide();
    // One message for showing and one for hiding, each seeing the new state.
    EXPECT_EQ(visibleAtMessage, (std::vector<bool>{true, false}));
    EXPECT_EQ(GetActiveWindow(), main->Handle());
    // The popup outlives the local watch, so the procedure must be put back before watch goes out
    // of scope.
    popup->WindowProc = watch.Old;
}

TEST_F(FocusActivationTest, PostedMessagesWaitForTheLoop) {
    TForm* form = MakeForm(100);
    // The form is not shown here, but a message can only be posted to a window that exists.
    form->HandleNeeded();
    TMessageSpy spy(form, "form", Log);
    int wakes = Backend->WakeCount();
    EXPECT_TRUE(PostMessageW(form->Handle(), WM_NCACTIVATE, 1, 0));
    EXPECT_TRUE(Log.empty());
    // Posting has to wake the backend, or a loop that sleeps would not notice the message.
    EXPECT_GT(Backend->WakeCount(), wakes);
    Pump();
    EXPECT_EQ(Log, (std::vector<std::string>{"form WM_NCACTIVATE 1"}));
    EXPECT_FALSE(PostMessage(0xFFFFFF, WM_NULL, 0, 0)) << "no such window";
}

TEST_F(FocusActivationTest, SettingTheFocusOnAHiddenControlRaises) {
    TForm* form = MakeForm(100);
    auto* box = new TFocusBox(form);
    box->SetParent(form);
    // The box's form was never shown, so the box cannot take the focus although nothing hides the
    // box itself. SetFocus reports this by raising; CanFocus is the way to ask first.
    EXPECT_FALSE(box->CanFocus());
    EXPECT_THROW(box->SetFocus(), EInvalidOperation);
}

} // namespace
