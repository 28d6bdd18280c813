/*
 * Sets up a one-line edit and offers its input to the handlers. The constructor connects
 * textChanged last, so nothing it sets up before that reaches onChange. A key press goes to
 * onEnter or onKeyPress first, and reaches the line edit only if they let it through.
 */
#include "forms/controls/text_box.h"

#include "forms/drawing/painting.h"

#include <limits>

namespace forms {
namespace {

bool isCharacter(const QKeyEvent& event) {
    // Some platforms give Delete and Tab a character code.
    return !event.text().isEmpty() && event.key() != Qt::Key_Delete && event.key() != Qt::Key_Tab;
}

} // namespace

TextBox::TextBox(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_foreColor(design.foreColor) {
    setFrame(design.bordered);
    setAlignment(design.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    setMaxLength(design.maxLength > 0 ? design.maxLength : std::numeric_limits<int>::max());
    setBackColor(design.backColor);
    fitText(design);
    setHidden(!design.visible);
    connect(this, &QLineEdit::textChanged, this, [this] { fire(onChange); });
}

// Qt centres the font's whole line, which in a tight box cuts off a tilde or a tail.
void TextBox::fitText(const Design& design) {
    const QString tallestAndDeepest = "Ñg";
    const int inset = design.bordered ? 2 : 0;
    const int room = height() - 2 * inset;
    setFont(fittedFont(design.font.toQFont(), tallestAndDeepest, {QWIDGETSIZE_MAX, room}));

    // The fitted baseline counts from inside the frame, so the inset is added to compare it with
    // Qt's, which counts from the top of the box.
    const int wanted = inset + fittedBaseline(font(), tallestAndDeepest, design.font.baseline(), room);
    const int centred = (height() - fontMetrics().height() + 1) / 2 + fontMetrics().ascent();
    // A wanted baseline of 13 against a centred one of 15 gives a shift of -2 and a top margin of
    // -4. The line is centred in what the margins leave, so it moves by half the margin, 2 pixels
    // up.
    const int shift = wanted - centred;
    // Negative margins move the line without taking room from it.
    setTextMargins(0, std::min(0, 2 * shift), 0, std::min(0, -2 * shift));
}

void TextBox::setBackColor(const QColor& color) {
    // m_backColor starts as an invalid colour, so the constructor's call gets past this test with
    // any valid one and applies m_foreColor too.
    if (m_backColor != color) {
        m_backColor = color;
        setPalette(textPalette(palette(), m_foreColor, color));
    }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (onEnter && event->text() == u"\r") {
        onEnter();
        return;
    }
    if (onKeyPress && isCharacter(*event)) {
        for (const QChar character : event->text()) {
            // One refused character drops the whole key press, even if earlier characters of it
            // were accepted.
            if (!onKeyPress(character)) {
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // Qt goes first, so that onClick finds the cursor and selection already settled.
    QLineEdit::mouseReleaseEvent(event);
    if (endsClick(*event)) {
        fire(onClick);
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A handled double click skips Qt's selection of the word under the pointer.
    if (onDoubleClick && event->button() == Qt::LeftButton) {
        onDoubleClick();
    } else {
        QLineEdit::mouseDoubleClickEvent(event);
    }
}

QPalette textPalette(QPalette base, const QColor& foreColor, const QColor& backColor) {
    base.setColor(QPalette::Base, backColor);
    base.setColor(QPalette::Text, foreColor);
    // Must follow the line above, which sets the colour for every state, disabled included.
    base.setColor(QPalette::Disabled, QPalette::Text, dimmed(foreColor, backColor));
    // The usual blue selection would not show on a coloured box.
    base.setColor(QPalette::Highlight, backColor == white ? highlight : white);
    base.setColor(QPalette::HighlightedText, backColor == white ? white : black);
    return base;
}

} // namespace forms
