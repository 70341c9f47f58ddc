#pragma once
// The layer's side of MSAA in the Win32 backend: the nodes of Win32System.h resolved to the
// layer's describers (platform/ui/access), their roles and states in MSAA's numbers.

#include "platform/backend/win32/Win32System.h"

class TAccessibilitySink;

class TWin32Accessibility {
public:
    explicit TWin32Accessibility(TAccessibilitySink* Layer) : FLayer(Layer) {}

    bool Describe(const TW32Node& Node, TW32NodeInfo& Info);
    bool FocusedNode(TW32Id Wnd, TW32Node& Node);
    bool Press(const TW32Node& Node);

private:
    TAccessibilitySink* FLayer;
};
