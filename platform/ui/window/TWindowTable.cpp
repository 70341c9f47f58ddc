/*
 * Maps window handles to targets, keeps the stacking order of the top-level ones and delivers
 * messages to them. Send calls the target at once and lets its exceptions through to the caller;
 * Post queues the message for the loop, which takes one per DispatchPosted and guards it. Both
 * look the handle up at delivery, so a message for a window forgotten in the meantime is dropped.
 * Targets are held as plain pointers, so ForgetHandle must come before a target goes away.
 */
#include "platform/ui/window/TWindowTable.h"

#include "platform/ui/window/Backend.h"
#include "platform/ui/window/TLoopExceptionSink.h"
#include "platform/ui/window/TWindowTarget.h"

#include <algorithm>
#include <cstdio>

HWND TWindowTable::AllocateHandle(TWindowTarget* Target) {
    HWND h = FNextHandle++;
    FHandles[h] = Target;
    // A window with a parent stays out of the z-order; a new top-level one goes to the back of the
    // vector, which is the front of the screen.
    if (!Target->ParentWindow())
        FZOrder.push_back(h);
    return h;
}

void TWindowTable::ForgetHandle(HWND Wnd) {
    FHandles.erase(Wnd);
    FVisibleTop.erase(Wnd);
    std::erase(FZOrder, Wnd);
}

TWindowTarget* TWindowTable::FindTarget(HWND Wnd) const {
    auto it = FHandles.find(Wnd);
    return it == FHandles.end() ? nullptr : it->second;
}

void TWindowTable::BringToFront(HWND Wnd) {
    auto it = std::find(FZOrder.begin(), FZOrder.end(), Wnd);
    if (it == FZOrder.end())
        return;
    FZOrder.erase(it);
    FZOrder.push_back(Wnd);
}

bool TWindowTable::IsTopLevelVisible(HWND Wnd) const {
    auto it = FVisibleTop.find(Wnd);
    return it != FVisibleTop.end() && it->second;
}

LRESULT TWindowTable::Send(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWindowTarget* target = FindTarget(Wnd);
    if (!target)
        return 0;
    return target->Perform(Msg, WParam, LParam);
}

void TWindowTable::SendToTopLevels(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Walks a copy, since a handler may open, close or raise windows and so change FZOrder under
    // the loop.
    for (HWND h : std::vector<HWND>(FZOrder))
        Send(h, Msg, WParam, LParam);
}

bool TWindowTable::Post(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!IsWindow(Wnd))
        return false;
    FQueue.push_back({Wnd, Msg, WParam, LParam});
    // Without a backend there is no loop to wake, and the message waits in the queue.
    if (TBackend* b = GetBackend())
        b->Loop().Wake();
    return true;
}

bool TWindowTable::DispatchPosted() {
    if (FQueue.empty())
        return false;
    // Copied out and popped before the handler runs, as it may post or dispatch further messages
    // itself.
    TPosted m = FQueue.front();
    FQueue.pop_front();
    Guarded([&] { Send(m.Wnd, m.Msg, m.WParam, m.LParam); });
    return true;
}

void TWindowTable::ReportLoopException(const std::exception& E) {
    if (FExceptionSink) {
        FExceptionSink->LoopException(E);
        return;
    }
    std::fprintf(stderr, "%s\n", E.what());
    std::fflush(stderr);
}
