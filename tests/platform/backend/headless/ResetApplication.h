#pragma once
// Ends what a test on the headless backend left behind, so that the next one starts as a fresh
// program: the application object and every form it owns, the native events they caused, the
// application's activation, a desktop palette a test set.

#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/window/TWindowManager.h"

inline void ResetApplication(THeadlessBackend& Backend) {
    TApplicationRef::Destroy();
    Backend.ProcessNativeEvents(false);
    if (WindowManager().AppActive())
        WindowManager().NativeAppActivation(false);
    Backend.SetSystemColors({});
}
