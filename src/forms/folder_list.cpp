#include "forms/folder_list.h"

#include <QHeaderView>
#include <QScrollBar>

namespace forms {

FolderList::FolderList(Container& parent, const Design& design) : Control(parent, design.name, design.box) {
    m_folders->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    m_folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
    m_folders->setRootPath({});
    setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column) {
        hideColumn(column);
    }

    // The box is small: rows are tight, and long names scroll sideways rather than being cut.
    setFont(design.font.toQFont());
    setHeaderHidden(true);
    setIndentation(12);
    setIconSize({12, 12});
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // Folders are read in the background, and their rows push the current one out of sight.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        if (path().startsWith(folder)) {
            QMetaObject::invokeMethod(this, &FolderList::showCurrent, Qt::QueuedConnection);
        }
    });
}

void FolderList::setPath(const QString& path) {
    const QModelIndex folder = m_folders->index(path);
    for (QModelIndex step = folder; step.isValid(); step = step.parent()) {
        expand(step);
    }
    setCurrentIndex(folder);
    showCurrent();
}

void FolderList::showCurrent() {
    scrollTo(currentIndex());
}

void FolderList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    fire(onChange);
}

} // namespace forms
