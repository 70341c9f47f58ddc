#include "platform/backend/qt/QtTitleBarChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace {

constexpr char titleBarKey[] = "wz-titlebar";

// The plugin stands on Qt's private interface, which holds only within one minor release.
bool runsOnQtBuiltWith() {
    const QVersionNumber running = QLibraryInfo::version();
    return running.majorVersion() == QT_VERSION_MAJOR && running.minorVersion() == QT_VERSION_MINOR;
}

} // namespace

void ChooseWaylandTitleBar() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        !qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION") || !runsOnQtBuiltWith())
        return;
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/" WZ_PLUGIN_DIR_FROM_BIN));
    const QString plugin = folder + QStringLiteral("/wayland-decoration-client/lib") +
                           QLatin1String(titleBarKey) + QStringLiteral(".so");
    // Without it Qt draws its own, as it would name a missing one on standard error.
    if (!QFileInfo::exists(plugin))
        return;
    QCoreApplication::addLibraryPath(folder);
    qputenv("QT_WAYLAND_DECORATION", titleBarKey);
}
