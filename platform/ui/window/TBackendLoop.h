#pragma once
// A backend's event loop and its timers: native events delivered to the sink, a wake-up from
// any thread, and timers reported as NativeTimer.

#include "platform/ui/base/Handles.h"

#include <cstdint>

class TBackendLoop {
public:
    virtual ~TBackendLoop() = default;
    // ProcessNativeEvents delivers pending native events to the sink; with Wait it first blocks
    // until one arrives or Wake is called. Wake may be called from any thread.
    virtual void ProcessNativeEvents(bool Wait) = 0;
    virtual void Wake() = 0;
    // Timers: NativeTimer(Wnd, Id) every Ms milliseconds, from Ms after the call on, until the
    // timer is killed. Setting a timer that runs starts it over with the new period.
    virtual void SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) = 0;
    virtual void KillNativeTimer(HWND Wnd, std::uintptr_t Id) = 0;
};
