#pragma once

#include <QString>

#include <optional>

namespace quillow {

/// Where the settings file belongs on this system.
QString backgroundSettingsPath();

/// The one thing that outlives a run: the background's path, in double quotes, on a line of its own.
class BackgroundSettingsFile {
public:
    explicit BackgroundSettingsFile(QString path) : path(std::move(path)) {}

    /// The picture's path, "" for no picture, or nothing if the file is missing or makes no sense.
    std::optional<QString> read() const;

    /// Replaces the file all at once. On failure it is left as it was.
    [[nodiscard]] bool write(const QString& picturePath) const;

    /// Saves the file with the picture it already names, or with none if it names none.
    [[nodiscard]] bool rewrite() const;

private:
    std::optional<QByteArray> readLine() const;
    bool writeLine(const QByteArray& line) const;

    QString path;
};

} // namespace quillow
