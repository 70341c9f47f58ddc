#pragma once
// Runs an action when its scope ends, however it ends: a flag or a counter set for the length of
// a call comes back even when the call throws. For an undo that only a failure needs, the
// normal path calls Dismiss at its end.
//
// Left by an exception, the scope lets that exception go on and drops one the action raises
// (two cannot travel at once); left normally, the action's exception reaches the caller.

#include <exception>
#include <utility>

template <class TAction> class [[nodiscard]] TScopeGuard {
public:
    explicit TScopeGuard(TAction Action)
        : FAction(std::move(Action)), FUncaught(std::uncaught_exceptions()) {}
    ~TScopeGuard() noexcept(false) {
        if (!FArmed)
            return;
        if (std::uncaught_exceptions() == FUncaught) {
            FAction();
            return;
        }
        try {
            FAction();
        } catch (...) {
        }
    }
    TScopeGuard(const TScopeGuard&) = delete;
    TScopeGuard& operator=(const TScopeGuard&) = delete;

    void Dismiss() { FArmed = false; }

private:
    TAction FAction;
    int FUncaught;
    bool FArmed = true;
};
