#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/font.h"
#include "forms/drawing/system_colors.h"

#include <QLineEdit>

namespace forms {

/// A one-line text box.
class TextBox : public Control<QLineEdit> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        Font font{};
        QColor foreColor = black;
        QColor backColor = white;
        int maxLength = 0; ///< 0: no limit.
        bool centred = false;
        bool bordered = false;
        bool visible = true;
    };

    TextBox(Container& parent, const Design& design);

    /// Sees every typed character, control codes included, and says whether the box may have it.
    /// Pasted text does not come this way.
    std::function<bool(QChar)> onKeyPress;
    /// If set, it takes Enter, which then goes neither to `onKeyPress` nor to the box.
    Handler onEnter;
    Handler onChange;
    Handler onClick;
    Handler onDoubleClick;

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

    /// A masked box shows bullets, and its text cannot be copied.
    void setMasked(bool masked) { setEchoMode(masked ? Password : Normal); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitText(const Design& design);

    QColor m_foreColor;
    QColor m_backColor;
};

/// `base` with the colours of a text area, selection and disabled text included.
QPalette textPalette(QPalette base, const QColor& foreColor, const QColor& backColor);

} // namespace forms
