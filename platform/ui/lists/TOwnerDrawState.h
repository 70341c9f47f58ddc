#pragma once
// What an owner-drawn list item is to look like.

#include "platform/core/Rtti.h"
#include "platform/core/TSet.h"

WZ_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault,
        odHotLight, odInactive, odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
