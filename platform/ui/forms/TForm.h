#pragma once
// The form class that layouts and programs derive from.

#include "platform/ui/forms/TCustomForm.h"

class TForm : public TCustomForm {
    WZ_CLASS(TForm, TCustomForm)

public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};
