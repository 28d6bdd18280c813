#pragma once

#include <QFont>

namespace forms {

struct Typeface {
    const char* family = nullptr;  ///< None: the desktop's own.
    const char* standIn = nullptr; ///< Used where `family` is not installed.
    bool standInIsBold = false;
    /// Of `family`, in ems. Baselines are placed by it, so a stand-in does not move the text.
    double ascent = 1.0;
};

struct Font {
    Typeface face{};
    double points = 9.75;
    bool bold = false;
    bool italic = false;
    bool underlined = false;

    QFont toQFont() const;

    /// Pixels from the top of a line to its baseline.
    int baseline() const;
};

} // namespace forms
