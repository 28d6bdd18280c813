#pragma once

#include "forms/handler.h"

#include <QAction>

#include <optional>

class QMenu;

namespace forms {

class Form;

/// One menu of a window's menu bar. Menus and their items appear in the order they are created.
class Menu {
public:
    Menu(Form& form, const QString& caption);

private:
    friend class MenuItem;

    Form& m_form;
    QMenu& m_menu;
};

class MenuItem : public QAction {
public:
    enum class Mark { None, Unchecked, Checked };

    struct Design {
        const char* name = "";
        QString caption{};
        std::optional<Qt::Key> shortcut{};
        Mark mark = Mark::None;
        bool afterSeparator = false;
    };

    MenuItem(Menu& menu, const Design& design);

    /// An item with a mark has flipped it by the time this runs.
    Handler onClick;
};

} // namespace forms
