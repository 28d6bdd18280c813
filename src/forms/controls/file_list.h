#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/font.h"

#include <QListWidget>

namespace forms {

/// The files of one folder that match a pattern in any letter case, sorted by name.
class FileList : public Control<QListWidget> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        Font font{};
        QString pattern{};
    };

    FileList(Container& parent, const Design& design);

    /// Runs when the player selects a file, by pointer or keys, or clicks the selected one again.
    Handler onClick;

    /// Lists a folder, with nothing selected.
    void setPath(const QString& folder);

    /// The name of the selected file, or "".
    QString fileName() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_pattern;
};

} // namespace forms
