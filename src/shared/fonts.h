/*
 * Binds each typeface to a helper that takes a size in points, so that a window names a font by
 * its size alone.
 */
#pragma once

#include "forms/drawing/font.h"

namespace quillow {

inline constexpr forms::Typeface roundedFace{"Arial Rounded MT Bold", "Quicksand", true, 0.946};
inline constexpr forms::Typeface calibriFace{"Calibri", "Carlito", false, 0.952};
inline constexpr forms::Typeface comicFace{"Comic Sans MS", "Comic Neue", true, 1.1};

constexpr forms::Font rounded(double points) {
    return {roundedFace, points};
}

constexpr forms::Font calibri(double points) {
    return {calibriFace, points};
}

// Asks for bold explicitly; the other two helpers leave that field at its default.
constexpr forms::Font comicBold(double points) {
    return {.face = comicFace, .points = points, .bold = true};
}

} // namespace quillow
