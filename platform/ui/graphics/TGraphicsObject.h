#pragma once
// The base of fonts, brushes and pens: a persistent value that tells its user when it changes.

#include "platform/core/TPersistent.h"

class TGraphicsObject : public TPersistent {
    WZ_CLASS(TGraphicsObject, TPersistent)

public:
    TGraphicsObject() = default;
    TNotifyEvent OnChange;

protected:
    void Changed();
};
