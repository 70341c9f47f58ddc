/*
 * Feeds the main form pseudo-random input through a headless backend and stops at the first sign
 * that the form is broken. Run calls Start, repeats Step, Settle and Check, and ends with Stop;
 * the backend, grid and popup pointers hold only between Start and Stop. One generator makes every
 * choice, so adding, removing or reordering a draw changes what a seed does. TSoakObserver hangs
 * on the application's exception event and the popup's close event, and Check reads the problem it
 * keeps.
 */
#include "tests/soak/MainFormSoak.h"

#include "app/TForm1.h"
#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/TWindowManager.h"

#include <deque>
#include <random>

namespace {

const int keys[] = {VK_LEFT,   VK_RIGHT,  VK_UP,     VK_DOWN,   VK_HOME, VK_END, VK_PRIOR,
                    VK_NEXT,   VK_TAB,    VK_RETURN, VK_ESCAPE, VK_F2,   VK_F4,  VK_BACK,
                    VK_DELETE, VK_INSERT, VK_SPACE,  'A',       'C',     'V',    'X',
                    'Z',       '0',       '1',       '9'};
const int popupKeys[] = {VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,   VK_PRIOR, VK_NEXT,
                         VK_HOME, VK_END,   VK_RETURN, VK_ESCAPE, VK_TAB,   VK_SPACE};
// Strings, not characters: 年, 月 and 日 take three bytes each in UTF-8, and SomeText counts entries,
// so it cuts none of them apart.
const char* const typed[] = {"0", "1", "2", "5", "9", "a", "Z", " ", "年", "月", "日", "-", "/"};
const char* const headers[] = {"", "開始年月日", "終了年月日"};

// Watches the program from the side: what escapes an event handler (where the program would
// show a message), and every close of the popup calendar, around the main form's own handler.
class TSoakObserver : public TObject {
public:
    void Record(TObject*, const std::exception& E) {
        Fail(std::string("an exception escaped a handler: ") + E.what());
    }
    void Watch(TwzCalendarForm* Calendar, TwzMyDropStringGrid* Grid);
    void PopupClosed(TObject* Sender, TCloseAction& Action);
    // Keeps the first problem only, as later ones are often just its consequences.
    void Fail(const std::string& What) {
        if (Problem.empty())
            Problem = What;
    }

    std::string Problem;
    int Picks = 0;  // closes of kind 13
    int Others = 0; // every other close

private:
    TwzCalendarForm* FCalendar = nullptr;
    TwzMyDropStringGrid* FGrid = nullptr;
    TCloseEvent FProgramsClose;
};

void TSoakObserver::Watch(TwzCalendarForm* Calendar, TwzMyDropStringGrid* Grid) {
    FCalendar = Calendar;
    FGrid = Grid;
    // Saved before the next line replaces it, so that PopupClosed can still run it. A second Watch
    // on the same popup would save PopupClosed itself, which would then call itself without end.
    FProgramsClose = Calendar->OnClose;
    Calendar->OnClose = TCloseEvent(this, &TSoakObserver::PopupClosed);
}

// A pick (close kind 13) writes the calendar's date into a date column's editor; any other
// close leaves the editor's text as it was.
void TSoakObserver::PopupClosed(TObject* Sender, TCloseAction& Action) {
    // Editor, text and column are read before the program's handler runs, since that handler is
    // what may change them.
    TwzInplaceEdit* editor = FGrid->InplaceEditor();
    const String before = editor ? editor->Text() : String();
    const bool dateColumn = FGrid->Col() == 1 || FGrid->Col() == 2;
    if (FProgramsClose.Assigned())
        FProgramsClose(Sender, Action);
    const int kind = FCalendar->KindOfClose();
    if (kind != 13 && kind != 27)
        return Fail("the popup closed with kind " + std::to_string(kind));
    // Counted before the editor is looked at, so a close without an editor counts too.
    kind == 13 ? ++Picks : ++Others;
    if (!editor || FGrid->InplaceEditor() != editor)
        return;
    // For a pick of 1 May 2019 in column 1 or 2 this is 2019年05月01日; a pick in another column must
    // leave the text alone, like any other close.
    const String expected =
        kind == 13 && dateColumn
            ? FormatDateTime("yyyy年MM月dd日", FCalendar->Calendar->CalendarDate())
            : before;
    if (editor->Text() != expected)
        Fail("a close of kind " + std::to_string(kind) + " left '" + editor->Text() +
             "' in the editor, not '" + expected + "'");
}

class TMainFormSoak {
public:
    explicit TMainFormSoak(std::uint64_t Seed) : FRandom(Seed), FSeed(Seed) {}
    TSoakResult Run(int Steps, std::chrono::steady_clock::time_point Deadline);

private:
    void Start();
    void Stop();
    void Step();
    void PointerStep();
    void KeyStep();
    void PopupStep();
    void WindowStep();
    void Settle();
    void AnswerQuestion();
    std::string Check() const;
    std::string CheckCells() const;
    std::string CheckPopup() const;

