#include "platform/backend/qt/FontSelectionStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr const char* header = "wz-font-selection 1 ";

QString storePath() {
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QStringLiteral("wz-platform");
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QLatin1Char('/') + program + QStringLiteral("/font-selection");
}

QByteArray headerOf(std::uint64_t Fingerprint) {
    return QByteArray(header) + QByteArray::number(static_cast<qulonglong>(Fingerprint), 16);
}

} // namespace

std::optional<std::set<std::string>> ReadFontSelection(std::uint64_t Fingerprint) {
    QFile file(storePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One line for the fingerprint, one for each file, and an end mark: a file cut short is
    // not taken for a shorter selection.
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 3 || lines.front() != headerOf(Fingerprint) || lines.back() != "" ||
        lines[lines.size() - 2] != "end")
        return std::nullopt;
    std::set<std::string> files;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i)
        files.insert(lines[i].toStdString());
    return files;
}

void WriteFontSelection(std::uint64_t Fingerprint, const std::set<std::string>& Files) {
    QByteArray text = headerOf(Fingerprint) + '\n';
    for (const std::string& path : Files) {
        // A path a line cannot hold is not kept: the next start chooses again.
        if (path.empty() || path.find('\n') != std::string::npos)
            return;
        text += QByteArray::fromStdString(path) + '\n';
    }
    text += "end\n";
    const QString path = storePath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        file.commit();
}
