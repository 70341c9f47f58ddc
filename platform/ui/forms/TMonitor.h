/*
 * Keeps the index and the two rectangles of one display as TScreen last read them. The rectangle
 * getters return copies, so a caller's rectangle does not follow a later Update.
 */
#pragma once
// One screen of the desktop, in screen coordinates.

#include "platform/core/TObject.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"

class TMonitor : public TObject {
public:
    TMonitor(int AMonitorNum, const TRect& ABounds, const TRect& AWorkarea)
        : FMonitorNum(AMonitorNum), FBounds(ABounds), FWorkarea(AWorkarea) {}

    int MonitorNum() const { return FMonitorNum; }
    TRect BoundsRect() const { return FBounds; }
    // The screen minus task bars and docks.
    TRect WorkareaRect() const { return FWorkarea; }
    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }

    // Changes the object in place, so TScreen can refresh a monitor without invalidating pointers
    // to it; the number stays.
    void Update(const TRect& ABounds, const TRect& AWorkarea) {
        FBounds = ABounds;
        FWorkarea = AWorkarea;
    }

private:
    int FMonitorNum;
    TRect FBounds;
    TRect FWorkarea;
};
