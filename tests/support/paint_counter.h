#pragma once

#include <QEvent>
#include <QObject>

namespace support {

/// Counts the repaints of whatever it is installed on.
struct PaintCounter final : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

} // namespace support
