#pragma once
// The input method's vocabulary, shared by the layer and the backends: the mode a window asks
// for, what the input method composes, and what it asks of the focused control.

#include "platform/core/Rtti.h"
#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/window/LParamPointer.h"
#include "platform/ui/window/MessageView.h"
#include "platform/ui/window/Messages.h"

// What the input method editor of a window should do when the window takes the focus.
WZ_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata,
        imKata, imChinese, imSHanguel, imHanguel)

// One report of the input method: Commit is text it is done with, which goes in as typed
// characters; Preedit is what it composes now, shown at the caret without being part of the
// text (empty: no composition), with its own cursor Cursor code points into it.
struct TImeComposition {
    String Commit;
    String Preedit;
    int Cursor = 0;
};

// What the input method asks of the focused control. The control fills in the first part (in
// its client coordinates); the layer adds the rest and hands it to the backend with CaretRect
// in surface coordinates.
struct TImeQuery {
    bool Accepts = false; // the control takes text through a composition
    TRect CaretRect;      // where the candidate window goes: the caret, its height the line's
    String Surrounding;   // the control's text around the caret and the selection
    int Cursor = 0;       // code points into Surrounding
    int Anchor = 0;       // the other end of the selection
    TImeMode Mode = imDontCare;
    bool Open = false; // the input method is open, not closed by imClose or its toggle key
};

// Messages of the input method to the focused control:
//   WM_IME_REQUEST         LParam: a TImeQuery* to fill in; Result 1 when the control did
//   WM_IME_COMPOSITION     LParam: a const TImeComposition*
//   WM_IME_ENDCOMPOSITION  the composition ends now: WParam 1 commits what it shows, 0 drops it
constexpr UINT WM_IME_ENDCOMPOSITION = 0x010E;
constexpr UINT WM_IME_COMPOSITION = 0x010F;
constexpr UINT WM_IME_REQUEST = 0x0288;

using TWMImeRequest = TLParamPointer<TImeQuery>;
using TWMImeComposition = TLParamPointer<const TImeComposition>;

class TWMImeEndComposition : public TMessageView {
public:
    using TMessageView::TMessageView;

    bool Commits() const { return FMessage.WParam != 0; }
};

// The key that opens and closes the input method on a Japanese keyboard (半角/全角).
constexpr int VK_KANJI = 0x19;
