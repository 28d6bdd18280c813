#include "game/table_menus.h"

#include "forms/windowing/desktop.h"

namespace quillow {
namespace {

void bindOption(forms::MenuItem& item, bool& flag) {
    item.onClick = [&item, &flag] { flag = item.isChecked(); };
}

} // namespace

TableMenus::TableMenus(forms::Form& table, GameState& state, Navigator& navigator)
    : table(table), state(state) {
    mnuMenuBack.onClick = [&table, &navigator] {
        navigator.show(Window::PlayerCount);
        table.unload();
    };
    mnuMenuExit.onClick = [&table] { table.desktop().end(); };

    bindOption(mnuMenuLessons, state.showSteps);
    bindOption(mnuMenuAuto, state.autoWord);
    bindOption(mnuMenuTime, state.showAnimation);

    mnuMenuColors.onClick = [&navigator] { navigator.show(Window::Design); };
    mnuHelpAyuda.onClick = [&navigator] { navigator.show(Window::Help); };
    mnuHelpAbout.onClick = [&navigator] { navigator.show(Window::Credits); };
}

void TableMenus::updateMarks() {
    mnuMenuLessons.setChecked(state.showSteps);
    mnuMenuAuto.setChecked(state.autoWord);
    mnuMenuTime.setChecked(state.showAnimation);
}

} // namespace quillow
