#pragma once
// A hook that another object (its client) puts into a control's WindowProc chain: it sees each
// message first and passes it on to the procedure that was there before. The hooked control
// keeps the hook as long as it lives, because whatever was put in front of the hook later
// holds on to it; the client may go first, and from Release on the hook passes every message
// straight through. So no order of destruction and no other subclassing can leave the control
// calling into a freed client.

#include "platform/ui/controls/TControl.h"

class TWindowProcHook : public TObject {
public:
    // Puts a hook calling Handler at the head of Control's chain; Control owns it.
    static TWindowProcHook* Install(TControl& Control, TWndMethod Handler);
    // The client goes: every message passes straight on from now on.
    void Release();
    // Passes Message to the procedure that was there before the hook.
    void CallNext(TMessage& Message) const;

private:
    TWindowProcHook(TControl& Control, TWndMethod Handler);
    // The hook of Control that its WindowProc leads to first; nullptr when that is none.
    static TWindowProcHook* AtHead(TControl& Control);
    TWndMethod Method();
    void Proc(TMessage& Message);

    TControl& FControl;
    TWndMethod FHandler;
    TWndMethod FNext;
};
