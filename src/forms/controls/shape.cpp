/*
 * Draws rectangles, circles and straight lines as widgets that let the mouse through. Each
 * widget's geometry is worked out from the nominal shape plus room for the stroke, and painting
 * then happens in the widget's own coordinates. The constructors store the stroke width before
 * they set the geometry, which depends on it.
 */
#include "forms/controls/shape.h"

#include "forms/drawing/painting.h"

#include <QPainter>

namespace forms {

Shape::Shape(Container& parent, const Design& design)
    : Control(parent, design.name, {}), m_fillColor(design.fillColor), m_borderColor(design.borderColor),
      m_borderWidth(design.borderWidth), m_circle(design.circle) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place(design.box);
    setHidden(!design.visible);
}

void Shape::place(Rect box) {
    // A border of 4 adds 2 pixels at the left and top and 1 at the right and bottom; a border of 1
    // adds none.
    const int before = m_borderWidth / 2;
    const int after = (m_borderWidth - 1) / 2;
    setGeometry(box.pixels().adjusted(-before, -before, after, after));
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_circle) {
        // The pen straddles the circle's path, so half the border stays inside on each side: 21
        // pixels with a border of 3 give radius 9, and the stroke ends at 10.5.
        const double radius = (std::min(width(), height()) - m_borderWidth) / 2.0;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(m_fillColor);
        painter.drawEllipse(QRectF(rect()).center(), radius, radius);
    } else {
        painter.fillRect(rect(), m_fillColor);
        drawOutline(painter, rect(), m_borderWidth, m_borderColor);
    }
}

Line::Line(Container& parent, const Design& design)
    : Control(parent, design.name, {}), m_color(design.color), m_width(design.width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(design.ends);
    setHidden(!design.visible);
}

void Line::setEnds(Ends ends) {
    const QLine line(ends.from.pixels(), ends.to.pixels());
    // The ends may come in any order. A margin of one line width leaves room for round caps and
    // slanted strokes.
    setGeometry(QRect::span(line.p1(), line.p2()).adjusted(-m_width, -m_width, m_width, m_width));
    // Needs the position set just above: the line is kept relative to the widget's corner.
    setPainted(m_line, line.translated(-pos()));
}

void Line::paintEvent(QPaintEvent* /*event*/) {
    const bool slanted = m_line.dx() != 0 && m_line.dy() != 0;
    // Lines run through pixel centres, except straight ones of even width, which fit between them.
    const double offset = slanted || m_width % 2 != 0 ? 0.5 : 0.0;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, slanted);
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, m_width > 2 ? Qt::RoundCap : Qt::FlatCap));
    painter.drawLine(QLineF(m_line).translated(offset, offset));
}

} // namespace forms
