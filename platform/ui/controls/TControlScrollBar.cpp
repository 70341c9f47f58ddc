/*
 * Publishes Visible and copies it between scroll bar settings; a source of another type, or null,
 * goes to TPersistent::Assign.
 */
#include "platform/ui/controls/TControlScrollBar.h"

WZ_REGISTER(TControlScrollBar) {
    Published.Property("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible)
        .Default(true);
}

void TControlScrollBar::Assign(const TPersistent* Source) {
    if (auto* bar = dynamic_cast<const TControlScrollBar*>(Source)) {
        FVisible = bar->FVisible;
        return;
    }
    TPersistent::Assign(Source);
}
