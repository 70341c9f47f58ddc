// Forms: built from their layout, closing through WindowProc, close queries, placement, style.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/core/ComponentStreaming.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

// A form read from the layout text below. Its OnCreate handler notes what was ready at that
// moment, which is the only way to see from outside the order in which a form is built.
class TLayoutForm : public TForm {
    WZ_CLASS(TLayoutForm, TForm)

public:
    explicit TLayoutForm(TComponent* AOwner) : TForm(AOwner) {}
    TPanel* Panel1 = nullptr;
    int CreateCalls = 0;
    bool PanelAtCreate = false;
    int ClientWidthAtCreate = 0;
    bool ThrowInCreate = false;
    // Everything is noted before the throw, so a failing creation still leaves its record.
    void FormCreate(TObject*) {
        ++CreateCalls;
        PanelAtCreate = Panel1 != nullptr && Panel1->Parent() == this;
        ClientWidthAtCreate = ClientWidth();
        if (ThrowOnNextCreate)
            throw Exception("creation failed");
    }
    // Static, because the form is made inside CreateForm and a test has no object to set it on
    // beforehand.
    static inline bool ThrowOnNextCreate = false;
};

// The layout finds the handler and the field by these names, so they must match its OnCreate line
// and its Panel1 object.
WZ_REGISTER(TLayoutForm) {
    Published.Method("FormCreate", &TLayoutForm::FormCreate);
    Published.Field("Panel1", &TLayoutForm::Panel1);
}

namespace {

// The tests below check these numbers: client size 284 by 182, and the panel 25 high and as wide
// as the client area.
const char* layout = R"(object LayoutForm: TLayoutForm
  Left = 395
  Top = 183
  Caption = 'Form1'
  ClientHeight = 182
  ClientWidth = 284
  BorderIcons = [biSystemMenu]
  Position = poMainFormCenter
  Color = clBtnFace
  HorzScrollBar.Visible = False
  OldCreateOrder = False
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 284
    Height = 25
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
  end
end
)";

class FormTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // SetUp runs for each test, but the initialiser of a static local runs once, so the layout
        // is registered a single time.
        static bool registered = [] {
            RegisterComponentResource(TLayoutForm::StaticClass(), layout);
            return true;
        }();
        (void)registered;
        // The flag is static and outlives the test that set it, so each test has to start with it
        // off.
        TLayoutForm::ThrowOnNextCreate = false;
    }
};

// Hooks a form's WindowProc and counts the WM_CLOSE messages it passes on.
class TCloseHook : public TWindowProcWatcher {
public:
    explicit TCloseHook(TCustomForm* Form) : TWindowProcWatcher(Form) {}
    int Closes = 0;

protected:
    // Only WM_CLOSE is counted; that shows whether a close went through the form's WindowProc or
    // around it.
    void Watch(const TMessage& Message) override {
        if (Message.Msg == WM_CLOSE)
            ++Closes;
    }
};

TEST_F(FormTest, TheLayoutIsReadBeforeOnCreateRuns) {
    TLayoutForm* form = nullptr;
    // CreateForm fills the variable, and the first form made this way becomes the main form.
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_EQ(form->CreateCalls, 1);
    EXPECT_TRUE(form->PanelAtCreate) << "fields are bound and children parented before OnCreate";
    // 284 comes from the layout, so its properties were already applied when the handler ran.
    EXPECT_EQ(form->ClientWidthAtCreate, 284);
    EXPECT_EQ(form->ClientHeight(), 182);
    EXPECT_EQ(form->Caption(), "Form1");
    // Creating a form does not show it; the tests that need it on screen call Show.
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->BorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(form->Panel1->Height(), 25);
    EXPECT_EQ(form->Panel1->Width(), 284);
    // The close box only: no minimise or maximise box.
    std::uint32_t style = form->WindowParams().Style;
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
}

TEST_F(FormTest, AFailingOnCreateIsReportedAndTheFormIsCreatedAllTheSame) {
    std::vector<std::string> reported;
    // An event is an object with one of its methods, so the handler has to live in a TObject.
    struct TCatcher : TObject {
        std::vector<std::string>* Out;
        void Catch(TObject*, const std::exception& E) { Out->push_back(E.what()); }
    } catcher;
    catcher.Out = &reported;
    Application->OnException = TExceptionEvent(&catcher, &TCatcher::Catch);
    TLayoutForm::ThrowOnNextCreate = true;
    TLayoutForm* form = nullptr;
    Application->CreateForm(form);
    // The exception ends only the handler: the variable is still filled and the panel still bound.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(reported, std::vector<std::string>{"creation failed"});
    EXPECT_NE(form->Panel1, nullptr);
}

