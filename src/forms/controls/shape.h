#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/system_colors.h"

namespace forms {

/// A rectangle or a circle. To the pointer it is part of the background.
class Shape : public Control<QWidget> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        QColor fillColor = transparent;
        QColor borderColor = black;
        int borderWidth = 1; ///< In pixels, astride the edge of the box.
        bool circle = false;
        bool visible = true;
    };

    Shape(Container& parent, const Design& design);

    /// Unlike other controls, leaves room around the box for a thick border.
    void place(Rect box);

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { setPainted(m_borderColor, color); }
    void setFillColor(const QColor& color) { setPainted(m_fillColor, color); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fillColor;
    QColor m_borderColor;
    int m_borderWidth;
    bool m_circle;
};

/// A straight line. To the pointer it is part of the background.
class Line : public Control<QWidget> {
public:
    struct Ends {
        Point from{};
        Point to{};
    };

    struct Design {
        const char* name = "";
        Ends ends{};
        QColor color = black;
        int width = 1; ///< In pixels.
        bool visible = true;
    };

    Line(Container& parent, const Design& design);

    void setEnds(Ends ends);

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { setPainted(m_color, color); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line;
    QColor m_color;
    int m_width;
};

} // namespace forms
