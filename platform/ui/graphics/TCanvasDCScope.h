#pragma once
// Holds a canvas locked on a device context for one drawing pass; the canvas lets go of the
// context and the lock however the pass ends.

#include "platform/ui/graphics/TCanvas.h"

class TCanvasDCScope {
public:
    TCanvasDCScope(TCanvas& Canvas, HDC DC) : FCanvas(Canvas) {
        FCanvas.Lock();
        FCanvas.SetHandle(DC);
    }
    ~TCanvasDCScope() {
        FCanvas.SetHandle(0);
        FCanvas.Unlock();
    }
    TCanvasDCScope(const TCanvasDCScope&) = delete;
    TCanvasDCScope& operator=(const TCanvasDCScope&) = delete;

private:
    TCanvas& FCanvas;
};
