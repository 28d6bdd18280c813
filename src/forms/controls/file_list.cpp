/*
 * Lists one folder's matching files and reports the player's pick through onClick. Qt's selection
 * signal covers a new pick; a click on the selected file changes no selection, so the mouse
 * handler reports that one.
 */
#include "forms/controls/file_list.h"

#include <QDir>

namespace forms {

FileList::FileList(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_pattern(design.pattern) {
    setFont(design.font.toQFont());
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when the selection is emptied.
        if (!fileName().isEmpty()) {
            fire(onClick);
        }
    });
}

void FileList::setPath(const QString& folder) {
    clear();
    addItems(QDir(folder).entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FileList::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    // Asked before Qt handles the press, which would select the item anyway.
    const bool again = item != nullptr && item->isSelected();
    QListWidget::mousePressEvent(event);
    // A click with Ctrl held deselects the file and is not reported.
    if (again && item->isSelected()) {
        fire(onClick);
    }
}

// Qt would make the first file current without selecting it, and the first arrow key would skip it.
void FileList::focusInEvent(QFocusEvent* event) {
    QFocusEvent asIfClicked(event->type(), Qt::MouseFocusReason);
    QListWidget::focusInEvent(&asIfClicked);
}

} // namespace forms
