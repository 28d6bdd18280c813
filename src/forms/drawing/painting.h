#pragma once

#include "forms/drawing/font.h"

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace forms {

enum class Align {
    TopLeft,
    TopCentre,
    MiddleLeft,
    Middle,
    Wrapped, ///< From the top left, over as many lines as the box holds.
};

/// `font`, made smaller if that is what it takes for `text` to fit in `room`.
QFont fittedFont(const QFont& font, const QString& text, QSize room);

/// The baseline nearest to `wanted` at which no stroke of `text` leaves a box `height` pixels high.
int fittedBaseline(const QFont& font, const QString& text, int wanted, int height);

/// Draws plain text in the painter's pen, shrunk to fit `box`. Only what would be illegible is elided.
void drawCaption(QPainter& painter, const QRect& box, const QString& text, const Font& font, Align align);

/// Draws a frame `width` pixels thick along the inside of `outer`.
void drawOutline(QPainter& painter, const QRect& outer, int width, const QColor& color);

/// The colour of disabled text.
QColor dimmed(const QColor& text, const QColor& back);

} // namespace forms
