#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/picture.h"
#include "forms/drawing/system_colors.h"

namespace forms {

/// A coloured area that holds controls. Every window's client area is one.
class Panel : public Control<QWidget>, public Container {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        QColor backColor = white;
        bool visible = true;
    };

    Panel(Container& parent, const Design& design);

    QWidget& surface() override { return *this; }

    /// Drawn unscaled from the top-left corner, behind the controls.
    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture) { setPainted(m_picture, picture); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor;
    Picture m_picture;
};

} // namespace forms
