#pragma once
// What the controls tell the application's one hint tracker (forms/THintTracker implements
// it): where the pointer is, a press, a key, and a control whose hint changed or that stops
// showing. Every control reports through TControl::WndProc and its setters; none keeps a hint
// window of its own.

#include "platform/ui/base/Geometry.h"

class TControl;

class THintTracking {
public:
    virtual ~THintTracking() = default;

    // The pointer moved to Client (Control's client coordinates) over Control.
    virtual void PointerMoved(TControl& Control, const TPoint& Client) = 0;
    // The pointer left Control.
    virtual void PointerLeft(TControl& Control) = 0;
    // A mouse button went down at Client over Control.
    virtual void Pressed(TControl& Control, const TPoint& Client) = 0;
    // A key went down.
    virtual void KeyPressed() = 0;
    // What Control's hint says may have changed.
    virtual void HintChanged(TControl& Control) = 0;
    // Control hides, is disabled or goes, and with it what lies on it.
    virtual void ControlGone(TControl& Control) = 0;
};

// The tracker the controls report to; nullptr while there is none (no application yet).
THintTracking* HintTracking();
void SetHintTracking(THintTracking* Tracking);
