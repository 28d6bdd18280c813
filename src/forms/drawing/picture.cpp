/*
 * Loads pictures from files or from the program's resources, and draws them. load records the
 * path, time and size of the file, so that an unchanged one is recognised before any decoding.
 */
#include "forms/drawing/picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace forms {

std::optional<Picture> Picture::load(const QString& path, const Picture& known) {
    if (path.isEmpty()) {
        return Picture{};
    }
    const QFileInfo file(path);
    if (path.contains(QChar::Null) || !file.isFile()) {
        return std::nullopt;
    }

    Picture picture;
    picture.m_source = {path, file.lastModified(), file.size()};
    // The same path with another time or size counts as a different file and is decoded afresh.
    if (picture.m_source == known.m_source) {
        return known;
    }
    QImageReader::setAllocationLimit(1024); // In MiB. The usual limit refuses a phone's largest photos.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file; it has to be set before reading.
    reader.setAutoTransform(true);
    if (!reader.read(&picture.m_image)) {
        return std::nullopt;
    }
    return picture;
}

Picture Picture::builtIn(const QString& name) {
    const QString stem = ":/pictures/" + name;
    Picture picture;
    // If the dense form does not load, the plain one is used. With a ratio of 2, 200 pixels count
    // as 100.
    if (qGuiApp->devicePixelRatio() > 1 && picture.m_image.load(stem + "@2x.png")) {
        picture.m_image.setDevicePixelRatio(2);
    } else {
        picture.m_image.load(stem + ".png");
    }
    return picture;
}

void Picture::draw(QPainter& painter, QPoint topLeft) const {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(topLeft, m_image);
}

} // namespace forms
