#pragma once

#include "forms/control.h"
#include "forms/font.h"
#include "forms/system_colors.h"

#include <QPlainTextEdit>

namespace forms {

/// Several lines of text that can be scrolled and selected, but not edited.
class TextView : public Control<QPlainTextEdit> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        Font font{};
        QColor backColor = white;
    };

    TextView(Container& parent, const Design& design);
};

} // namespace forms
