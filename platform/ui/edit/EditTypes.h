#pragma once
// Types of the edit and list controls: border, the edit control's own style bits, and the
// owner-draw state of a list item; with the bevels, the alignment and the input method modes
// they share with other controls.

#include "platform/core/Rtti.h"
#include "platform/core/TSet.h"
#include "platform/ui/BevelTypes.h"
#include "platform/ui/TCustomForm.h"
#include "platform/ui/TInputContext.h" // TImeMode, SetImeMode
#include "platform/ui/TPanel.h"        // TAlignment, shared with the panel
#include "platform/ui/Types.h"

#include <cstdint>

// A control's border: bsNone or bsSingle of the form border styles.
using TBorderStyle = TFormBorderStyle;

// Edit control style bits (the low word of the window style).
constexpr std::uint32_t ES_LEFT = 0x0000;
constexpr std::uint32_t ES_CENTER = 0x0001;
constexpr std::uint32_t ES_RIGHT = 0x0002;
constexpr std::uint32_t ES_MULTILINE = 0x0004;
constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr std::uint32_t ES_READONLY = 0x0800;

// The edit control's undo messages.
constexpr UINT EM_CANUNDO = 0x00C6;
constexpr UINT EM_UNDO = 0x00C7;
constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
constexpr UINT WM_UNDO = 0x0304;

WZ_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault,
        odHotLight, odInactive, odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
