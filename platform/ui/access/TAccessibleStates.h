#pragma once
// The states of a thing on the screen that assistive technology reads out or acts on.

struct TAccessibleStates {
    bool Invisible = false;  // not on the screen (hidden, or scrolled out of view)
    bool Disabled = false;   // does not take input
    bool Focusable = false;  // can take the keyboard focus
    bool Focused = false;    // has it
    bool Selectable = false; // can be the selected one of its container
    bool Selected = false;   // is it
    bool ReadOnly = false;   // text that can be read and selected, not changed
    bool Editable = false;   // text the user can change
    bool Active = false;     // the active top-level window
    bool Invalid = false;    // text the program refuses as it stands (an invalid entry)
    friend bool operator==(const TAccessibleStates&, const TAccessibleStates&) = default;
};
