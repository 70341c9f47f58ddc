#pragma once
// The QGuiApplication of the Qt backend tests, on Qt's offscreen platform.

#include <QElapsedTimer>
#include <QGuiApplication>

#include <chrono>
#include <functional>
#include <thread>

inline QGuiApplication& QtTestApp() {
    static int argc = 1;
    static char name[] = "test-backend-qt";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// Runs Step until Done holds; a guard of a few seconds keeps a fault from hanging the test.
inline bool QtPumpUntil(const std::function<bool()>& Done, const std::function<void()>& Step) {
    QElapsedTimer timer;
    timer.start();
    while (!Done()) {
        if (timer.elapsed() > 5000)
            return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
