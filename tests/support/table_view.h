#pragma once

#include "support/input.h"

#include <QLabel>

// What a player sees on the table, as text.
namespace support {

template <class Control = QWidget>
Control& onTable(const QString& name, int index = 0) {
    return control<Control>("frmQuillow", name, index);
}

inline QString captionOnTable(const QString& name) {
    return onTable(name).property("text").toString();
}

/// A revealed cell as its character, an underlined one as "_", any other as a space.
inline QString board() {
    const auto cells = controls<QLabel>("frmQuillow", "lblLetter");
    const auto underlines = controls("frmQuillow", "lnLetter");
    QString text;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const QString hidden = underlines[cell]->isVisible() ? "_" : " ";
        text += cells[cell]->isVisible() ? cells[cell]->text() : hidden;
    }
    return text.trimmed();
}

inline QString strikes() {
    QString text;
    for (const QLabel* box : controls<QLabel>("frmQuillow", "lblStrike")) {
        text += box->text();
    }
    return text;
}

inline QString status() {
    return captionOnTable("lblGame");
}

inline QString turn() {
    return captionOnTable("lblPlayer");
}

} // namespace support
