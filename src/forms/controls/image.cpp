/*
 * Stretches a picture to its box at the first paint that needs it and reuses the result until the
 * picture or the size changes.
 */
#include "forms/controls/image.h"

#include <QPainter>

namespace forms {

Image::Image(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_picture(design.picture) {}

void Image::setPicture(const Picture& picture) {
    if (m_picture != picture) {
        m_picture = picture;
        // Without this the old copy would still match in size and be drawn again.
        m_stretched = {};
        update();
    }
}

void Image::paintEvent(QPaintEvent* /*event*/) {
    if (m_picture.image().isNull()) {
        return;
    }
    const QSize devicePixels = size() * devicePixelRatio();
    if (m_stretched.size() != devicePixels) {
        m_stretched = m_picture.image().scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPainter(this).drawImage(rect(), m_stretched);
}

} // namespace forms
