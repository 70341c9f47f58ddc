/*
 * Registers the masked edit's bevel, mask, length limit, read-only flag, text and change event as
 * published properties, so that a layout can set them by name.
 */
#include "platform/ui/edit/TMaskEdit.h"

WZ_REGISTER(TMaskEdit) {
    PublishBevel(Published);
    Published.Property("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask);
    Published.Property("MaxLength", &TMaskEdit::MaxLength, &TMaskEdit::SetMaxLength).Default(0);
    Published.Property("ReadOnly", &TMaskEdit::ReadOnly, &TMaskEdit::SetReadOnly).Default(false);
    Published.Property("Text", &TMaskEdit::Text, &TMaskEdit::SetText);
    Published.Property("OnChange", &TMaskEdit::OnChange, &TMaskEdit::OnChange);
}
