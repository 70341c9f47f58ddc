// The input method through IMM32 (TW32Desktop.h): the composition is the layer's to draw, inline
// at the caret as on Linux, so the system's composition window stays hidden; its candidate
// window is placed at the caret.

#include "platform/backend/win32/TW32Desktop.h"
#include "platform/backend/win32/W32Scale.h"
#include "platform/os/WideText.h"

#include <imm.h>

namespace {

std::wstring compositionText(HIMC Context, DWORD Which) {
    // Asked without a buffer, IMM returns the size in bytes, not characters: 6 bytes make a string
    // of 3 units. Zero (nothing there) and negative values (errors) both give an empty string.
    const LONG bytes = ImmGetCompositionStringW(Context, Which, nullptr, 0);
    if (bytes <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(bytes) / sizeof(wchar_t), L'\0');
    ImmGetCompositionStringW(Context, Which, text.data(), static_cast<DWORD>(bytes));
    return text;
}

// Code points of Text before its UTF-16 unit Units.
int codePointsBefore(const std::wstring& Text, std::size_t Units) {
    // A character outside the BMP is two UTF-16 units but one code point: with one such character
    // after "a", a cursor at unit 3 becomes 2. Units must not exceed the length of Text, or substr
    // throws.
    return static_cast<int>(Utf8Length(NarrowText(std::wstring_view(Text).substr(0, Units))));
}

} // namespace

// True means the message is finished: Handle then returns 0 and DefWindowProcW does not see it,
// except where it is called here. Passing the start or the composition on would bring up the
// system's own composition window and its handling of the result.
bool TW32Desktop::OnIme(HWND Window, TW32Id Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_IME_SETCONTEXT:
        DefWindowProcW(Window, Msg, WParam, LParam & ~ISC_SHOWUICOMPOSITIONWINDOW);
        return true;
    case WM_IME_STARTCOMPOSITION:
        PlaceImeWindows(Window, Wnd);
        return true;
    case WM_IME_COMPOSITION: {
        const HIMC context = ImmGetContext(Window);
        std::wstring commit, preedit;
        int cursor = 0;
        // One message can carry both a finished result and the start of the next composition, so
        // the two flags are tested independently and reported in one event.
        if (LParam & GCS_RESULTSTR)
            commit = compositionText(context, GCS_RESULTSTR);
        if (LParam & GCS_COMPSTR) {
            preedit = compositionText(context, GCS_COMPSTR);
            const LONG units = ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0);
            // When the cursor can't be read, it goes to the end of the preedit.
            cursor = codePointsBefore(preedit, units < 0 ? preedit.size() : std::size_t(units));
        }
        ImmReleaseContext(Window, context);
        FEvents.ImeComposition(Wnd, NarrowText(commit), NarrowText(preedit), cursor);
        // The event may have moved the caret, so the windows are placed again after it.
        PlaceImeWindows(Window, Wnd);
        return true;
    }
    case WM_IME_ENDCOMPOSITION:
        // Empty texts take the last preedit off the layer's display.
        FEvents.ImeComposition(Wnd, {}, {}, 0);
        return true;
    default:
        return false;
    }
}

void TW32Desktop::PlaceImeWindows(HWND Window, TW32Id Wnd) {
    const TW32ImeQuery query = FEvents.ImeQuery(Wnd);
    if (!query.Accepts)
        return;
    const HIMC context = ImmGetContext(Window);
    if (context == nullptr)
        return;
    // IMM wants device pixels: at 150 % a caret at x = 100 goes to 150.
    const RECT caret = ToDevice(query.Caret);
    COMPOSITIONFORM composition{CFS_POINT, {caret.left, caret.top}, {}};
    ImmSetCompositionWindow(context, &composition);
    // Below the caret, never over the line being written.
    CANDIDATEFORM candidate{0, CFS_EXCLUDE, {caret.left, caret.bottom}, caret};
    ImmSetCandidateWindow(context, &candidate);
    ImmReleaseContext(Window, context);
}

void TW32Desktop::ImeChanged(TW32Id Wnd) {
    const TWindow* window = Find(Wnd);
    if (window == nullptr)
        return;
    const TW32ImeQuery query = FEvents.ImeQuery(Wnd);
    // A control that takes no composition gets the keys themselves.
    ImmAssociateContextEx(window->Native, nullptr, query.Accepts ? IACE_DEFAULT : 0);
    if (!query.Accepts)
        return;
    // This needs the association made above: without one, ImmGetContext has no context to set open
    // or closed.
    if (query.SetOpen) {
        const HIMC context = ImmGetContext(window->Native);
        if (context != nullptr) {
            ImmSetOpenStatus(context, query.Open);
            ImmReleaseContext(window->Native, context);
        }
    }
    PlaceImeWindows(window->Native, Wnd);
}

void TW32Desktop::ImeCancel(TW32Id Wnd) {
    const TWindow* window = Find(Wnd);
    if (window == nullptr)
        return;
    if (const HIMC context = ImmGetContext(window->Native)) {
        // CPS_CANCEL drops the composition; CPS_COMPLETE would commit it as text.
        ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
        ImmReleaseContext(window->Native, context);
    }
}
