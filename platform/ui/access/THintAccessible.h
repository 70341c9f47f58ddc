#pragma once
// A hint window named by the text it shows: a cell's hint is a tooltip; a grid's message (a
// refusal) is a notification, which a reader speaks when it shows, as it does not a tooltip.

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/forms/TMessageHint.h"

class THintAccessible : public TAccessible {
public:
    explicit THintAccessible(TMessageHint& Hint) : TAccessible(Hint) {}

    TAccessibleRole Role() const override {
        return static_cast<TMessageHint&>(Control()).ShowsMessage() ? TAccessibleRole::Notification
                                                                    : TAccessibleRole::ToolTip;
    }
};
