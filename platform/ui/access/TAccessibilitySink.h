#pragma once
// The layer's side of a screen reader's questions, as TBackendSink is the layer's side of native
// events: a backend's accessibility bridge finds the controls it describes and does what a
// reader asks for through this alone. Everything runs on the user-interface thread.

#include "platform/rtl/String.h"
#include "platform/ui/base/Handles.h"

class TAccessible;
class TControl;
class TEditAccessible;

class TAccessibilitySink {
public:
    virtual ~TAccessibilitySink() = default;
    // The control shown in the top-level native window Wnd; nullptr for none.
    virtual TControl* WindowControl(HWND Wnd) = 0;
    // The control with the layer's keyboard focus; nullptr when none has it.
    virtual TControl* FocusControl() = 0;
    // The native window of a top-level control; 0 for a child control or one without a window.
    virtual HWND NativeWindowOf(TControl& Control) = 0;
    // What a reader asks for, done as input is: one dispatch (what it frees stays whole until
    // it returns), an escaping exception handed to the application.
    virtual void Press(TAccessible& Describer, int Part) = 0;
    virtual void Select(TEditAccessible& Edit, int Start, int Length) = 0;
    // TEditAccessible::ReplaceText, as typing runs.
    virtual void ReplaceText(TEditAccessible& Edit, int Start, int End, const String& Text) = 0;
};
