#pragma once
// A panel: with a caption it is a label (the calendar's month), without one a plain container.

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/controls/TPanel.h"

class TPanelAccessible : public TAccessible {
public:
    explicit TPanelAccessible(TPanel& Panel) : TAccessible(Panel) {}

    TAccessibleRole Role() const override {
        return Control().Caption().empty() ? TAccessibleRole::Panel : TAccessibleRole::Label;
    }
};