TEST_F(FormTest, TheMainFormOpensCentredOnTheScreen) {
    TLayoutForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    // The layout asks for the centre of the main form, but this form is the main form, so the
    // screen takes that place.
    TMonitor* m = Screen->PrimaryMonitor();
    EXPECT_EQ(form->Left(), (m->Width() - form->Width()) / 2);
    EXPECT_EQ(form->Top(), (m->Height() - form->Height()) / 2);
    const auto* native = Backend->Window(form->Handle());
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->Visible);
    EXPECT_EQ(native->Caption, "Form1");
    // The window's bounds are the layout's client size, with nothing added for a title bar or
    // frame.
    EXPECT_EQ(native->Bounds.Width(), 284);
    EXPECT_EQ(native->Bounds.Height(), 182);
}

TEST_F(FormTest, ACentredFormKeepsItsTopLeftInsideTheDesktop) {
    // The screen is smaller than the form: plain centring would give (200 - 284) / 2 = -42 and put
    // the top left out of reach, so both positions stop at 0.
    Backend->SetScreens({{Rect(0, 0, 200, 150), Rect(0, 0, 200, 150)}});
    TLayoutForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    EXPECT_EQ(form->Left(), 0);
    EXPECT_EQ(form->Top(), 0);
}

TEST_F(FormTest, CloseBoxSendsWMCloseThroughAReplacedWindowProcAndEndsTheLoop) {
    TLayoutForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    TCloseHook hook(form);
    // The backend plays the close box. The form is the main form, so closing it ends the
    // application's loop.
    Backend->RequestClose(form->Handle());
    EXPECT_EQ(hook.Closes, 1);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormTest, AltF4ClosesTheActiveForm) {
    TLayoutForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    Pump();
    TCloseHook hook(form);
    // Goes by the keyboard to the active form, yet must arrive as the same single WM_CLOSE as the
    // close box.
    Backend->PressKey(VK_F4, {ssAlt});
    EXPECT_EQ(hook.Closes, 1);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormTest, ARefusingCloseQueryKeepsTheForm) {
    auto* form = new TForm(Application);
    form->Show();
    int asked = 0;
    struct TRefuser : TObject {
        int* Asked;
        // CanClose decides whether the close goes on: false stops it before OnClose, whose handler
        // here fails the test if it runs.
        void Query(TObject*, bool& CanClose) {
            ++*Asked;
            CanClose = false;
        }
        void Closed(TObject*, TCloseAction&) { ADD_FAILURE() << "OnClose must not run"; }
    } refuser;
    refuser.Asked = &asked;
    form->OnCloseQuery = TCloseQueryEvent(&refuser, &TRefuser::Query);
    form->OnClose = TCloseEvent(&refuser, &TRefuser::Closed);
    // SendMessage returns when the message has been handled, so the results can be checked without
    // pumping.
    SendMessage(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form->Visible());
}

TEST_F(FormTest, CloseRaisesOnCloseWithHideAndHidesAlsoWhenHidden) {
    auto* form = new TForm(Application);
    new TForm(Application); // the main form is another one
    Application->MainFormDestroyed();
    struct TCounter : TObject {
        std::vector<TCloseAction> Actions;
        void Closed(TObject*, TCloseAction& Action) { Actions.push_back(Action); }
    } counter;
    form->OnClose = TCloseEvent(&counter, &TCounter::Closed);
    form->Show();
    form->Close();
    EXPECT_FALSE(form->Visible());
    // The form is already hidden, and OnClose is raised all the same: hence two caHide in the
    // list.
    form->Close();
    EXPECT_EQ(counter.Actions, (std::vector<TCloseAction>{caHide, caHide}));
}

TEST_F(FormTest, AFormFreedFromItsOwnCloseHandlerGoesAfterTheMessage) {
    auto* form = new TForm(Application);
    form->SetName("Doomed");
    form->Show();
    struct TFreer : TObject {
        // The handler asks for the form to be freed while the form is still inside its own
        // WM_CLOSE. Freeing it there would destroy an object whose methods are still running, so
        // it waits for the loop.
        void Closed(TObject*, TCloseAction& Action) { Action = caFree; }
    } freer;
    form->OnClose = TCloseEvent(&freer, &TFreer::Closed);
    new TForm(Application);
    Application->MainFormDestroyed();
    SendMessage(form->Handle(), WM_CLOSE, 0, 0);
    // Looked up by name and not through form, since the pointer cannot tell whether the form is
    // still there.
    EXPECT_NE(Application->FindComponent("Doomed"), nullptr) << "still alive during its message";
    Pump();
    EXPECT_EQ(Application->FindComponent("Doomed"), nullptr);
}

