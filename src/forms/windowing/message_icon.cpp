/*
 * Paints the four message icons as vector shapes on a square grid that is stretched to the
 * widget's size. Each icon lays down its coloured ground first and then draws its mark over it
 * with a round pen.
 */
#include "forms/windowing/message_icon.h"

#include "forms/drawing/system_colors.h"

#include <QPainter>
#include <QPainterPath>

namespace forms {
namespace {

constexpr double side = 32;
constexpr QColor warningYellow{255, 200, 30};
constexpr QColor criticalRed{215, 40, 35};

QPen stroke(const QColor& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void drawDisc(QPainter& painter, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    // Leaves the white pen set for the mark that the caller draws next.
    painter.setPen(stroke(white, 3.4));
}

} // namespace

void MessageIcon::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In a widget 48 pixels wide the factor is 1.5, so the middle, 16, lands at 24.
    painter.scale(width() / side, height() / side);
    switch (m_kind) {
    case MessageKind::Information:
        drawDisc(painter, highlight);
        // With round caps a single point comes out as a dot as wide as the pen.
        painter.drawPoint(16, 9);
        painter.drawLine(16, 15, 16, 23);
        break;
    case MessageKind::Exclamation:
        painter.setPen(stroke(warningYellow, 4));
        painter.setBrush(warningYellow);
        painter.drawPolygon(QPolygonF{{16, 4}, {29, 28}, {3, 28}});
        painter.setPen(stroke(black, 3));
        painter.drawLine(16, 12, 16, 19);
        painter.drawPoint(16, 25);
        break;
    case MessageKind::Critical:
        drawDisc(painter, criticalRed);
        painter.drawLine(11, 11, 21, 21);
        painter.drawLine(21, 11, 11, 21);
        break;
    case MessageKind::Question: {
        drawDisc(painter, highlight);
        QPainterPath hook({11.5, 12});
        hook.cubicTo(11.5, 6, 20.5, 6, 20.5, 12);
        hook.cubicTo(20.5, 15.5, 16, 15, 16, 18.5);
        // Takes its own pen, so the painter's wider one remains for the dot below.
        painter.strokePath(hook, stroke(white, 3));
        painter.drawPoint(16, 24);
        break;
    }
    }
}

} // namespace forms
