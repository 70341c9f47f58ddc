#pragma once
// A form's scroll bar settings as its layout stores them. Forms here do not scroll; the
// setting is kept so that layouts read and write unchanged.

#include "platform/core/TPersistent.h"

class TControlScrollBar : public TPersistent {
    WZ_CLASS(TControlScrollBar, TPersistent)

public:
    TControlScrollBar() = default;
    void Assign(const TPersistent* Source) override;
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }

private:
    bool FVisible = true;
};
