#pragma once
// The layer's windows: the table from handles to controls, the z-order and visibility of the
// top-level windows, and the queue of posted messages.

#include "platform/ui/window/Messages.h"

#include <deque>
#include <map>
#include <vector>

class TLoopExceptionSink;
class TWindowTarget;

class TWindowTable {
public:
    HWND AllocateHandle(TWindowTarget* Target);
    // Forgets the handle; the caller has hidden the window first.
    void ForgetHandle(HWND Wnd);
    // The window behind a handle; nullptr for none (controls/ has FindControl for its control).
    TWindowTarget* FindTarget(HWND Wnd) const;
    // Handles are never reused, so a handle that is still in the table names the same window.
    bool IsWindow(HWND Wnd) const { return FindTarget(Wnd) != nullptr; }
    // Top-level windows with a handle, bottom of the z-order first.
    std::vector<HWND> TopLevelWindows() const { return FZOrder; }
    void BringToFront(HWND Wnd);
    bool IsTopLevelVisible(HWND Wnd) const;
    void SetTopLevelVisible(HWND Wnd, bool Visible) { FVisibleTop[Wnd] = Visible; }

    LRESULT Send(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void SendToTopLevels(UINT Msg, WPARAM WParam, LPARAM LParam);
    bool Post(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    // Dispatches one posted message; false when the queue is empty.
    bool DispatchPosted();

    // nullptr: an exception that escapes a handler is written to standard error.
    void SetExceptionSink(TLoopExceptionSink* Sink) { FExceptionSink = Sink; }
    TLoopExceptionSink* ExceptionSink() const { return FExceptionSink; }

    // Runs a handler on behalf of the loop, handing an exception that escapes it to the sink.
    template <class F> void Guarded(F&& Body) {
        try {
            Body();
        } catch (const std::exception& e) {
            ReportLoopException(e);
        }
    }

private:
    struct TPosted {
        HWND Wnd;
        UINT Msg;
        WPARAM WParam;
        LPARAM LParam;
    };
    void ReportLoopException(const std::exception& E);

    std::map<HWND, TWindowTarget*> FHandles;
    HWND FNextHandle = 0x100;
    std::vector<HWND> FZOrder;
    std::map<HWND, bool> FVisibleTop;
    std::deque<TPosted> FQueue;
    TLoopExceptionSink* FExceptionSink = nullptr;
};
