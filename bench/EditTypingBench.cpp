// A key typed into an edit control that holds a long text, with the repaint it causes: one
// character typed at the end (or in the middle) and one Backspace per iteration, so the text keeps
// its length. The "per key" column is the time of one key and its paint. A key composed through
// an input method in the middle of the text does what a key of the method does there: the
// composition shown, the method's query for the caret and its surroundings, the paint. Built for
// the headless
// backend (bench-edit-typing) and for Qt's offscreen platform with real fonts
// (bench-edit-typing-qt).

#include "bench/BenchBackend.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"
#include "platform/ui/window/TWindowManager.h"
#include "platform/ui/window/WinApi.h"

#include <benchmark/benchmark.h>

namespace {

// A shown form with one focused edit holding `length` characters, caret at the end.
class EditScene {
public:
    explicit EditScene(int length) {
        InstallBenchBackend();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 400, 120);
        FEdit = new TEdit(FForm);
        FEdit->SetParent(FForm);
        FEdit->SetBounds(10, 10, 300, 21);
        FForm->Show();
        Settle();
        FEdit->SetFocus();
        FEdit->SetText(String(static_cast<std::size_t>(length), 'a'));
        FEdit->Deselect();
        Settle();
    }
    ~EditScene() { EndScene(); }
    // A key down and up as the window system reports them, then the repaint it asked for.
    void Press(int key, const String& text = String()) {
        WindowManager().NativeKey(FForm->Handle(), true, key, {}, text);
        WindowManager().NativeKey(FForm->Handle(), false, key, {}, String());
        Settle();
        PaintNow(FForm->Handle());
    }
    // A composition from the input method as a key of it changes it, the method's query of the
    // caret that follows, then the repaint.
    void Compose(const String& Preedit) {
        const int length = static_cast<int>(Utf8ToCodePoints(Preedit).size());
        WindowManager().NativeImeComposition(FForm->Handle(), {String(), Preedit, length});
        FQuery = WindowManager().NativeImeQuery(FForm->Handle());
        Settle();
        PaintNow(FForm->Handle());
    }
    TEdit* Edit() const { return FEdit; }
    const TImeQuery& LastQuery() const { return FQuery; }

private:
    TForm* FForm = nullptr;
    TEdit* FEdit = nullptr;
    TImeQuery FQuery;
};

void perKey(benchmark::State& state, long keys) {
    state.counters["per key"] = benchmark::Counter(
        static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void typeAndErase(benchmark::State& state, int caret) {
    const auto length = static_cast<std::size_t>(state.range(0));
    EditScene scene(static_cast<int>(length));
    scene.Edit()->SetSelStart(caret);
    for (auto _ : state) {
        scene.Press('X', "x");
        scene.Press(VK_BACK);
    }
    if (scene.Edit()->Text().size() != length || scene.Edit()->SelStart() != caret)
        state.SkipWithError("the keys did not reach the edit");
    perKey(state, 2 * state.iterations());
}

void typeAtTheEnd(benchmark::State& state) {
    typeAndErase(state, static_cast<int>(state.range(0)));
}

// What follows the caret moves with every key.
void typeInTheMiddle(benchmark::State& state) {
    typeAndErase(state, static_cast<int>(state.range(0) / 2));
}

// "a" composed as あ in the middle of the text, then taken back (the method's Backspace).
void composeInTheMiddle(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    EditScene scene(static_cast<int>(length));
    scene.Edit()->SetSelStart(static_cast<int>(length / 2));
    for (auto _ : state) {
        scene.Compose("あ");
        scene.Compose(String());
    }
    scene.Compose("あ");
    if (scene.Edit()->Composition() != "あ" || !scene.LastQuery().Accepts ||
        scene.LastQuery().CaretRect.Left <= 0 || scene.Edit()->Text().size() != length)
        state.SkipWithError("the composition did not reach the edit");
    perKey(state, 2 * state.iterations());
}

} // namespace

BENCHMARK(typeAtTheEnd)
    ->Name("Edit/type-at-end")
    ->Arg(11)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(typeInTheMiddle)
    ->Name("Edit/type-in-middle")
    ->Arg(11)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(composeInTheMiddle)
    ->Name("Edit/compose-in-middle")
    ->Arg(11)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
