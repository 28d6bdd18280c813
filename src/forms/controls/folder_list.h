#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/font.h"

#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace forms {

/// The tree of all folders, one of which is the current one.
class FolderList : public Control<QTreeView> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        Font font{};
    };

    FolderList(Container& parent, const Design& design);

    /// Runs when the current folder changes, by the player or by `setPath`.
    Handler onChange;

    QString path() const { return m_folders->filePath(m_rows->mapToSource(currentIndex())); }

    /// Opens the tree at a folder, which must exist.
    void setPath(const QString& path);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint) override;

private:
    QFileSystemModel* m_folders;
    QSortFilterProxyModel* m_rows;
    QPersistentModelIndex m_openedAt;
};

} // namespace forms
