#pragma once
// Holds a control's own canvas locked on a device context for one paint pass and lets go of
// the context and the lock however the pass ends: also when a drawing handler raises.

#include "platform/ui/TCanvas.h"
#include "platform/ui/Types.h"

class TOwnCanvasScope {
public:
    TOwnCanvasScope(TCanvas& Canvas, HDC DC) : FCanvas(Canvas) {
        FCanvas.Lock();
        FCanvas.SetHandle(DC);
    }
    ~TOwnCanvasScope() {
        FCanvas.SetHandle(0);
        FCanvas.Unlock();
    }
    TOwnCanvasScope(const TOwnCanvasScope&) = delete;
    TOwnCanvasScope& operator=(const TOwnCanvasScope&) = delete;

private:
    TCanvas& FCanvas;
};
