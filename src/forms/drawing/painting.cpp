/*
 * Fits and draws captions, and provides the frame and the dimmed colour that controls share. Both
 * kinds of fitting run through shrunk, which lowers the pixel size until the caller's measure
 * fits. drawCaption hands wrapped text to drawWrapped; a single line it fits, elides if still too
 * wide, and places with fittedBaseline.
 */
#include "forms/drawing/painting.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace forms {
namespace {

constexpr int smallestPixelSize = 6;
constexpr int wrappedFlags = Qt::TextWordWrap | Qt::TextDontClip;

// The font must have its size in pixels, since one set in points reports -1 and would come back
// unchanged. The smallest size is returned without being measured, so the text may still not fit.
template <class Measure>
QFont shrunk(QFont font, QSize room, Measure measure) {
    while (font.pixelSize() > smallestPixelSize) {
        const QSize needed = measure(QFontMetrics(font));
        if (needed.width() <= room.width() && needed.height() <= room.height()) {
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

/// How far the first letter reaches to the left of its place, as an italic J does.
int overhang(const QFontMetrics& metrics, const QString& text) {
    return std::max(0, -metrics.tightBoundingRect(text).left());
}

void drawWrapped(QPainter& painter, QRect box, const QString& text, const QFont& font) {
    // Moving the left edge keeps the right one, so the text wraps in a box narrower by the
    // overhang.
    box.setLeft(box.left() + overhang(QFontMetrics(font), text));
    painter.setFont(shrunk(font, box.size(), [&](const QFontMetrics& metrics) {
        return metrics.boundingRect(box, wrappedFlags, text).size();
    }));
    painter.drawText(box, wrappedFlags, text);
}

} // namespace

QFont fittedFont(const QFont& font, const QString& text, QSize room) {
    return shrunk(font, room, [&](const QFontMetrics& metrics) {
        const QRect ink = metrics.tightBoundingRect(text);
        // A slanted last letter can reach past its advance, so the wider of advance and ink
        // counts. right() is the last column inside, hence the 1.
        const int width =
            std::max(metrics.horizontalAdvance(text), ink.right() + 1) + overhang(metrics, text);
        return QSize(width, ink.height());
    });
}

int fittedBaseline(const QFont& font, const QString& text, int wanted, int height) {
    const QRect ink = QFontMetrics(font).tightBoundingRect(text);
    // Ink is measured from the baseline: with a top of -12 and a bottom of 3 in a height of 16, a
    // wanted 14 becomes 12. If the ink is taller than the box, the top is kept and the bottom
    // gives way.
    return std::max(std::min(wanted, height - ink.bottom() - 1), -ink.top());
}

void drawCaption(QPainter& painter, const QRect& box, const QString& text, const Font& font, Align align) {
    if (text.isEmpty()) {
        return;
    }
    if (align == Align::Wrapped) {
        drawWrapped(painter, box, text, font.toQFont());
        return;
    }
    const QFont fitted = fittedFont(font.toQFont(), text, box.size());
    const QFontMetrics metrics(fitted);
    const QString line = metrics.horizontalAdvance(text) <= box.width()
                             ? text
                             : metrics.elidedText(text, Qt::ElideRight, box.width());

    const bool centred = align == Align::TopCentre || align == Align::Middle;
    const bool atTop = align == Align::TopLeft || align == Align::TopCentre;
    const int x =
        std::max(centred ? (box.width() - metrics.horizontalAdvance(line)) / 2 : 0, overhang(metrics, line));
    // Middle alignment centres the capitals: a height of 20 and capitals of 9 put the baseline at
    // 15, with 6 rows free above them and 5 below.
    const int y = atTop ? font.baseline() : (box.height() + metrics.capHeight() + 1) / 2;

    painter.setFont(fitted);
    painter.drawText(box.topLeft() + QPoint(x, fittedBaseline(fitted, line, y, box.height())), line);
}

void drawOutline(QPainter& painter, const QRect& outer, int width, const QColor& color) {
    painter.fillRect(outer.left(), outer.top(), outer.width(), width, color);
    // bottom() is the last row inside: for 10 rows from 0 it is 9, so a bar 2 thick starts at 8.
    painter.fillRect(outer.left(), outer.bottom() + 1 - width, outer.width(), width, color);
    painter.fillRect(outer.left(), outer.top(), width, outer.height(), color);
    painter.fillRect(outer.right() + 1 - width, outer.top(), width, outer.height(), color);
}

QColor dimmed(const QColor& text, const QColor& back) {
    // 55% text and 45% background: black on white gives 2295 / 20, cut to 114.
    const auto mix = [](int ofText, int ofBack) { return (ofText * 11 + ofBack * 9) / 20; };
    // The transparent colour is stored as black with no alpha, and mixing with that would leave
    // black text undimmed.
    const QColor ground = back.alpha() == 0 ? QColor(Qt::white) : back;
    return {mix(text.red(), ground.red()), mix(text.green(), ground.green()),
            mix(text.blue(), ground.blue())};
}

} // namespace forms
