#pragma once

#include <QColor>

// Fixed rather than taken from the desktop, whose dark scheme would hide black text.
namespace forms {

inline constexpr QColor black{0, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor transparent{0, 0, 0, 0};

inline constexpr QColor highlight{0, 120, 215};
inline constexpr QColor activeTitle{153, 180, 209};
inline constexpr QColor windowFrame{100, 100, 100};
inline constexpr QColor buttonFace{240, 240, 240};

} // namespace forms
