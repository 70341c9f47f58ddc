#include "platform/backend/qt/QtBackend.h"

#include "platform/backend/qt/QtFontUniverse.h"
#include "platform/backend/qt/QtMessageFilter.h"
#include "platform/backend/qt/QtScaling.h"
#include "platform/backend/qt/QtTitleBarChoice.h"
#include "platform/backend/qt/TQtBackend.h"
#include "platform/ui/access/TLayerAccessibility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

std::string programName = "program";
QStringList startupWarnings;
TQtBackend* qtBackend = nullptr;
QGuiApplication* qtApplication = nullptr;

// While Qt opens the window system, its complaints are kept back: when it cannot, it ends
// with a fatal message and an abort. We end with one readable line instead.
void startupMessageHandler(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Type != QtFatalMsg) {
        startupWarnings.append(Message.trimmed());
        return;
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString display = qEnvironmentVariable("DISPLAY");
    QString reason;
    if (platform == QStringLiteral("xcb") && display.isEmpty())
        reason = QStringLiteral("no display (DISPLAY is not set)");
    else if (!startupWarnings.isEmpty())
        reason = startupWarnings.front();
    else
        reason = Message.section(QLatin1Char('\n'), 0, 0).trimmed();
    std::fprintf(stderr, "%s: cannot open a window on the \"%s\" platform: %s\n",
                 programName.c_str(), qPrintable(platform), qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's Wayland platform comes in a package of its own; it is looked for where Qt looks, as Qt
// would name a missing one on standard error.
bool waylandPlatformInstalled() {
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders.append(own);
    for (const QString& path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    return std::any_of(folders.cbegin(), folders.cend(), [](const QString& Folder) {
        return QFileInfo::exists(Folder + QStringLiteral("/libqwayland-generic.so"));
    });
}

// The compositor's socket that WAYLAND_DISPLAY names, found as the Wayland library finds it: a
// stale name is passed over quietly (the library would write to standard error itself).
bool waylandCompositorServes() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1Char('/') + name);
}

// Qt's own Wayland platform on a Wayland session where it is installed, X11 (through XWayland
// there) elsewhere; should Wayland still fail to open, Qt tries X11 next. Qt's own choice by the
// session type would pass over Wayland on some desktops, with a notice on standard error.
const char* defaultPlatform() {
    if (!waylandCompositorServes() || !waylandPlatformInstalled())
        return "xcb";
    return "wayland;xcb";
}

} // namespace

bool InstallQtBackend(const char* ProgramName) {
    if (GetBackend() != nullptr)
        return true;
    programName = ProgramName;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", defaultPlatform());
    FollowDesktopScale();
    // Qt holds every repaint back 5 ms by default, to gather the updates that follow; without
    // the wait the updates made while one event is handled still come together in one paint,
    // and a month button or a key shows 5 ms sooner.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

    // Qt keeps argc and argv for the application's life; they hold the program name only.
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    // The window class (WM_CLASS) and the desktop entry a desktop groups the windows under.
    QGuiApplication::setApplicationName(QString::fromLocal8Bit(ProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(ProgramName));
    InstallQtFontUniverse();
    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    auto* application = new QGuiApplication(argc, argv);
    qInstallMessageHandler(previous);
    InstallQtMessageFilter();
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::fprintf(stderr, "%s: cannot open a window: the window system reports no screen\n",
                     programName.c_str());
        delete application;
        return false;
    }
    // Qt opened the window system after all: what it said on the way is passed on.
    for (const QString& warning : std::as_const(startupWarnings))
        qWarning("%s", qPrintable(warning));
    startupWarnings.clear();
    ChooseWaylandTitleBar();
    // NOTE: the layer's application object may outlive main and destroy its forms during the
    // program's end; the backend stays (windowless) for them after ShutdownQtBackend.
    qtBackend = new TQtBackend(&LayerAccessibility());
    qtApplication = application;
    // NOTE: statics that Qt makes while the loop runs (as when a window is deleted) are gone
    // before this runs, and deleting a window then touches them: a program that did not shut
    // the backend down leaves its windows and Qt to the process's end.
    std::atexit([] {
        if (qtApplication != nullptr)
            qtBackend->Abandon();
    });
    SetBackend(qtBackend);
    return true;
}

void ShutdownQtBackend() {
    if (qtBackend != nullptr)
        qtBackend->Shutdown();
    delete qtApplication;
    qtApplication = nullptr;
}
