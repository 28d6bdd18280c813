/*
 * Holds layout coordinates in twips and converts them to whole pixels only when pixels() is
 * called.
 */
#pragma once

#include <QRect>

namespace forms {

/// Layouts are written in twips, 1/1440 inch.
inline constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips) {
    // Adding 7 before dividing rounds to the nearest pixel: 22 twips give 1, 23 give 2.
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

struct Point {
    int x = 0;
    int y = 0;

    constexpr QPoint pixels() const { return {toPixels(x), toPixels(y)}; }
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr QSize pixels() const { return {toPixels(width), toPixels(height)}; }
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Position and size are rounded separately, so equal widths stay equal wherever the box lies.
    constexpr QRect pixels() const { return {Point{left, top}.pixels(), Size{width, height}.pixels()}; }
};

} // namespace forms