// Counts what a closing form asks and tells; refuses the first RefuseFirst close queries.
struct TCloseRecorder : TObject {
    int Queries = 0;
    int RefuseFirst = 0;
    std::vector<TCloseAction> Closes;
    // Counts first and then compares: with RefuseFirst = 1 the first query gives 1 > 1, a refusal,
    // and the second 2 > 1, a consent. With 0 every query is granted.
    void Query(TObject*, bool& CanClose) { CanClose = ++Queries > RefuseFirst; }
    void Closed(TObject*, TCloseAction& Action) { Closes.push_back(Action); }
    // The form's events now point at this recorder, so it has to outlive the form or at least its
    // last close.
    void Attach(TCustomForm* Form) {
        Form->OnCloseQuery = TCloseQueryEvent(this, &TCloseRecorder::Query);
        Form->OnClose = TCloseEvent(this, &TCloseRecorder::Closed);
    }
};

// A dialog driven by posted messages while its modal loop runs: WM_USER + 1 sets the modal
// result mrOk, WM_USER + 2 is the close box. Each step may post the next.
class TScriptedDialog : public TForm {
public:
    explicit TScriptedDialog(TComponent* AOwner) : TForm(AOwner) {}
    std::vector<UINT> Script;
    bool ModalAtClose = false;

protected:
    // ShowModal does not return until the dialog closes, so the script has to start from inside. A
    // posted step waits until the modal loop fetches it.
    void DoShow() override {
        TForm::DoShow();
        Next();
    }

public:
    // The script's messages are answered from the table and the rest go on to TForm; without that
    // the dialog would lose its normal handling.
    void Dispatch(TMessage& Message) override {
        static constexpr TMessageHandler<TScriptedDialog> handlers[] = {
            {WM_USER + 1, &TScriptedDialog::AnswerOk},
            {WM_USER + 2, &TScriptedDialog::PressCloseBox},
        };
        if (!DispatchByTable(*this, handlers, Message))
            TForm::Dispatch(Message);
    }

private:
    static THeadlessBackend& Backend() { return THeadlessBackend::Install(); }
    // The next step is posted after the result is set, so it is fetched only after this handler
    // has returned. If the close query refuses, the dialog is still up to receive it.
    void AnswerOk() {
        SetModalResult(mrOk);
        Next();
    }
    void PressCloseBox() {
        // Noted before the close is requested, as the request may end the modal state.
        ModalAtClose = Modal() && Visible();
        Backend().RequestClose(Handle());
        Next();
    }
    // One step at a time, in order; past the end of the script nothing is posted.
    void Next() {
        if (FStep < Script.size())
            PostMessage(Handle(), Script[FStep++], 0, 0);
    }
    std::size_t FStep = 0;
};

TEST_F(FormTest, ShowModalEndsAfterTheCloseQueryAndOnCloseWithTheResult) {
    auto* main = new TForm(Application);
    main->Show();
    Pump();
    struct TCase {
        std::vector<UINT> Script;
        int RefuseFirst;
        TModalResult Expected;
        int Queries;
    };
    // In the second case mrOk meets the refusal and is dropped, so the close box gives mrCancel
    // and the second query lets it through.
    const TCase cases[] = {
        {{WM_USER + 1}, 0, mrOk, 1},
        // A refused query keeps the dialog up and modal; the close box then ends it.
        {{WM_USER + 1, WM_USER + 2}, 1, mrCancel, 2},
    };
    for (const TCase& c : cases) {
        auto* dialog = new TScriptedDialog(main);
        dialog->Script = c.Script;
        TCloseRecorder recorder;
        recorder.RefuseFirst = c.RefuseFirst;
        recorder.Attach(dialog);
        EXPECT_EQ(dialog->ShowModal(), c.Expected);
        EXPECT_EQ(recorder.Queries, c.Queries);
        // OnClose runs once even where two queries were asked, because a refused one never gets
        // that far.
        EXPECT_EQ(recorder.Closes, std::vector<TCloseAction>{caHide});
        EXPECT_FALSE(dialog->Visible());
        EXPECT_FALSE(dialog->Modal());
        // Only the longer script presses the close box, so only there was ModalAtClose noted.
        if (c.Script.size() > 1) {
            EXPECT_TRUE(dialog->ModalAtClose) << "a refused query keeps the modal state";
        }
        Pump();
        EXPECT_EQ(GetActiveWindow(), main->Handle());
        // Freed inside the loop, while the recorder its events point at is still alive.
        dialog->Free();
    }
}

