/*
 * Builds menus and their items on Qt's menu bar and actions. A click and a shortcut both end in
 * the action's triggered signal, which runs the item's handler.
 */
#include "forms/windowing/menu.h"

#include "forms/windowing/form.h"

#include <QMenuBar>

namespace forms {

Menu::Menu(Form& form, const QString& caption)
    : m_form(form), m_menu(*form.topLevel().menuBar().addMenu(caption)) {}

MenuItem::MenuItem(Menu& menu, const Design& design) : QAction(design.caption, &menu.m_menu) {
    setObjectName(design.name);
    setCheckable(design.mark != Mark::None);
    setChecked(design.mark == Mark::Checked);
    if (design.shortcut) {
        // The menu only shows the key; the window answers to it.
        setShortcut(*design.shortcut);
        setShortcutContext(Qt::WidgetShortcut);
        menu.m_form.topLevel().addShortcut(*design.shortcut, [this] {
            if (isEnabled()) {
                trigger();
            }
        });
    }
    // The menu appends what it is given, so the separator has to go in before the item.
    if (design.afterSeparator) {
        menu.m_menu.addSeparator();
    }
    menu.m_menu.addAction(this);
    // The handler is looked up at each trigger, so it can be set after construction.
    connect(this, &QAction::triggered, this, [this] { fire(onClick); });
}

} // namespace forms
