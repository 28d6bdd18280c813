/*
 * Holds the palette that the windows share, from the button states to the colours that letters
 * cycle through.
 */
#pragma once

#include "forms/drawing/system_colors.h"

#include <array>

namespace quillow {

using forms::black;
using forms::highlight;
using forms::white;

inline constexpr QColor idleBlue{27, 84, 227};
inline constexpr QColor hoverGreen{96, 186, 37};
inline constexpr QColor restRed{207, 75, 51};
inline constexpr QColor lossRed{237, 28, 36};

inline constexpr QColor red{255, 0, 0};
inline constexpr QColor green{0, 255, 0};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor navy{0, 0, 64};

// The order is the order along the phrase, and the array's size sets the length of the cycle.
inline constexpr std::array styleCycleColors{red, QColor{255, 128, 0}, QColor{255, 255, 0}, green, blue};

} // namespace quillow
