#pragma once
// A speed button: a push button named by its caption, pressed as a click presses it; focusable
// where its window leads the keyboard to it, focused while the keyboard is on it.

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/controls/TSpeedButton.h"

class TSpeedButtonAccessible : public TAccessible {
public:
    explicit TSpeedButtonAccessible(TSpeedButton& Button) : TAccessible(Button) {}

    TAccessibleRole Role() const override { return TAccessibleRole::PushButton; }
    TAccessibleStates States() const override;
    bool Pressable() const override { return Control().Enabled(); }
    void Press(int Part) override;
};
