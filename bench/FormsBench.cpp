// The program's main form and its popup calendar: a full repaint of each, a press on a date
// editor's button until the calendar is painted, and a press on 翌月 or 前月 until the new month
// is painted. Built for the headless backend (bench-forms) and for Qt's offscreen platform with
// real fonts and pixels (bench-forms-qt).

#include "app/TForm1.h"
#include "bench/BenchBackend.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/window/WinApi.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int endDateCol = 2; // its editor's button opens the calendar

// The main form as the program makes and shows it, with the editor of a date cell open.
class MainFormScene {
public:
    MainFormScene() {
        InstallBenchBackend();
        Application->Initialize();
        Application->SetMainFormOnTaskBar(true);
        Application->CreateForm(Form1);
        Form1->Show();
        Settle();
        Grid()->SetCells(endDateCol, 1, "2019年01月04日");
        const TRect cell = Grid()->CellRect(endDateCol, 1);
        Press(Grid(), cell);
        PressKey(VK_F2);
        Settle();
    }
    ~MainFormScene() {
        EndScene();
        Form1 = nullptr;
    }
    TwzMyDropStringGrid* Grid() const { return Form1->DropGrid(); }
    bool Editing() const {
        TwzInplaceEdit* editor = Grid()->InplaceEditor();
        return editor != nullptr && editor->Visible() && editor->Focused();
    }
    TwzCalendarForm* Calendar() const { return Form1->CalendarForm(); }
    // A press and release of the left button at the middle of a rectangle of the control.
    void Press(TWinControl* Control, const TRect& R) {
        ClickAt(Control, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        Settle();
    }
    void PressEditorButton() {
        TwzInplaceEdit* editor = Grid()->InplaceEditor();
        Press(editor, editor->ButtonRect());
    }
    void PressButton(TControl* Button) { Press(Button->Parent(), Button->BoundsRect()); }
    // Opens the calendar from the cell being edited: why it could not, or nullptr.
    const char* OpenCalendar() {
        if (!Editing())
            return "the date cell's editor did not open";
        PressEditorButton();
        return Calendar()->Visible() ? nullptr : "the calendar did not open";
    }
};

void fullRepaintOfTheMainForm(benchmark::State& state) {
    MainFormScene scene;
    if (!scene.Editing())
        return state.SkipWithError("the date cell's editor did not open");
    for (auto _ : state)
        PaintNow(Form1->Handle());
}

void fullRepaintOfTheCalendar(benchmark::State& state) {
    MainFormScene scene;
    if (const char* failed = scene.OpenCalendar())
        return state.SkipWithError(failed);
    for (auto _ : state)
        PaintNow(scene.Calendar()->Handle());
}

// As above, on a dark desktop palette: each of the calendar's own colours is kept readable on
// what lies behind it as it is painted.
void fullRepaintOfTheCalendarOnADarkPalette(benchmark::State& state) {
    MainFormScene scene;
    if (const char* failed = scene.OpenCalendar())
        return state.SkipWithError(failed);
    UseDarkDesktopPalette();
    Settle();
    for (auto _ : state)
        PaintNow(scene.Calendar()->Handle());
}

// From the press to the painted calendar; closing it again is not timed.
void openTheCalendar(benchmark::State& state) {
    MainFormScene scene;
    if (!scene.Editing())
        return state.SkipWithError("the date cell's editor did not open");
    for (auto _ : state) {
        scene.PressEditorButton();
        PaintNow(scene.Calendar()->Handle());
        state.PauseTiming();
        const bool opened = scene.Calendar()->Visible();
        scene.Calendar()->Close();
        Settle();
        state.ResumeTiming();
        if (!opened)
            return state.SkipWithError("the button did not open the calendar");
    }
}

// 翌月 and 前月 in turn, each until the month is painted, so the calendar stays near 2019.
void pageTheCalendar(benchmark::State& state) {
    MainFormScene scene;
    if (!scene.Editing())
        return state.SkipWithError("the date cell's editor did not open");
    scene.PressEditorButton();
    TwzCalendarForm* calendar = scene.Calendar();
    const TDateTime start = calendar->Calendar->CalendarDate();
    for (auto _ : state) {
        scene.PressButton(calendar->btnNextMonth);
        PaintNow(calendar->Handle());
        scene.PressButton(calendar->btnPrevMonth);
        PaintNow(calendar->Handle());
    }
    if (!calendar->Visible() || calendar->Calendar->CalendarDate() != start)
        state.SkipWithError("the buttons did not page the open calendar");
    state.counters["per press"] =
        benchmark::Counter(static_cast<double>(2 * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(fullRepaintOfTheMainForm)->Name("MainForm/full-repaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRepaintOfTheCalendar)->Name("Calendar/full-repaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRepaintOfTheCalendarOnADarkPalette)
    ->Name("Calendar/full-repaint-dark")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(openTheCalendar)->Name("Calendar/press-button-to-painted")->Unit(benchmark::kMicrosecond);
BENCHMARK(pageTheCalendar)->Name("Calendar/next-month-to-painted")->Unit(benchmark::kMicrosecond);
