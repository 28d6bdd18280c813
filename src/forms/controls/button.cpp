/*
 * Paints push buttons flat and turns Qt's signals into handlers. Pointer and keys alike end in the
 * clicked signal, which runs onClick. Option buttons add a selection that is exclusive among the
 * children of one parent.
 */
#include "forms/controls/button.h"

#include "forms/drawing/painting.h"

#include <QPainter>

namespace forms {

Button::Button(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_font(design.font), m_picture(design.picture),
      m_foreColor(design.foreColor), m_backColor(design.backColor) {
    setText(design.caption);
    setEnabled(design.enabled);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { fire(onClick); });
}

void Button::paintEvent(QPaintEvent* /*event*/) {
    const bool sunken = isDown() || isChecked();
    const QColor ink = isEnabled() ? m_foreColor : dimmed(m_foreColor, m_backColor);

    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    if (sunken) {
        drawOutline(painter, rect(), 3, ink);
    }
    drawOutline(painter, rect(), 1, isEnabled() ? black : dimmed(black, m_backColor));
    if (hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        // The half pixel centres the one-pixel pen on whole pixels.
        painter.drawRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5));
    }

    // Only a button being pressed shifts its content; a selected option shows the thick outline
    // alone.
    if (isDown()) {
        painter.translate(1, 1);
    }
    painter.setPen(ink);
    drawCaption(painter, rect().adjusted(3, 2, -3, -2), text(), m_font, Align::Middle);

    const QSize margin = (size() - m_picture.size()) / 2;
    painter.setOpacity(isEnabled() ? 1.0 : 0.35);
    m_picture.draw(painter, {margin.width(), margin.height()});
}

void Button::keyPressEvent(QKeyEvent* event) {
    // Qt leaves these keys to a dialog's default button, so they are turned into a click here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
    } else {
        QPushButton::keyPressEvent(event);
    }
}

// Qt's own exclusive buttons would drop the unselected options from the tab order.
OptionButton::OptionButton(Container& parent, const Design& design) : Button(parent, design) {
    setCheckable(true);
    connect(this, &QPushButton::toggled, this, [this](bool selected) {
        // Being released also raises the signal, and ignoring that keeps releaseOthers() from
        // setting off further rounds. The others are released first, so onSelect finds a single
        // option selected.
        if (selected) {
            releaseOthers();
            fire(onSelect);
        }
    });
}

void OptionButton::releaseOthers() {
    for (QObject* sibling : parent()->children()) {
        if (auto* option = dynamic_cast<OptionButton*>(sibling); option != nullptr && option != this) {
            option->setChecked(false);
        }
    }
}

} // namespace forms
