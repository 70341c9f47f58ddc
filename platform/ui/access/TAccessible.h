#pragma once
// What one control tells assistive technology: its role, name and states, the parts inside it
// that are no controls of their own (a grid's cells, an editor's button), and a press that does
// what a click does. One describer class per control class (AccessibleOf picks it); a describer
// reads its control afresh at every question and keeps nothing of it but the reference.
//
// A node's children are its parts, then its child controls that are visible; a bridge shows a
// child control that sits in one of its parent's parts (Container) under that part instead.

#include "platform/ui/access/TAccessiblePart.h"
#include "platform/ui/controls/TControl.h"

#include <vector>

class TAccessible {
public:
    explicit TAccessible(TControl& Control) : FControl(Control) {}
    virtual ~TAccessible() = default;
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;

    TControl& Control() const { return FControl; }

    virtual TAccessibleRole Role() const { return TAccessibleRole::Panel; }
    virtual String Name() const { return FControl.Caption(); }
    // The hint the control shows (a button's names its key), as a toolkit's tooltip is.
    virtual String Description() const { return FControl.ShowHint() ? FControl.Hint() : String(); }
    virtual TAccessibleStates States() const;
    // Screen coordinates.
    virtual TRect Bounds() const;

    std::vector<TControl*> ChildControls() const;
    virtual int PartCount() const { return 0; }
    // Index in [0, PartCount()).
    virtual TAccessiblePart Part(int Index) const;
    // The part that has the keyboard focus while the control has it; -1: the control itself.
    virtual int FocusedPart() const { return -1; }
    // The node a reader hears of just before this one when the focus comes to it, or when it
    // moves while this one keeps the focus (the cell an in-place editor edits): its control and
    // part; nullptr for none.
    virtual TControl* FocusContext(int& Part) const {
        Part = -1;
        return nullptr;
    }
    // The part of its parent control a reader finds this control in (an in-place editor in the
    // cell it edits): the parent and the part; nullptr when it sits in the parent itself.
    virtual TControl* Container(int& Part) const {
        Part = -1;
        return nullptr;
    }
    // A child control without a window of its own that the keyboard is on while the control
    // holds the focus (a form's speed button, TButtonRow); nullptr for none.
    virtual TControl* FocusedChild() const { return nullptr; }

    virtual bool Pressable() const { return false; }
    // Does what a click does on the control (Part -1) or on one of its pressable parts.
    virtual void Press(int Part);

protected:
    // A rectangle in the control's client coordinates, in screen coordinates.
    TRect ClientToScreen(const TRect& R) const;

private:
    TControl& FControl;
};
