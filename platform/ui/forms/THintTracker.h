#pragma once
// The application's hints: the hint of the control under the pointer (TControl::HintAt) shows
// in a TMessageHint once the pointer has rested for the hint delay, below the pointer and
// below the control, or the part of it the hint is about (a grid's cell). It stays while the
// pointer moves within that part and goes when the pointer leaves it or the window, at a press
// (and comes back only from another part), at a key, and when the control hides, is disabled
// or goes. A change of the hint under the resting pointer shows the new one after the delay.
// The window belongs to the form of the control, so it goes with the form.

#include "platform/core/TComponent.h"
#include "platform/ui/controls/THintTracking.h"

class TCustomForm;
class TMessageHint;

class THintTracker : public TComponent, public THintTracking {
public:
    THintTracker() : TComponent(nullptr) {}
    THintTracker(const THintTracker&) = delete;
    THintTracker& operator=(const THintTracker&) = delete;

    // The window the hints show in; nullptr before the first hint.
    TMessageHint* Window() const { return FWindow; }

    // THintTracking
    void PointerMoved(TControl& Control, const TPoint& Client) override;
    void PointerLeft(TControl& Control) override;
    void Pressed(TControl& Control, const TPoint& Client) override;
    void KeyPressed() override { Forget(); }
    void HintChanged(TControl& Control) override;
    void ControlGone(TControl& Control) override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Follows Control with the pointer at Client, and shows its hint there after the delay
    // when Show says so (not at a press).
    void Follow(TControl& Control, const TPoint& Client, bool Show);
    void ShowAfterPause(const String& Hint, const TPoint& Client);
    // Forgets the control and hides the hint.
    void Forget();
    void Hide();
    // Control is the one followed or holds it.
    bool Holds(const TControl& Control) const;
    TMessageHint* WindowFor(TCustomForm* Form);

    TControl* FControl = nullptr;
    TRect FArea; // FControl's client coordinates
    TMessageHint* FWindow = nullptr;
};