    // Gives 0 to Count - 1, so Count must be at least 1. The standard leaves the distribution's
    // method to the library, so a seed repeats its run only with the same standard library.
    int Below(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(FRandom); }
    bool Chance(int Percent) { return Below(100) < Percent; }
    TShiftState Modifiers();
    TPoint AnyPoint();  // anywhere in the form's client area, now and then just outside
    TPoint CellPoint(); // inside a cell of the grid, fixed ones too
    String SomeText(int MaxLength);
    void Note(const std::string& What);

    std::mt19937_64 FRandom;
    std::uint64_t FSeed;
    THeadlessBackend* FBackend = nullptr;
    TwzMyDropStringGrid* FGrid = nullptr;
    TwzCalendarForm* FCalendar = nullptr;
    // The application and the popup hold events that point here, so it must outlive both; Stop
    // destroys the application while this object still exists.
    TSoakObserver FObserver;
    std::deque<std::string> FRecent; // the last steps, for the report
    int FStep = 0;
    int FAnswers = 0;
};

// The steps call this before they send the input, so the report names the step even when its input
// is what broke the form. Answers to questions share the queue of 24 and carry the number of the
// step that raised them.
void TMainFormSoak::Note(const std::string& What) {
    FRecent.push_back(std::to_string(FStep) + ": " + What);
    if (FRecent.size() > 24)
        FRecent.pop_front();
}

TShiftState TMainFormSoak::Modifiers() {
    TShiftState shift;
    if (Chance(20))
        shift.Include(ssShift);
    if (Chance(20))
        shift.Include(ssCtrl);
    if (Chance(8))
        shift.Include(ssAlt);
    return shift;
}

TPoint TMainFormSoak::AnyPoint() {
    const TPoint origin = Form1->ClientToScreen({0, 0});
    // At a client width of 200, Below(208) - 4 runs from -4 to 203, four pixels past either edge.
    // The braces fix the order of the draws, X before Y, which a repeatable run needs.
    return {origin.X + Below(Form1->ClientWidth() + 8) - 4,
            origin.Y + Below(Form1->ClientHeight() + 8) - 4};
}

TPoint TMainFormSoak::CellPoint() {
    const TRect r = FGrid->CellRect(Below(FGrid->ColCount()), Below(FGrid->RowCount()));
    // An empty cell rectangle would lead to Below(0), which has no value to give.
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return AnyPoint();
    return FGrid->ClientToScreen(
        {r.Left + Below(r.Right - r.Left), r.Top + Below(r.Bottom - r.Top)});
}

String TMainFormSoak::SomeText(int MaxLength) {
    String text;
    for (int n = 1 + Below(MaxLength); n > 0; --n)
        text += typed[Below(static_cast<int>(std::size(typed)))];
    return text;
}

std::string pointText(TPoint p) {
    return std::to_string(p.X) + "," + std::to_string(p.Y);
}

// The mouse anywhere in the window, on the grid's cells most of the time.
void TMainFormSoak::PointerStep() {
    const int kind = Below(10);
    if (kind < 6) {
        const TPoint p = Chance(70) ? CellPoint() : AnyPoint();
        const TShiftState shift = Chance(15) ? TShiftState{ssShift} : TShiftState{};
        Note("click " + pointText(p) + (shift.Contains(ssShift) ? " with Shift" : ""));
        FBackend->Click(p, Chance(90) ? mbLeft : mbRight, shift);
    } else if (kind < 8) {
        const TPoint p = CellPoint();
        Note("double click " + pointText(p));
        FBackend->DoubleClick(p);
    } else {
        const TPoint from = Chance(70) ? CellPoint() : AnyPoint(), to = AnyPoint();
        Note("drag " + pointText(from) + " to " + pointText(to));
        FBackend->MouseDown(from);
        // Multiplying before dividing makes the last move land exactly on the end: from X 10 to X
        // 12 the moves go to 10, 11 and 12.
        for (int i = 1; i <= 3; ++i)
            FBackend->MouseMove(
                {from.X + (to.X - from.X) * i / 3, from.Y + (to.Y - from.Y) * i / 3});
        FBackend->MouseUp(to);
    }
}

// Keys with modifiers, typed and pasted text.
void TMainFormSoak::KeyStep() {
    const int kind = Below(10);
    if (kind < 6) {
        const int key = keys[Below(static_cast<int>(std::size(keys)))];
        const TShiftState shift = Modifiers();
        Note("key " + std::to_string(key) + " shift " + std::to_string(shift.Bits()));
        FBackend->PressKey(key, shift);
    } else if (kind < 9) {
        const String text = SomeText(6);
        Note("type '" + text + "'");
        FBackend->TypeText(text);
    } else {
        const String text = SomeText(14);
        Note("paste '" + text + "'");
        FBackend->SetClipboardText(text);
        FBackend->PressKey('V', {ssCtrl});
    }
}

// The editor's button and keys, and input into the popup calendar while it is open.
void TMainFormSoak::PopupStep() {
    TwzInplaceEdit* editor = FGrid->InplaceEditor();
    // Chance is drawn only while the popup is visible. With popup and editor both visible, 75 in
    // 100 steps go into the popup, 15 press the editor's button (60 in 100 of the rest) and 10
    // send a shortcut, so the popup is also asked for while it is already open.
    if (FCalendar && FCalendar->Visible() && Chance(75)) {
        const TRect b = FCalendar->BoundsRect();
        const TPoint p{b.Left + Below(b.Right - b.Left), b.Top + Below(b.Bottom - b.Top)};
        if (Chance(60)) {
            Note("click in the popup at " + pointText(p));
            Chance(85) ? FBackend->Click(p) : FBackend->DoubleClick(p);
        } else {
            const int key = popupKeys[Below(static_cast<int>(std::size(popupKeys)))];
            Note("key " + std::to_string(key) + " in the popup");
            FBackend->PressKey(key, Chance(10) ? TShiftState{ssCtrl} : TShiftState{});
        }
    } else if (editor && editor->Visible() && Chance(60)) {
        const TRect r = editor->ButtonRect();
        const TPoint p = editor->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        Note("press the editor's button at " + pointText(p));
        FBackend->Click(p);
    } else {
        const bool alt = Chance(50);
        Note(alt ? "Alt+Down" : "Ctrl+Enter");
        alt ? FBackend->PressKey(VK_DOWN, {ssAlt}) : FBackend->PressKey(VK_RETURN, {ssCtrl});
    }
}

// The activation, the window's size, the wheel and painting.
void TMainFormSoak::WindowStep() {
    const int kind = Below(10);
    if (kind < 3) {
        Note("the activation goes to another program and comes back");
        FBackend->SetNativeFocus(0);
        // Lets the program handle the loss before the focus returns; otherwise both changes would
        // reach it together.
        Settle();
        FBackend->SetNativeFocus(Form1->Handle());
    } else if (kind < 5) {
        const TRect b = FBackend->Window(Form1->Handle())->Bounds;
        const TRect to = Rect(b.Left, b.Top, b.Left + 120 + Below(500), b.Top + 90 + Below(400));
        Note("resize to " + std::to_string(to.Right - to.Left) + "x" +
             std::to_string(to.Bottom - to.Top));
        FBackend->UserSetBounds(Form1->Handle(), to);
    } else if (kind < 8) {
        const TPoint p = AnyPoint();
        const int delta = Chance(50) ? 120 : -120;
        Note("wheel " + std::to_string(delta) + " at " + pointText(p));
        FBackend->Wheel(p, delta, Chance(20) ? TShiftState{ssCtrl} : TShiftState{});
    } else {
        Note("paint");
        for (HWND wnd : FBackend->ZOrder())
            if (const auto* window = FBackend->Window(wnd); window && window->Visible)
                FBackend->Paint(wnd);
    }
}

void TMainFormSoak::Step() {
    const int kind = Below(100);
    if (kind < 35)
        PointerStep();
    else if (kind < 70)
        KeyStep();
    else if (kind < 88)
        PopupStep();
    else
        WindowStep();
}

// Called where the program waits for the user with nothing else to do: a modal loop. A
// message box gets a click on one of its buttons; anything else modal is a problem, since
// nothing would ever end it.
void TMainFormSoak::AnswerQuestion() {
    for (int i = 0; i < Screen->FormCount(); ++i) {
        auto* box = dynamic_cast<TMessageForm*>(Screen->Forms(i));
        if (!box || !box->Modal() || box->ButtonCount() == 0)
            continue;
        TSpeedButton* button = box->Button(Below(box->ButtonCount()));
        // Written before the click, which may close the box whose caption and message it quotes.
        Note("answer '" + button->Caption() + "' to '" + box->Message() + "'");
        ++FAnswers;
        button->Click();
        return;
    }
    // The problem is recorded first, then the application is told to end, so that the wait does
    // not go on for ever and Check can report it.
    FObserver.Fail("the program waits for input that no message box asks for");
    Application->Terminate();
}

// Native events come first, as they can turn into messages for the second call; Check then sees
// the form with the step's input handled.
void TMainFormSoak::Settle() {
    FBackend->ProcessNativeEvents(false);
    Application->ProcessMessages();
}

std::string TMainFormSoak::CheckCells() const {
    // Rows are added as the user needs them, from the layout's four on.
    if (FGrid->ColCount() != 3 || FGrid->RowCount() < 4)
        return "the grid has " + std::to_string(FGrid->ColCount()) + " x " +
               std::to_string(FGrid->RowCount()) + " cells";
    for (int col = 0; col < 3; ++col)
        if (FGrid->Cells(col, 0) != headers[col])
            return "header " + std::to_string(col) + " reads '" + FGrid->Cells(col, 0) + "'";
    for (int row = 1; row < FGrid->RowCount(); ++row)
        if (FGrid->Cells(0, row) != std::to_string(row))
            return "fixed cell 0," + std::to_string(row) + " reads '" + FGrid->Cells(0, row) + "'";
    // With the date columns' mask, a date cell holds nothing or an 11-character date whose
    // digits may be blank: yyyy年MM月dd日.
    if (!FGrid->OnGetEditMask.Assigned())
        return std::string();
    for (int col = 1; col < 3; ++col)
        for (int row = 1; row < FGrid->RowCount(); ++row) {
            // Counted in code points: 2019年05月01日 has 11 of them but 17 bytes.
            const std::u32string text = Utf8ToCodePoints(FGrid->Cells(col, row));
            if (text.empty())
                continue;
            bool shaped =
                text.size() == 11 && text[4] == U'年' && text[7] == U'月' && text[10] == U'日';
            // Positions 4, 7 and 10 hold the signs, the other eight digits or blanks. 2019年5月1日
            // fails with its 9 characters, while a year of four blanks passes. Once shaped is
            // false, && keeps text from being indexed, so a short text is not read past its end.
            for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
                shaped = shaped && i < static_cast<int>(text.size()) &&
                         (text[i] == U' ' || (text[i] >= U'0' && text[i] <= U'9'));
            if (!shaped)
                return "date cell " + std::to_string(col) + "," + std::to_string(row) + " reads '" +
                       FGrid->Cells(col, row) + "'";
        }
    return std::string();
}

// Open, the popup lies inside the work area; its close kind is one of its three.
std::string TMainFormSoak::CheckPopup() const {
    if (!FCalendar)
        return std::string();
    // Checked while the popup is closed too, since the kind outlasts the close.
    const int kind = FCalendar->KindOfClose();
    if (kind != 0 && kind != 13 && kind != 27)
        return "the popup's close kind is " + std::to_string(kind);
    if (!FCalendar->Visible())
        return std::string();
    // The same work area that Start gives the backend; the two must change together.
    const TRect b = FCalendar->BoundsRect(), work = Rect(0, 0, 1024, 738);
    if (b.Left < work.Left || b.Top < work.Top || b.Right > work.Right || b.Bottom > work.Bottom)
        return "the popup stands outside the work area";
    return std::string();
}

std::string TMainFormSoak::Check() const {
    // Comes first, since it happened during the step and may be the cause of what the tests below
    // would find.
    if (!FObserver.Problem.empty())
        return FObserver.Problem;
    if (Form1 == nullptr || FGrid != Form1->DropGrid())
        return "the main form or its grid is gone";
    if (FGrid->Col() < FGrid->FixedCols() || FGrid->Row() < FGrid->FixedRows())
        return "the current cell " + std::to_string(FGrid->Col()) + "," +
               std::to_string(FGrid->Row()) + " is a fixed one";
    if (std::string problem = CheckCells(); !problem.empty())
        return problem;
    if (std::string problem = CheckPopup(); !problem.empty())
        return problem;
    if (const TwzInplaceEdit* editor = FGrid->InplaceEditor(); editor && editor->Visible()) {
        const TRect e = editor->BoundsRect(), client = FGrid->ClientRect();
        if (e.Left < client.Left || e.Top < client.Top || e.Right > client.Right ||
            e.Bottom > client.Bottom)
            return "the editor stands outside the grid";
        if (editor->Parent() != FGrid)
            return "the editor is not on the grid";
    }
    return std::string();
}

// The order matters: the backend stands before the application starts, and the exception event and
// the answers are in place before CreateForm, so trouble or a question during the form's creation
// is caught too. The popup can be watched only once the form has made it.
void TMainFormSoak::Start() {
    FBackend = &THeadlessBackend::Install();
    FBackend->SetScreens({{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 738)}});
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->OnException = TExceptionEvent(&FObserver, &TSoakObserver::Record);
    FBackend->WhenWaiting([this] { AnswerQuestion(); });
    Application->CreateForm(Form1);
    FGrid = Form1->DropGrid();
    FCalendar = Form1->CalendarForm();
    if (FCalendar)
        FObserver.Watch(FCalendar, FGrid);
    Form1->Show();
    Settle();
}

