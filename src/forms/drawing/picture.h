#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

class QPainter;

namespace forms {

/// A decoded picture, or none. Copies share the pixels.
class Picture {
public:
    /// The upright picture in a file: an empty one for an empty path, nothing if it cannot be read.
    /// A large photo is slow to decode, so `known` is returned if it came from this very file.
    static std::optional<Picture> load(const QString& path, const Picture& known);

    /// One of the PNG pictures inside the program, in its "@2x" form on a dense screen.
    static Picture builtIn(const QString& name);

    const QImage& image() const { return m_image; }
    QSize size() const { return m_image.deviceIndependentSize().toSize(); }

    /// Draws it at its natural size.
    void draw(QPainter& painter, QPoint topLeft) const;

    bool operator==(const Picture& other) const { return m_image.cacheKey() == other.m_image.cacheKey(); }

private:
    struct Source {
        QString path;
        QDateTime modified;
        qint64 size = 0;

        bool operator==(const Source&) const = default;
    };

    QImage m_image;
    Source m_source;
};

} // namespace forms
