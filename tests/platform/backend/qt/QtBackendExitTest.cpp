// The program's end on the Qt backend: windows destroyed while the loop ran, others destroyed
// as the program ends, and Qt going before the process does.

#include "platform/backend/qt/QtBackend.h"
#include "platform/ui/window/Backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TNativeWindowParams windowParams() {
    TNativeWindowParams params;
    params.Bounds = Bounds(10, 10, 200, 100);
    params.Caption = "Exit";
    params.Style = 0x00C00000 | 0x00080000; // WS_CAPTION | WS_SYSMENU
    return params;
}

// What a program does that reported an error in a window of its own and then ended.
[[noreturn]] void runAndEnd(bool ShutDownAtTheEnd) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!InstallQtBackend("test-backend-qt-exit"))
        std::exit(3);
    TBackend* backend = GetBackend();
    backend->Windows().CreateNativeWindow(1, windowParams());
    backend->Windows().CreateNativeWindow(2, windowParams());
    backend->Windows().ShowNativeWindow(1, true, true);
    backend->Windows().ShowNativeWindow(2, true, true);
    backend->Loop().ProcessNativeEvents(false);
    backend->Windows().DestroyNativeWindow(2); // the report window, closed while the loop runs
    backend->Loop().ProcessNativeEvents(false);
    backend->Windows().DestroyNativeWindow(1); // the main form, destroyed as the program ends
    if (ShutDownAtTheEnd)
        ShutdownQtBackend();
    std::exit(0);
}

TEST(QtBackendExit, AProgramEndsCleanlyAfterWindowsWentWhileItRan) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndEnd(true), testing::ExitedWithCode(0), "");
}

TEST(QtBackendExit, AProgramThatDoesNotShutTheBackendDownEndsCleanlyToo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndEnd(false), testing::ExitedWithCode(0), "");
}

} // namespace
