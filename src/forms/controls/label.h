/*
 * A text label built on QLabel that takes over its painting and its mouse presses and releases.
 * Its colours and transparency change through setPainted, while the font and alignment have no
 * setter.
 */
#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/painting.h"
#include "forms/drawing/system_colors.h"

#include <QLabel>

namespace forms {

class Label : public Control<QLabel> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        QString caption{};
        Font font{};
        Align align = Align::TopLeft;
        QColor foreColor = black;
        QColor backColor = transparent;
        bool visible = true;
    };

    Label(Container& parent, const Design& design);

    // An empty std::function throws when called, so run this one through fire, which skips a
    // handler left unset.
    Handler onClick;

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& color) { setPainted(m_foreColor, color); }
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color) { setPainted(m_backColor, color); }

    /// A transparent label keeps its back colour but does not paint it.
    void setTransparent(bool isTransparent) { setPainted(m_transparent, isTransparent); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Font m_font;
    Align m_align;
    QColor m_foreColor;
    QColor m_backColor;
    // A flag of its own, because m_backColor has to survive while the label is transparent.
    bool m_transparent = false;
};

} // namespace forms
