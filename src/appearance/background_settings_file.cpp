#include "appearance/background_settings_file.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace quillow {
namespace {

/// Longer than any system's paths. What goes beyond it is not a settings file.
constexpr qint64 longestLine = 100'000;

bool isLineBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

// Asked of the permissions themselves, since an administrator may write to any file.
bool isReadOnly(const QFileInfo& file) {
    return file.exists() &&
           !(file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

} // namespace

QString backgroundSettingsPath() {
#ifdef Q_OS_WIN
    return R"(C:\Program Files\Quillow.txt)";
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quillow/Quillow.txt";
#endif
}

std::optional<QString> BackgroundSettingsFile::read() const {
    const std::optional<QByteArray> bytes = readLine();
    if (!bytes) {
        return std::nullopt;
    }
    const QString line = bytes->isEmpty() ? R"("")" : QString::fromLocal8Bit(*bytes);
    if (line.size() < 2) {
        return std::nullopt;
    }
    return line.sliced(1, line.size() - 2); // The quotes are not checked, only dropped.
}

bool BackgroundSettingsFile::write(const QString& picturePath) const {
    const QByteArray bytes = picturePath.toLocal8Bit();
    const bool survives =
        std::ranges::none_of(bytes, isLineBreak) && QString::fromLocal8Bit(bytes) == picturePath;
    return survives && writeLine('"' + bytes + '"');
}

bool BackgroundSettingsFile::rewrite() const {
    if (const QFileInfo file(path); file.exists() && !file.isReadable()) {
        return false;
    }
    // Byte for byte, so that a line written by hand is there to be mended.
    const QByteArray line = readLine().value_or("");
    return line.size() < 2 ? write({}) : writeLine(line);
}

std::optional<QByteArray> BackgroundSettingsFile::readLine() const {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QFile::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray start = file.read(longestLine);
    const qsizetype length = std::ranges::find_if(start, isLineBreak) - start.begin();
    if (start.isEmpty() || length == longestLine) {
        return std::nullopt;
    }
    return start.first(length);
}

bool BackgroundSettingsFile::writeLine(const QByteArray& line) const {
    const QFileInfo target(path);
    if (isReadOnly(target) || !QDir().mkpath(target.absolutePath())) {
        return false;
    }
    const QByteArray content = line + "\r\n";
    QSaveFile file(path);
    // commit() alone overlooks a full disk that shows only when the buffer is flushed.
    return file.open(QFile::WriteOnly) && file.write(content) == content.size() && file.flush() &&
           file.commit();
}

} // namespace quillow