// The callback goes first, since it holds this object, which dies right after Run. Then the
// application is destroyed, the events left over are drained, and the activation and Form1 are
// reset, so the next run in the same process starts afresh.
void TMainFormSoak::Stop() {
    FBackend->WhenWaiting(nullptr);
    TApplicationRef::Destroy();
    FBackend->ProcessNativeEvents(false);
    if (WindowManager().AppActive())
        WindowManager().NativeAppActivation(false);
    Form1 = nullptr;
}

TSoakResult TMainFormSoak::Run(int Steps, std::chrono::steady_clock::time_point Deadline) {
    TSoakResult result;
    Start();
    // Checked once before any step, so a form that is broken from the start is reported as step 0.
    std::string problem = Check();
    for (FStep = 1; problem.empty() && FStep <= Steps; ++FStep) {
        // Asked before each step, so a step once begun is finished and checked.
        if (std::chrono::steady_clock::now() >= Deadline)
            break;
        Step();
        Settle();
        problem = Check();
        // Set only after the check, so it counts finished steps and, on a problem, names the step
        // that failed.
        result.Steps = FStep;
    }
    // Copied before Stop, so closes and answers during the shutdown are not counted.
    result.Picks = FObserver.Picks;
    result.OtherCloses = FObserver.Others;
    result.Answers = FAnswers;
    Stop();
    if (!problem.empty()) {
        result.Problem = "seed " + std::to_string(FSeed) + ", step " +
                         std::to_string(result.Steps) + ": " + problem + "\nthe last steps:\n";
        for (const std::string& step : FRecent)
            result.Problem += "  " + step + "\n";
    }
    return result;
}

} // namespace

TSoakResult RunMainFormSoak(std::uint64_t Seed, int Steps,
                            std::chrono::steady_clock::time_point Deadline) {
    return TMainFormSoak(Seed).Run(Steps, Deadline);
}
