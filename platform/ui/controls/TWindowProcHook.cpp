#include "platform/ui/controls/TWindowProcHook.h"

TWindowProcHook::TWindowProcHook(TControl& Control, TWndMethod Handler)
    : FControl(Control), FHandler(Handler), FNext(Control.WindowProc) {}

TWindowProcHook* TWindowProcHook::Install(TControl& Control, TWndMethod Handler) {
    auto* hook = new TWindowProcHook(Control, Handler);
    Control.FWindowProcHooks.emplace_back(hook);
    Control.WindowProc = hook->Method();
    return hook;
}

void TWindowProcHook::Release() {
    FHandler = nullptr;
    // Released hooks at the head of the chain are held by nobody but the control, so the chain
    // can leave them out. They stay alive all the same, for whoever saved one and puts it back.
    while (TWindowProcHook* head = AtHead(FControl)) {
        if (head->FHandler)
            break;
        FControl.WindowProc = head->FNext;
    }
}

void TWindowProcHook::CallNext(TMessage& Message) const {
    if (FNext)
        FNext(Message);
}

TWindowProcHook* TWindowProcHook::AtHead(TControl& Control) {
    for (const auto& hook : Control.FWindowProcHooks)
        if (Control.WindowProc == hook->Method())
            return hook.get();
    return nullptr;
}

TWndMethod TWindowProcHook::Method() {
    return TWndMethod(this, &TWindowProcHook::Proc);
}

void TWindowProcHook::Proc(TMessage& Message) {
    if (FHandler)
        FHandler(Message);
    else
        CallNext(Message);
}
