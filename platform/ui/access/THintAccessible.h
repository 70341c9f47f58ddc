#pragma once
// A hint window (a grid's message or a cell's hint): a tooltip named by the text it shows.

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/forms/TMessageHint.h"

class THintAccessible : public TAccessible {
public:
    explicit THintAccessible(TMessageHint& Hint) : TAccessible(Hint) {}

    TAccessibleRole Role() const override { return TAccessibleRole::ToolTip; }
};
