#pragma once
// Lifetime during events. While a dispatch runs (a message on its way through a WindowProc,
// an event handler), code of the controls it passed through is still on the stack and returns
// through them afterwards. A component freed then is torn down at once (its owner, the
// components it owns, the free notifications, its window: it is out of the program) but its
// memory stays until no dispatch runs any more and the loop destroys it. So a handler may free
// the control that raised its event, or the form under it, and the code returning through them
// never touches freed memory; the events of a freed component are not raised any more.

#include <utility>

class TComponent;

class TDispatchScope {
public:
    TDispatchScope();
    ~TDispatchScope();
    TDispatchScope(const TDispatchScope&) = delete;
    TDispatchScope& operator=(const TDispatchScope&) = delete;

    // Whether a dispatch runs now.
    static bool Active();
    // Destroys the components freed during the dispatches that have ended. Only the loop and
    // the application's end call it, where none of our code is below them on the stack; does
    // nothing while a dispatch runs.
    static void DestroyFreed();

private:
    friend class TComponent;
    static void Defer(TComponent* Component);
};

// Calls an event's handler, when one is assigned, as a dispatch. A component raises its events
// through TComponent::Raise, which adds that a component being destroyed raises none.
template <class TEvent, class... TArgs> void RaiseEvent(const TEvent& Event, TArgs&&... Args) {
    if (!Event)
        return;
    const TDispatchScope scope;
    Event(std::forward<TArgs>(Args)...);
}
