#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/font.h"

#include <QCheckBox>

namespace forms {

class CheckBox : public Control<QCheckBox> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        QString caption{};
        Font font{};
    };

    CheckBox(Container& parent, const Design& design);

    /// Runs when the mark changes, by the player or by `setChecked`, even while disabled.
    Handler onToggle;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    Font m_font;
};

} // namespace forms
