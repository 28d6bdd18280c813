#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/font.h"
#include "forms/drawing/picture.h"
#include "forms/drawing/system_colors.h"

#include <QPushButton>

namespace forms {

/// A push button painted flat in its back colour.
class Button : public Control<QPushButton> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        QString caption{};
        Font font{};
        Picture picture{};
        QColor foreColor = black;
        QColor backColor = white;
        bool enabled = true;
    };

    Button(Container& parent, const Design& design);

    Handler onClick;

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color) { setPainted(m_backColor, color); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Font m_font;
    Picture m_picture;
    QColor m_foreColor;
    QColor m_backColor;
};

/// A button that stays down until another option of its window is selected.
class OptionButton : public Button {
public:
    OptionButton(Container& parent, const Design& design);

    /// Runs when the option becomes the selected one, by the player or by `setChecked`.
    Handler onSelect;

protected:
    void nextCheckState() override { setChecked(true); }

private:
    void releaseOthers();
};

} // namespace forms
