/*
 * Writes and reads whole files for tests, creating missing folders; a failed write throws, while a
 * failed open for reading yields the text "(no file)".
 */
#pragma once

#include <QDir>
#include <QFile>

namespace support {

inline void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(content) != content.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : "(no file)";
}

} // namespace support
