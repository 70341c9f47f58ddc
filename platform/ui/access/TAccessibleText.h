#pragma once
// The text of an edit control as assistive technology reads it: what the control shows (a
// mask's literals and blanks included), the caret and the selection, in code points.

#include "platform/rtl/String.h"

struct TAccessibleText {
    String Text;
    int Caret = 0;     // [0, length of Text]
    int SelStart = 0;  // [0, length of Text]
    int SelLength = 0; // nothing selected when 0
    friend bool operator==(const TAccessibleText&, const TAccessibleText&) = default;
};
