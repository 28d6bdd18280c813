/*
 * Paints a caption, over a fill unless transparent, and reports a left click that is released
 * inside the label.
 */
#include "forms/controls/label.h"

#include <QPainter>

namespace forms {

Label::Label(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_font(design.font), m_align(design.align),
      m_foreColor(design.foreColor), m_backColor(design.backColor) {
    setTextFormat(Qt::PlainText);
    setText(design.caption);
    setHidden(!design.visible);
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!m_transparent) {
        painter.fillRect(rect(), m_backColor);
    }
    painter.setPen(isEnabled() ? m_foreColor : dimmed(m_foreColor, m_backColor));
    drawCaption(painter, rect(), text(), m_font, m_align);
}

void Label::mousePressEvent(QMouseEvent* event) {
    // A press that is ignored passes to the parent, and the release would follow it there;
    // accepting it brings the release here.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (endsClick(*event)) {
        fire(onClick);
    }
}

} // namespace forms
