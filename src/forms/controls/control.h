#pragma once

#include "forms/drawing/twips.h"
#include "forms/handler.h"

#include <QMouseEvent>
#include <QWidget>

#include <array>
#include <utility>

namespace forms {

/// What controls stand on: a window or a panel. A control covers those created before it.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget& surface() = 0;
};

/// What every control adds to its Qt widget: a place in twips, a name, and the pointer's events.
template <class Widget>
class Control : public Widget {
public:
    Handler onMouseMove;

    /// The control's own state, whether or not its window is on the screen.
    bool isShown() const { return !this->isHidden(); }

    void place(Rect box) { this->setGeometry(box.pixels()); }

protected:
    Control(Container& parent, const char* name, Rect box) : Widget(&parent.surface()) {
        this->setObjectName(name);
        this->setMouseTracking(true);
        place(box);
    }

    /// Sets something that the control paints, and repaints only if it changed.
    template <class Value>
    void setPainted(Value& field, const Value& value) {
        if (field != value) {
            field = value;
            this->update();
        }
    }

    bool endsClick(const QMouseEvent& release) const {
        return release.button() == Qt::LeftButton && this->rect().contains(release.position().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        Widget::mouseMoveEvent(event);
        event->accept(); // Or it would go on to the window, as a move over the background.
        fire(onMouseMove);
    }
};

/// A numbered run of controls, built in place from `designOf(0)` to `designOf(count - 1)`.
template <class Kind, int count, class DesignOf>
std::array<Kind, count> controlArray(Container& parent, DesignOf designOf) {
    return [&]<int... index>(std::integer_sequence<int, index...>) {
        return std::array<Kind, count>{Kind(parent, designOf(index))...};
    }
    (std::make_integer_sequence<int, count>{});
}

} // namespace forms
