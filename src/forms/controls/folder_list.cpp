#include "forms/controls/folder_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace forms {
namespace {

/// Lists hidden folders last, as a home has dozens and the box shows five rows. Gives every folder
/// the same icon, so that none depends on the desktop's icon theme.
class Presentation final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DecorationRole ? m_icon : QSortFilterProxyModel::data(index, role);
    }

private:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const auto order = [](const QModelIndex& folder) {
            const QString name = folder.data().toString().toLower();
            return std::pair(name.startsWith(u'.'), name);
        };
        return order(left) < order(right);
    }

    QVariant m_icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
};

} // namespace

FolderList::FolderList(Container& parent, const Design& design)
    : Control(parent, design.name, design.box), m_folders(new QFileSystemModel(this)),
      m_rows(new Presentation(this)) {
    m_folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
    m_folders->setRootPath({});
    m_rows->setSourceModel(m_folders);
    m_rows->sort(0);
    setModel(m_rows);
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
    header()->setMinimumSectionSize(width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // Folders are read and sorted in the background, which pushes the current one out of sight.
    const auto keepInSight = [this] {
        if (currentIndex() == m_openedAt) {
            scrollTo(m_openedAt, PositionAtTop);
        }
    };
    connect(m_rows, &QAbstractItemModel::layoutChanged, this, keepInSight, Qt::QueuedConnection);
    connect(this, &QTreeView::expanded, this,
            [this] { m_openedAt = QModelIndex(); }); // The player has taken over.
}

void FolderList::setPath(const QString& path) {
    const QModelIndex folder = m_rows->mapFromSource(m_folders->index(path));
    for (QModelIndex step = folder; step.isValid(); step = step.parent()) {
        expand(step);
    }
    setCurrentIndex(folder);
    m_openedAt = folder;
}

void FolderList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    fire(onChange);
}

// Qt scrolls sideways to the column only, where a deep folder's name lies beyond the edge.
void FolderList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTreeView::scrollTo(index, hint);
    const int indent = visualRect(index).left() + horizontalOffset();
    horizontalScrollBar()->setValue(indent - 3 * indentation());
}

} // namespace forms
