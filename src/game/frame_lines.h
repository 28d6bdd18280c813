#pragma once

#include "forms/controls/shape.h"
#include "forms/windowing/form.h"
#include "forms/windowing/timer.h"
#include "game/table_look.h"

namespace quillow {

/// The two thick lines that divide the table, and flash after each letter.
class FrameLines {
public:
    explicit FrameLines(forms::Form& table);

    /// Shows a colour for a moment, counted anew if a flash is running.
    void flash(const QColor& color);

    /// Sets a colour that stays: a flash still running will not end it.
    void hold(const QColor& color);

private:
    forms::Line Line1; ///< Upright.
    forms::Line Line2; ///< Level.
    forms::Timer tmrStrike;
};

} // namespace quillow
