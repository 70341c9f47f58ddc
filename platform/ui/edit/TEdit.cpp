/*
 * Registers TEdit and binds each published name to accessors or an event it inherits from
 * TCustomEdit.
 */
#include "platform/ui/edit/TEdit.h"

WZ_REGISTER(TEdit) {
    // The defaults of Alignment, AutoSelect, BorderStyle and ImeMode repeat the field initialisers
    // in TCustomEdit; change both together.
    Published.Property("Alignment", &TEdit::Alignment, &TEdit::SetAlignment).Default(taLeftJustify);
    Published.Property("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect).Default(true);
    Published.Property("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle)
        .Default(bsSingle);
    PublishBevel(Published);
    Published.Property("ImeMode", &TEdit::ImeMode, &TEdit::SetImeMode).Default(imDontCare);
    Published.Property("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength).Default(0);
    Published.Property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly).Default(false);
    Published.Property("Text", &TEdit::Text, &TEdit::SetText);
    Published.Property("OnChange", &TEdit::OnChange, &TEdit::OnChange);
}
