#pragma once
// The masked edit control as a layout places it, with its published properties.

#include "platform/ui/edit/TCustomMaskEdit.h"

class TMaskEdit : public TCustomMaskEdit {
    WZ_CLASS(TMaskEdit, TCustomMaskEdit)

public:
    explicit TMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}
};
