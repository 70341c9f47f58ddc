/*
 * Holds the current backend; the old one loses its sink before the window manager attaches to the
 * new one.
 */
#include "platform/ui/Backend.h"

#include "platform/ui/TWindowManager.h"

namespace {
TBackend* gBackend = nullptr;
}

TBackend* GetBackend() {
    return gBackend;
}

void SetBackend(TBackend* Backend) {
    if (gBackend == Backend)
        return;
    if (gBackend)
        gBackend->SetSink(nullptr);
    gBackend = Backend;
    WindowManager().BackendChanged(Backend);
}
