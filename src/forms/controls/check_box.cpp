/*
 * Paints a 13-pixel square with its caption to the right, and passes each change of the mark to
 * onToggle.
 */
#include "forms/controls/check_box.h"

#include "forms/drawing/painting.h"
#include "forms/drawing/system_colors.h"

#include <QPainter>

namespace forms {

CheckBox::CheckBox(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_font(design.font) {
    setText(design.caption);
    connect(this, &QCheckBox::toggled, this, [this] { fire(onToggle); });
}

void CheckBox::paintEvent(QPaintEvent* /*event*/) {
    constexpr int side = 13;
    // Centred in the height: a box 17 pixels high leaves (17 - 13) / 2 = 2 above the square.
    const QRect square(0, (height() - side) / 2, side, side);
    const QRect captionBox = rect().adjusted(side + 2, 0, 0, 0);
    const QColor ink = isEnabled() ? black : dimmed(black, white);

    QPainter painter(this);
    painter.fillRect(rect(), white);
    drawOutline(painter, square, isDown() ? 2 : 1, ink);
    painter.setPen(ink);
    drawCaption(painter, captionBox.adjusted(2, 0, -2, 0), text(), m_font, Align::MiddleLeft);
    if (hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(QRectF(captionBox).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (isChecked()) {
        // Switched on only for the slanted tick, after the straight outlines are drawn sharp. The
        // tick's points count from the square's corner, hence the translation.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1.8));
        painter.translate(square.topLeft());
        painter.drawPolyline(QPolygonF{{3.2, 6.8}, {5.4, 9.2}, {9.8, 3.8}});
    }
}

} // namespace forms
