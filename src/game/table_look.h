#pragma once

#include "shared/colors.h"

namespace quillow {

/// The colours that the table takes all at once.
struct TableLook {
    QColor strikeBoxes;
    QColor turnBox;
    QColor themeBar;
    QColor themeOk;
    QColor letterBox;
    QColor guessButtons;
    QColor frameLines;
    QColor stepFrames;
    QColor statusText;
};

inline constexpr TableLook restLook{
    .strikeBoxes = highlight,
    .turnBox = idleBlue,
    .themeBar = idleBlue,
    .themeOk{192, 192, 255},
    .letterBox = white,
    .guessButtons = idleBlue,
    .frameLines = idleBlue,
    .stepFrames = blue,
    .statusText{0, 0, 192},
};

inline constexpr TableLook wonLook{
    .strikeBoxes = hoverGreen,
    .turnBox = green,
    .themeBar{128, 255, 128},
    .themeOk = green,
    .letterBox{192, 255, 192},
    .guessButtons = green,
    .frameLines = green,
    .stepFrames = green,
    .statusText = green,
};

inline constexpr TableLook lostLook{
    .strikeBoxes = restRed,
    .turnBox = red,
    .themeBar = lossRed,
    .themeOk = red,
    .letterBox{255, 192, 192},
    .guessButtons = red,
    .frameLines = red,
    .stepFrames = red,
    .statusText = red,
};

/// Changes the back colour of a control and its partners only if it is `from`. That is how the
/// colours of a win or a loss survive the pointer.
template <class Leader, class... Partners>
void swapBackColor(const QColor& from, const QColor& to, Leader& leader, Partners&... partners) {
    if (leader.backColor() == from) {
        leader.setBackColor(to);
        (partners.setBackColor(to), ...);
    }
}

} // namespace quillow
