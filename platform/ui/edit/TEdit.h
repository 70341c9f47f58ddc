#pragma once
// The edit control as a layout places it, with its published properties.

#include "platform/ui/edit/TCustomEdit.h"

class TEdit : public TCustomEdit {
    WZ_CLASS(TEdit, TCustomEdit)

public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};
