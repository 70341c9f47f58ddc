#include "tests/soak/MainFormSoak.h"

#include "app/Unit1.h"
#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TWindowManager.h"

#include <deque>
#include <random>

namespace {

const int keys[] = {VK_LEFT,   VK_RIGHT,  VK_UP,     VK_DOWN,   VK_HOME, VK_END, VK_PRIOR,
                    VK_NEXT,   VK_TAB,    VK_RETURN, VK_ESCAPE, VK_F2,   VK_F4,  VK_BACK,
                    VK_DELETE, VK_INSERT, VK_SPACE,  'A',       'C',     'V',    'X',
                    'Z',       '0',       '1',       '9'};
const char* const typed[] = {"0", "1", "2", "5", "9", "a", "Z", " ", "年", "月", "日", "-", "/"};
const char* const headers[] = {"", "開始年月日", "終了年月日"};

// Receives what escapes an event handler, where the program would show a message.
class TExceptionRecorder : public TObject {
public:
    void Record(TObject*, const std::exception& E) {
        if (Message.empty())
            Message = E.what();
    }
    std::string Message;
};

class TMainFormSoak {
public:
    explicit TMainFormSoak(std::uint64_t Seed) : FRandom(Seed), FSeed(Seed) {}
    TSoakResult Run(int Steps);

private:
    void Start();
    void Stop();
    void Step();
    void Settle();
    std::string Check() const;
    std::string CheckCells() const;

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
    TExceptionRecorder FExceptions;
    std::deque<std::string> FRecent; // the last steps, for the report
    int FStep = 0;
};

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
    return {origin.X + Below(Form1->ClientWidth() + 8) - 4,
            origin.Y + Below(Form1->ClientHeight() + 8) - 4};
}

TPoint TMainFormSoak::CellPoint() {
    const TRect r = FGrid->CellRect(Below(FGrid->ColCount()), Below(FGrid->RowCount()));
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

void TMainFormSoak::Step() {
    const int kind = Below(100);
    if (kind < 25) {
        const TPoint p = Chance(70) ? CellPoint() : AnyPoint();
        const TShiftState shift = Chance(15) ? TShiftState{ssShift} : TShiftState{};
        Note("click " + pointText(p) + (shift.Contains(ssShift) ? " with Shift" : ""));
        FBackend->Click(p, Chance(90) ? mbLeft : mbRight, shift);
    } else if (kind < 32) {
        const TPoint p = CellPoint();
        Note("double click " + pointText(p));
        FBackend->DoubleClick(p);
    } else if (kind < 38) {
        const TPoint from = Chance(70) ? CellPoint() : AnyPoint(), to = AnyPoint();
        Note("drag " + pointText(from) + " to " + pointText(to));
        FBackend->MouseDown(from);
        for (int i = 1; i <= 3; ++i)
            FBackend->MouseMove(
                {from.X + (to.X - from.X) * i / 3, from.Y + (to.Y - from.Y) * i / 3});
        FBackend->MouseUp(to);
    } else if (kind < 62) {
        const int key = keys[Below(static_cast<int>(std::size(keys)))];
        const TShiftState shift = Modifiers();
        Note("key " + std::to_string(key) + " shift " + std::to_string(shift.Bits()));
        FBackend->PressKey(key, shift);
    } else if (kind < 78) {
        const String text = SomeText(6);
        Note("type '" + text + "'");
        FBackend->TypeText(text);
    } else if (kind < 83) {
        const String text = SomeText(14);
        Note("paste '" + text + "'");
        FBackend->SetClipboardText(text);
        FBackend->PressKey('V', {ssCtrl});
    } else if (kind < 87) {
        Note("the activation goes to another program and comes back");
        FBackend->SetNativeFocus(0);
        Settle();
        FBackend->SetNativeFocus(Form1->Handle());
    } else if (kind < 91) {
        const TRect b = FBackend->Window(Form1->Handle())->Bounds;
        const TRect to = Rect(b.Left, b.Top, b.Left + 120 + Below(500), b.Top + 90 + Below(400));
        Note("resize to " + std::to_string(to.Right - to.Left) + "x" +
             std::to_string(to.Bottom - to.Top));
        FBackend->UserSetBounds(Form1->Handle(), to);
    } else if (kind < 95) {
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

void TMainFormSoak::Settle() {
    FBackend->ProcessNativeEvents(false);
    Application->ProcessMessages();
}

std::string TMainFormSoak::CheckCells() const {
    if (FGrid->ColCount() != 3 || FGrid->RowCount() != 4)
        return "the grid has " + std::to_string(FGrid->ColCount()) + " x " +
               std::to_string(FGrid->RowCount()) + " cells";
    for (int col = 0; col < 3; ++col)
        if (FGrid->Cells(col, 0) != headers[col])
            return "header " + std::to_string(col) + " reads '" + FGrid->Cells(col, 0) + "'";
    for (int row = 1; row < 4; ++row)
        if (!FGrid->Cells(0, row).empty())
            return "fixed cell 0," + std::to_string(row) + " reads '" + FGrid->Cells(0, row) + "'";
    // With the date columns' mask, a date cell holds nothing or an 11-character date whose
    // digits may be blank: yyyy年MM月dd日.
    if (!FGrid->OnGetEditMask.Assigned())
        return std::string();
    for (int col = 1; col < 3; ++col)
        for (int row = 1; row < 4; ++row) {
            const std::u32string text = Utf8ToCodePoints(FGrid->Cells(col, row));
            if (text.empty())
                continue;
            bool shaped =
                text.size() == 11 && text[4] == U'年' && text[7] == U'月' && text[10] == U'日';
            for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
                shaped = shaped && i < static_cast<int>(text.size()) &&
                         (text[i] == U' ' || (text[i] >= U'0' && text[i] <= U'9'));
            if (!shaped)
                return "date cell " + std::to_string(col) + "," + std::to_string(row) + " reads '" +
                       FGrid->Cells(col, row) + "'";
        }
    return std::string();
}

std::string TMainFormSoak::Check() const {
    if (!FExceptions.Message.empty())
        return "an exception escaped a handler: " + FExceptions.Message;
    if (Form1 == nullptr || FGrid != Form1->DropGrid())
        return "the main form or its grid is gone";
    if (FGrid->Col() < FGrid->FixedCols() || FGrid->Row() < FGrid->FixedRows())
        return "the current cell " + std::to_string(FGrid->Col()) + "," +
               std::to_string(FGrid->Row()) + " is a fixed one";
    if (std::string problem = CheckCells(); !problem.empty())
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

void TMainFormSoak::Start() {
    FBackend = &THeadlessBackend::Install();
    FBackend->SetScreens({{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 738)}});
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->OnException = TExceptionEvent(&FExceptions, &TExceptionRecorder::Record);
    Application->CreateForm(Form1);
    FGrid = Form1->DropGrid();
    Form1->Show();
    Settle();
}

void TMainFormSoak::Stop() {
    TApplicationRef::Destroy();
    FBackend->ProcessNativeEvents(false);
    if (WindowManager().AppActive())
        WindowManager().NativeAppActivation(false);
    Form1 = nullptr;
}

TSoakResult TMainFormSoak::Run(int Steps) {
    TSoakResult result;
    Start();
    std::string problem = Check();
    for (FStep = 1; problem.empty() && FStep <= Steps; ++FStep) {
        Step();
        Settle();
        problem = Check();
        result.Steps = FStep;
    }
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

TSoakResult RunMainFormSoak(std::uint64_t Seed, int Steps) {
    return TMainFormSoak(Seed).Run(Steps);
}
