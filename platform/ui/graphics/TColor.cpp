/*
 * Resolves colour values to plain 24-bit colours and names them for the type information. A value
 * with all the bits of clSystemColor set carries an index in its low byte, looked up in the
 * desktop's palette first and then in the fixed table. ColorToRGB and StandardColorToRGB differ
 * only in whether the desktop is asked.
 */
#include "platform/ui/graphics/TColor.h"

#include "platform/ui/window/Backend.h"

namespace {

const std::vector<TIdentMapEntry>& colorNames() {
    static const std::vector<TIdentMapEntry> names = {
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clScrollBar, "clScrollBar"},
        {clBackground, "clBackground"},
        {clActiveCaption, "clActiveCaption"},
        {clInactiveCaption, "clInactiveCaption"},
        {clMenu, "clMenu"},
        {clWindow, "clWindow"},
        {clWindowFrame, "clWindowFrame"},
        {clMenuText, "clMenuText"},
        {clWindowText, "clWindowText"},
        {clCaptionText, "clCaptionText"},
        {clActiveBorder, "clActiveBorder"},
        {clInactiveBorder, "clInactiveBorder"},
        {clAppWorkSpace, "clAppWorkSpace"},
        {clHighlight, "clHighlight"},
        {clHighlightText, "clHighlightText"},
        {clBtnFace, "clBtnFace"},
        {clBtnShadow, "clBtnShadow"},
        {clGrayText, "clGrayText"},
        {clBtnText, "clBtnText"},
        {clInactiveCaptionText, "clInactiveCaptionText"},
        {clBtnHighlight, "clBtnHighlight"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {cl3DLight, "cl3DLight"},
        {clInfoText, "clInfoText"},
        {clInfoBk, "clInfoBk"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
    };
    return names;
}

} // namespace

// The rows follow the COLOR_* indices, so one inserted or moved shifts the colours after it. Red
// is the low byte: row 13, 0xD77800, is red 0x00, green 0x78, blue 0xD7.
TColorRef StandardSysColor(int Index) {
    static const TColorRef table[] = {
        0xC8C8C8, // scroll bar
        0x000000, // background
        0xD1B499, // active caption
        0xDBCDBF, // inactive caption
        0xF0F0F0, // menu
        0xFFFFFF, // window
        0x646464, // window frame
        0x000000, // menu text
        0x000000, // window text
        0x000000, // caption text
        0xB4B4B4, // active border
        0xFCF7F4, // inactive border
        0xABABAB, // app workspace
        0xD77800, // highlight
        0xFFFFFF, // highlight text
        0xF0F0F0, // button face
        0xA0A0A0, // button shadow
        0x6D6D6D, // grey text
        0x000000, // button text
        0x000000, // inactive caption text
        0xFFFFFF, // button highlight
        0x696969, // 3D dark shadow
        0xE3E3E3, // 3D light
        0x000000, // info text
        0xE1FFFF, // info background
    };
    // The low byte of a system colour can be as high as 255, while the table ends at row 24.
    if (Index < 0 || Index >= static_cast<int>(std::size(table)))
        return 0;
    return table[Index];
}

TColorRef GetSysColor(int Index) {
    if (TBackend* backend = GetBackend()) {
        // Tests for presence, not for a value: a desktop's black (0) counts as an answer, and an
        // index it has no colour for falls through to the standard one.
        if (const std::optional<TColorRef> desktop = backend->Desktop().SystemColor(Index))
            return *desktop & 0xFFFFFF;
    }
    return StandardSysColor(Index);
}

TColorRef ColorToRGB(TColor Color) {
    // The whole top byte must match. clBtnFace, 0xFF00000F, gives index 15; clNone (0x1FFFFFFF)
    // and clDefault (0x20000000) do not match and are masked to 0xFFFFFF and 0.
    if ((Color & clSystemColor) == clSystemColor)
        return GetSysColor(Color & 0xFF);
    return static_cast<TColorRef>(Color) & 0xFFFFFF;
}

TColorRef StandardColorToRGB(TColor Color) {
    if ((Color & clSystemColor) == clSystemColor)
        return StandardSysColor(Color & 0xFF);
    return static_cast<TColorRef>(Color) & 0xFFFFFF;
}

const TTypeInfo* ColorTypeInfo() {
    // Made at the first call and kept, so each caller gets the same pointer.
    static const TTypeInfo* info = MakeIntegerTypeInfo("TColor", colorNames());
    return info;
}
