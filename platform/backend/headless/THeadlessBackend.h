#pragma once
// The window system of the tests: in-memory screens and windows, a cursor and a native focus that
// tests set, synthetic input delivered through the same sink the real loop feeds, painting
// recorded by TRecordingPainter, and a clipboard in a string.
//
// Requests of the layer that a real system answers later (activation) are answered here the same
// way: queued, and delivered by the next ProcessNativeEvents. Input driven by a test is delivered
// at once.

#include "platform/backend/headless/TRecordingPainter.h"
#include "platform/ui/window/TWholeBackend.h"

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class THeadlessBackend : public TWholeBackend {
public:
    struct TWindowState {
        TNativeWindowParams Params;
        TRect Bounds; // surface in screen coordinates
        String Caption;
        bool Visible = false;
        TRect Dirty;               // waiting for a paint; empty when none
        std::vector<TPaintOp> Ops; // what the last paint drew
        int PaintCount = 0;
        bool TakesInput = true; // as SetPopupsTakeInput was when it was last shown
    };

    THeadlessBackend();
    ~THeadlessBackend() override;

    // TBackend
    void SetSink(TBackendSink* Sink) override;

    // TBackendLoop
    void ProcessNativeEvents(bool Wait) override;
    void Wake() override;
    void SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) override;
    void KillNativeTimer(HWND Wnd, std::uintptr_t Id) override;

    // TBackendWindows
    void CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) override;
    void DestroyNativeWindow(HWND Wnd) override;
    void ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) override;
    void SetNativeBounds(HWND Wnd, const TRect& Bounds) override;
    void SetNativeCaption(HWND Wnd, const String& Caption) override;
    void ActivateNativeWindow(HWND Wnd) override;
    void InvalidateNative(HWND Wnd, const TRect& R) override;
    TRect FrameExtents(HWND Wnd, const TNativeWindowParams& Params) override;
    bool NativePopupTakesInput(HWND Wnd) override;

    // TBackendInput
    void SetNativeMouseGrab(HWND Wnd, bool Grab) override;
    TPoint CursorPos() override;
    int CaretBlinkTime() override { return FCaretBlinkTime; }
    void ImeChanged(HWND Wnd) override;
    void ImeCancel(HWND Wnd) override;

    // TBackendFonts
    TSize TextExtent(const TBackendFont& Font, const String& Text) override;
    std::vector<int> CaretPositions(const TBackendFont& Font, std::u32string_view Chars) override;

    // TBackendDesktop
    std::vector<TBackendScreen> Screens() override;
    int SystemMetric(int Index) override;
    std::optional<TColorRef> SystemColor(int Index) override;
    void Beep() override;

    // TBackendClipboard
    String ClipboardText() override;
    void SetClipboardText(const String& Text) override;
    void SetClipboardTextAndHtml(const String& Text, const String& Html) override;
    // The HTML form the clipboard holds beside its text, empty when none.
    const String& ClipboardHtml() const { return FClipboardHtml; }
    String SelectionText() override { return FSelection; }
    // What another program selected last: the primary selection.
    void SetSelectionText(const String& Text) { FSelection = Text; }

    // Set up by tests.
    void SetScreens(std::vector<TBackendScreen> Screens);
    void SetCursorPos(TPoint P);
    void SetCaretBlinkTime(int Ms) { FCaretBlinkTime = Ms; }
    // A desktop's palette: its colour for each COLOR_* index it sets. Empty (the start): none,
    // and the layer's standard colours stand.
    void SetSystemColors(std::map<int, TColorRef> Colors) { FSystemColors = std::move(Colors); }
    // False: windows shown from now on cannot take the input, as on a window system that lets a
    // popup grab only in answer to the user's input.
    void SetPopupsTakeInput(bool Take) { FPopupsTakeInput = Take; }

    // Timers run on a clock of the test's own: AdvanceTime moves it on and reports, in order,
    // every timer that falls due on the way.
    void AdvanceTime(int Ms);

    // The native focus as the window system sees it: the window reported active last, or 0 when
    // another application holds it. SetNativeFocus moves it as a user or window manager would,
    // reporting the change at once (0: another application takes the activation).
    HWND NativeFocus() const { return FNativeFocus; }
    void SetNativeFocus(HWND Wnd);

    // Synthetic input. Screen-point forms hit the topmost visible window there (or, while a
    // grab is on, the grabbing window); all of them move the cursor.
    void MouseDown(TPoint Screen, TMouseButton Button = mbLeft, TShiftState Shift = {});
    void MouseUp(TPoint Screen, TMouseButton Button = mbLeft, TShiftState Shift = {});
    void MouseMove(TPoint Screen, TShiftState Shift = {});
    void DoubleClick(TPoint Screen, TMouseButton Button = mbLeft, TShiftState Shift = {});
    void Click(TPoint Screen, TMouseButton Button = mbLeft, TShiftState Shift = {});
    void Wheel(TPoint Screen, int Delta, TShiftState Shift = {});
    // Keys go to the natively focused window; nothing happens when none of ours has it.
    void KeyDown(int Key, TShiftState Shift = {}, const String& Text = String());
    void KeyUp(int Key, TShiftState Shift = {});
    // Down and up of one key, with its text.
    void PressKey(int Key, TShiftState Shift = {}, const String& Text = String());
    // One key press per code point of Text, with the key code of its ASCII letter or digit.
    void TypeText(const String& Text);
    // A synthetic input method in the natively focused window. As a real one, it composes
    // only while the layer says the focused control takes a composition and the input method
    // is open; false when it did not. Cursor -1: at the end of the preedit.
    bool Compose(const String& Preedit, int Cursor = -1);
    // Commits Text and ends the composition.
    bool CommitComposition(const String& Text);
    // What the input method composes now (the layer's ImeCancel empties it).
    const String& ImePreedit() const { return FImePreedit; }
    // What the layer answers the input method about the natively focused window.
    TImeQuery ImeQuery();
    int ImeChangeCount() const { return FImeChanges; }
    int ImeCancelCount() const { return FImeCancels; }
    void RequestClose(HWND Wnd);
    // The window system closes the popup Wnd by itself, as on a press outside the application.
    void DismissPopup(HWND Wnd);
    // Input that arrives while a modal loop waits (a dialog's answer): Action runs at the next
    // ProcessNativeEvents.
    void Later(std::function<void()> Action) { FPending.push_back(std::move(Action)); }
    // The user who answers whenever the program waits for input with nothing left to do (a
    // modal loop), where a real system would block: Action runs at each such wait. Empty: none.
    void WhenWaiting(std::function<void()> Action) { FWhenWaiting = std::move(Action); }
    void UserSetBounds(HWND Wnd, const TRect& Bounds);

    // Paints the window now (whole surface) and returns what was drawn.
    const std::vector<TPaintOp>& Paint(HWND Wnd);

    // Inspection.
    const TWindowState* Window(HWND Wnd) const;
    bool HasWindow(HWND Wnd) const { return FWindows.count(Wnd) != 0; }
    std::vector<HWND> ZOrder() const { return FZOrder; } // bottom first
    HWND TopWindowAt(TPoint Screen) const;
    int BeepCount() const { return FBeeps; }
    int WakeCount() const { return FWakes; }

    // The backend tests run on: created and installed by the first call.
    static THeadlessBackend& Install();

private:
    TWindowState* Find(HWND Wnd);
    void Raise(HWND Wnd);
    void Mouse(TPoint Screen, TNativeMouseKind Kind, TMouseButton Button, TShiftState Shift);
    void ReportFocus(HWND Wnd);

    struct TTimer {
        int Period = 0;
        long long Due = 0;
    };

    TBackendSink* FSink = nullptr;
    std::map<std::pair<HWND, std::uintptr_t>, TTimer> FTimers;
    long long FNow = 0; // ms
    int FCaretBlinkTime = 530;
    bool FPopupsTakeInput = true;
    std::map<HWND, TWindowState> FWindows;
    std::vector<HWND> FZOrder;
    std::vector<TBackendScreen> FScreens;
    std::map<int, TColorRef> FSystemColors;
    std::deque<std::function<void()>> FPending;
    std::function<void()> FWhenWaiting;
    HWND FNativeFocus = 0;
    HWND FGrab = 0;
    HWND FPointerWindow = 0; // the window under the pointer at the last mouse event
    TPoint FCursor;
    String FClipboard;
    String FClipboardHtml;
    String FSelection;
    int FBeeps = 0;
    String FImePreedit;
    int FImeChanges = 0;
    int FImeCancels = 0;
    int FWakes = 0;
};
