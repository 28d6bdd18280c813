#pragma once

#include "forms/windowing/form.h"
#include "forms/windowing/menu.h"
#include "shared/game_state.h"
#include "shared/navigator.h"

namespace quillow {

/// The table's menu bar. Every item acts by itself, except "Nuevo juego", which is the table's.
class TableMenus {
public:
    TableMenus(forms::Form& table, GameState& state, Navigator& navigator);

    /// Catches the marks up with flags that were changed elsewhere.
    void updateMarks();

private:
    using Mark = forms::MenuItem::Mark;

    forms::Form& table;
    GameState& state;

    forms::Menu mnuMenu{table, "Menu"};

public:
    forms::MenuItem mnuMenuNew{mnuMenu, {"mnuMenuNew", "Nuevo juego", Qt::Key_F2}};

private:
    forms::MenuItem mnuMenuBack{mnuMenu, {"mnuMenuBack", "Reelegir jugadores"}};
    forms::MenuItem mnuMenuExit{mnuMenu, {.name = "mnuMenuExit", .caption = "Salir", .afterSeparator = true}};

    forms::Menu mnuOptions{table, "Opciones"};
    forms::MenuItem mnuMenuLessons{mnuOptions,
                                   {"mnuMenuLessons", "Señalar pasos", Qt::Key_F3, Mark::Checked}};
    forms::MenuItem mnuMenuAuto{mnuOptions,
                                {"mnuMenuAuto", "Palabra automática", Qt::Key_F4, Mark::Unchecked}};
    forms::MenuItem mnuMenuTime{mnuOptions, {"mnuMenuTime", "Mostrar animación", {}, Mark::Unchecked}};
    forms::MenuItem mnuMenuColors{
        mnuOptions, {.name = "mnuMenuColors", .caption = "Cambiar diseño", .afterSeparator = true}};

    forms::Menu mnuHelp{table, "Ayuda"};
    forms::MenuItem mnuHelpAyuda{mnuHelp, {"mnuHelpAyuda", "Ver la Ayuda", Qt::Key_F1}};
    forms::MenuItem mnuHelpAbout{
        mnuHelp, {.name = "mnuHelpAbout", .caption = "Acerca de Quillow", .afterSeparator = true}};
};

} // namespace quillow
