#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/font.h"
#include "forms/drawing/system_colors.h"

#include <QTextEdit>

namespace forms {

/// Several lines of text that can be scrolled and selected, but not edited.
class TextView : public Control<QTextEdit> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        Font font{};
        QColor backColor = white;
    };

    TextView(Container& parent, const Design& design);

    void setLines(const QString& text);
};

} // namespace forms
