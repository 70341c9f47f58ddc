#pragma once
// The desktop around a backend's windows: its screens, the system's measures and colours, and
// its bell.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/TColorRef.h"

#include <optional>
#include <vector>

// One monitor: its full area and its work area (minus task bars), in screen coordinates.
struct TBackendScreen {
    TRect Bounds;
    TRect WorkArea;
};

// The metrics that are the same whatever the window system: scroll bars, borders, edges, the
// double-click rectangle; 0 for any other index. Backends answer the rest and fall back on this.
int StandardSystemMetric(int Index);

class TBackendDesktop {
public:
    virtual ~TBackendDesktop() = default;
    virtual std::vector<TBackendScreen> Screens() = 0; // the primary screen first; never empty
    // SM_* of platform/ui/window/Messages.h; 0 for an index the backend does not know. A
    // backend that asks the system for none answers the standard ones.
    virtual int SystemMetric(int Index) { return StandardSystemMetric(Index); }
    // The desktop's colour for a system colour index (COLOR_* of graphics/TColor.h); none
    // where the desktop sets no palette of its own, and the layer's standard colours stand.
    virtual std::optional<TColorRef> SystemColor(int Index) {
        (void)Index;
        return std::nullopt;
    }
    // The system's bell; silent where the system has none.
    virtual void Beep() {}
};