TEST_F(FormTest, AReportFromOnCreateStaysInFrontOfTheMainFormWhenTheLoopStarts) {
    TLayoutForm::ThrowOnNextCreate = true;
    // No OnException handler is set here, so the report goes to the error output and to a message
    // window.
    testing::internal::CaptureStderr();
    TLayoutForm* form = nullptr;
    Application->CreateForm(form);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("creation failed"), std::string::npos);
    TCustomForm* box = nullptr;
    // The report's window is not handed out anywhere; it is found as the form that is not the
    // layout form.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) != form)
            box = Screen->Forms(i);
    ASSERT_NE(box, nullptr);
    // Posted before Run, which would otherwise not return: the loop fetches it, closes the main
    // form and ends.
    PostMessage(form->Handle(), WM_CLOSE, 0, 0);
    Application->Run();
    Pump();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(box->Visible());
    // The last window in the order is the front one. Showing the main form as the loop starts must
    // not cover the report or take the activation from it.
    EXPECT_EQ(Backend->ZOrder().back(), box->Handle());
    EXPECT_EQ(GetActiveWindow(), box->Handle());
}

TEST_F(FormTest, NewBorderIconsMakeTheWindowAgainWithTheirStyle) {
    auto* form = new TForm(Application);
    form->SetBounds(50, 60, 300, 200);
    form->Show();
    Pump();
    // The handle is kept to tell a window made again from one merely restyled.
    const HWND before = form->Handle();
    ASSERT_TRUE(Backend->Window(before)->Params.Style & WS_MAXIMIZEBOX);
    const TRect bounds = form->BoundsRect();
    form->SetBorderIcons({biSystemMenu});
    const HWND after = form->Handle();
    EXPECT_NE(after, before);
    // The old window must be gone, not left behind beside the new one.
    EXPECT_FALSE(Backend->HasWindow(before));
    const auto* native = Backend->Window(after);
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->Visible);
    // Masked to the three box styles, so other style bits do not matter; only the system menu may
    // be left.
    EXPECT_EQ(native->Params.Style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), WS_SYSMENU);
    EXPECT_EQ(form->BoundsRect(), bounds);
    Pump();
    // The form was active before, so its new window has to take the activation over.
    EXPECT_EQ(GetActiveWindow(), after);
}

TEST_F(FormTest, APopupStyleHasAOnePixelBorderAndNoSystemFrame) {
    class TBorderless : public TForm {
    public:
        using TForm::TForm;

    protected:
        // The base fills in the parameters first. Style is then replaced as a whole, which drops
        // the usual frame, while the extended and class styles are only added to.
        void CreateParams(TCreateParams& Params) override {
            TForm::CreateParams(Params);
            Params.Style = WS_POPUP | WS_BORDER;
            Params.ExStyle |= WS_EX_TOPMOST;
            Params.WindowClass.style |= CS_DROPSHADOW;
        }
    };
    auto* owner = new TForm(Application);
    auto* popup = new TBorderless(owner);
    popup->HandleNeeded();
    popup->SetClientWidth(219);
    // The client width of 219 and one pixel of border on each side make 221.
    EXPECT_EQ(popup->Width(), 221);
    const auto* native = Backend->Window(popup->Handle());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->Params.Style, WS_POPUP | WS_BORDER);
    EXPECT_TRUE(native->Params.ExStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(native->Params.ClassStyle & CS_DROPSHADOW);
    EXPECT_EQ(native->Params.Owner, owner->Handle()) << "owned: no taskbar entry";
    EXPECT_EQ(native->Bounds.Width(), 221) << "the border lies inside the surface";
}

TEST_F(FormTest, AnExceptionEscapingAHandlerIsReportedAndTheLoopGoesOn) {
    auto* form = new TForm(Application);
    form->Show();
    struct TThrower : TObject {
        void Click(TObject*) { throw Exception("boom"); }
    } thrower;
    form->OnClick = TNotifyEvent(&thrower, &TThrower::Click);
    testing::internal::CaptureStderr();
    Backend->Click(form->ClientToScreen({10, 10}));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("boom"), std::string::npos);
    // One report makes one line, so the single line break shows that it was written once.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // The message window is up, with the text and an OK button.
    TCustomForm* box = Screen->ActiveForm();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box, form);
    ASSERT_TRUE(box->Visible());
    // Return presses the OK button, which closes the window.
    Backend->PressKey(VK_RETURN);
    Pump();
    // The window may be freed by now, so the pointers are compared first and Visible is read only
    // if it is still the active form.
    EXPECT_FALSE(box == Screen->ActiveForm() && box->Visible());
}

} // namespace
