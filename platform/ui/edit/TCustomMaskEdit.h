#pragma once
// An edit control whose text goes through an edit mask (TMaskEngine.h): its mask, and whether
// what was typed is blank or complete.

#include "platform/ui/edit/TCustomEdit.h"

class TCustomMaskEdit : public TCustomEdit {
    WZ_CLASS(TCustomMaskEdit, TCustomEdit)

public:
    explicit TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

    const String& EditMask() const { return GetEditMask(); }
    void SetEditMask(const String& Value) { TCustomEdit::SetEditMask(Value); }
    using TCustomEdit::IsMasked;
    // With a mask: nothing entered at all.
    bool IsBlank() const { return Engine().IsBlank(); }
    // With a mask: every required position filled (always true without one).
    bool IsComplete() const { return Engine().IsComplete(); }
};
