#pragma once
// The QGuiApplication of the Qt backend tests, on Qt's offscreen platform.

#include <QGuiApplication>

inline QGuiApplication& QtTestApp() {
    static int argc = 1;
    static char name[] = "qt-backend-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}
