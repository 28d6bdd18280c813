#pragma once

#include <QColor>
#include <QString>
#include <gtest/gtest.h>

// So that a failed expectation shows text rather than bytes.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}
