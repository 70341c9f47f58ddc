// The main form's grid with many rows: the dates of a kept file of that many rows shown (fill),
// the form made, shown and painted on such a file (open), one Delete on a date cell and one
// Ctrl+V of that many rows (also 500,000), each until the form is painted again. Delete and the
// paste save the file, as they do in the program. Built for the headless backend (bench-grid-rows).

#include "app/DateTable.h"
#include "app/TForm1.h"
#include "bench/BenchBackend.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/window/WinApi.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int startDateCol = TwzMyDropStringGrid::StartDateCol;

TDateRows datedRows(int Count) {
    TDateRows rows;
    rows.reserve(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        const TDateTime start = EncodeDate(2019, 1, 1) + i % 3000;
        rows.push_back({DateCellText(start), DateCellText(start + 3)});
    }
    return rows;
}

// A folder of its own holding dates.tsv with `Rows` rows of dates.
class KeptFile {
public:
    explicit KeptFile(int Rows)
        : FFolder(fs::temp_directory_path() / ("wz-bench-grid-" + std::to_string(getpid()))) {
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
        std::ofstream(Path(), std::ios::binary) << DateTableText(datedRows(Rows));
    }
    ~KeptFile() { fs::remove_all(FFolder); }
    String Path() const { return (FFolder / "dates.tsv").string(); }

private:
    fs::path FFolder;
};

// The main form as the program makes it, keeping its dates in `File`, shown and painted.
class MainForm {
public:
    explicit MainForm(const KeptFile& File) {
        InstallBenchBackend();
        Application->Initialize();
        Application->SetMainFormOnTaskBar(true);
        Application->CreateForm(Form1);
        Form1->KeepDatesIn(std::make_unique<TDateStore>(File.Path()));
        Form1->Show();
        Settle();
        PaintNow(Form1->Handle());
    }
    ~MainForm() {
        EndScene();
        Form1 = nullptr;
    }
    TwzMyDropStringGrid* Grid() const { return Form1->DropGrid(); }
    // The cell selected with its editor closed, as the keys of a spreadsheet want it.
    void Select(int ACol, int ARow) {
        const TRect r = Grid()->CellRect(ACol, ARow);
        ClickAt(Grid(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        Settle();
        PressKey(VK_ESCAPE);
        Settle();
    }
    // A key on the selected cell, until the form is painted again.
    void Press(int Key, TShiftState Shift = {}) {
        PressKey(Key, Shift);
        Settle();
        PaintNow(Form1->Handle());
    }
};

void perRow(benchmark::State& state) {
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void fill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const KeptFile file(0);
    MainForm form(file);
    const TDateRows dates = datedRows(rows);
    for (auto _ : state) {
        form.Grid()->SetDates(dates);
        Settle();
        PaintNow(Form1->Handle());
        state.PauseTiming();
        form.Grid()->SetDates({});
        Settle();
        state.ResumeTiming();
    }
    perRow(state);
}

void open(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const KeptFile file(rows);
    for (auto _ : state) {
        auto form = std::make_unique<MainForm>(file);
        const bool shown = form->Grid()->RowCount() == rows + 1;
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
        if (!shown)
            return state.SkipWithError("the form did not show the file's rows");
    }
    perRow(state);
}

// Empties the first date cell, then puts its date back (not timed).
void deleteOne(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const KeptFile file(rows);
    MainForm form(file);
    const String date = form.Grid()->Cells(startDateCol, 1);
    form.Select(startDateCol, 1);
    for (auto _ : state) {
        form.Press(VK_DELETE);
        state.PauseTiming();
        const bool emptied = form.Grid()->Cells(startDateCol, 1).empty();
        form.Grid()->SetCells(startDateCol, 1, date);
        state.ResumeTiming();
        if (!emptied)
            return state.SkipWithError("Delete did not empty the cell");
    }
    perRow(state);
}

// `rows` rows pasted into the first date cell of a grid holding none, written as a spreadsheet
// copies them (2019/01/04), so that 500,000 stay within what a paste takes.
void paste(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const KeptFile file(0);
    MainForm form(file);
    String text;
    for (int i = 0; i < rows; ++i) {
        const TDateTime start = EncodeDate(2019, 1, 1) + i % 3000;
        text += FormatDateTime("yyyy/mm/dd", start) + "\t" +
                FormatDateTime("yyyy/mm/dd", start + 3) + "\n";
    }
    for (auto _ : state) {
        state.PauseTiming();
        form.Grid()->SetDates({});
        SetClipboardText(text);
        form.Select(startDateCol, 1);
        state.ResumeTiming();
        form.Press('V', {ssCtrl});
        if (form.Grid()->RowCount() != rows + 1)
            return state.SkipWithError("the paste did not add the rows");
    }
    perRow(state);
}

} // namespace

BENCHMARK(fill)
    ->Name("Grid/fill")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(open)
    ->Name("Grid/open")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(deleteOne)
    ->Name("Grid/delete")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(paste)
    ->Name("Grid/paste")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(500000)
    ->Unit(benchmark::kMillisecond);
