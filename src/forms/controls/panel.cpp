/*
 * Fills the whole panel with its back colour and then draws the picture over it, because
 * WA_OpaquePaintEvent stops Qt from erasing the area first.
 */
#include "forms/controls/panel.h"

#include <QPainter>

namespace forms {

Panel::Panel(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_backColor(design.backColor) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setHidden(!design.visible);
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    m_picture.draw(painter, {0, 0});
}

} // namespace forms
