/*
 * Turns the pointer, press and key reports of controls into calls on a single TMessageHint.
 * FControl is the control being followed and FArea the part of it the current hint covers: Follow
 * sets both and Forget clears both. Moves inside the area only shift a hint that is still waiting,
 * while a move to another control or part starts over. The tracker asks for a free notification
 * from the control and the window, so Notification can drop either pointer when its object goes.
 */
#include "platform/ui/forms/THintTracker.h"

#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/forms/TMessageHint.h"
#include "platform/ui/window/WinApi.h"

void THintTracker::PointerMoved(TControl& Control, const TPoint& Client) {
    // A control holding the capture hears of the pointer outside it as well.
    if (!PtInRect(Control.ClientRect(), Client)) {
        if (&Control == FControl)
            Forget();
        return;
    }
    if (&Control != FControl || !PtInRect(FArea, Client)) {
        Follow(Control, Client, true);
        return;
    }
    // Still waiting: the hint comes where the pointer rests when the delay is over.
    if (FWindow && FWindow->Pending())
        ShowAfterPause(FWindow->PendingText(), Client);
}

void THintTracker::PointerLeft(TControl& Control) {
    if (&Control == FControl)
        Forget();
}

// The control and area are recorded although nothing shows, so later moves inside that area find
// no pending hint and leave the window hidden.
void THintTracker::Pressed(TControl& Control, const TPoint& Client) {
    Follow(Control, Client, false);
}

void THintTracker::HintChanged(TControl& Control) {
    if (!Holds(Control))
        return;
    // Kept because Forget clears FControl; it may be a child of Control. With FControl null,
    // PointerMoved then takes the Follow branch and asks for the hint afresh.
    TControl* resting = FControl;
    Forget();
    TPoint cursor;
    if (resting->IsVisibleOnScreen() && GetCursorPos(cursor))
        PointerMoved(*resting, resting->ScreenToClient(cursor));
}

void THintTracker::ControlGone(TControl& Control) {
    if (Holds(Control))
        Forget();
}

void THintTracker::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FWindow)
        FWindow = nullptr;
    // FArea can stay as it is: with FControl null, the next move calls Follow whatever the area
    // holds.
    if (AComponent == FControl) {
        FControl = nullptr;
        Hide();
    }
}

void THintTracker::Follow(TControl& Control, const TPoint& Client, bool Show) {
    if (&Control != FControl) {
        Forget();
        FControl = &Control;
        Control.FreeNotification(this);
    } else {
        Hide();
    }
    const String hint = Control.HintAt(Client, FArea);
    if (Show && !hint.empty())
        ShowAfterPause(hint, Client);
}

// Needs FControl set and FArea filled, as both are turned into screen coordinates here.
void THintTracker::ShowAfterPause(const String& Hint, const TPoint& Client) {
    TCustomForm* form = GetParentForm(FControl);
    const TPoint topLeft = FControl->ClientToScreen({FArea.Left, FArea.Top});
    const TPoint bottomRight = FControl->ClientToScreen({FArea.Right, FArea.Bottom});
    WindowFor(form)->ShowHintAfterPause(Hint, FControl->ClientToScreen(Client),
                                        {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y}, form);
}

void THintTracker::Forget() {
    Hide();
    if (FControl)
        FControl->RemoveFreeNotification(this);
    FControl = nullptr;
    FArea = {};
}

void THintTracker::Hide() {
    if (FWindow)
        FWindow->Cancel();
}

bool THintTracker::Holds(const TControl& Control) const {
    for (const TControl* c = FControl; c; c = c->Parent())
        if (c == &Control)
            return true;
    return false;
}

TMessageHint* THintTracker::WindowFor(TCustomForm* Form) {
    TComponent* owner = Form ? static_cast<TComponent*>(Form) : this;
    // A window is reused only under the same owner; for a control of another form it is freed and
    // made again.
    if (FWindow && FWindow->Owner() == owner)
        return FWindow;
    if (FWindow)
        FWindow->Free();
    FWindow = new TMessageHint(owner);
    FWindow->FreeNotification(this);
    return FWindow;
}
