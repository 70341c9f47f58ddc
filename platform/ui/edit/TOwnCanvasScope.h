#pragma once
// Holds a control's own canvas locked on a device context for one paint pass and lets go of
// the context and the lock however the pass ends: also when a drawing handler raises. When a
// handler destroyed the control (and its canvas with it), nothing is touched.

#include "platform/ui/TCanvas.h"
#include "platform/ui/TControl.h"

#include <memory>

class TOwnCanvasScope {
public:
    TOwnCanvasScope(const TControl& Control, TCanvas& Canvas, HDC DC)
        : FAlive(Control.AliveToken()), FCanvas(Canvas) {
        FCanvas.Lock();
        FCanvas.SetHandle(DC);
    }
    ~TOwnCanvasScope() {
        if (!*FAlive)
            return;
        FCanvas.SetHandle(0);
        FCanvas.Unlock();
    }
    TOwnCanvasScope(const TOwnCanvasScope&) = delete;
    TOwnCanvasScope& operator=(const TOwnCanvasScope&) = delete;

private:
    std::shared_ptr<const bool> FAlive;
    TCanvas& FCanvas;
};
