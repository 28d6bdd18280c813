/*
 * Opens the game's windows on request: show() turns a `Window` value into a load through the
 * desktop and hands the new window the shared state, the table, the navigator or the settings
 * path, as it needs. The table is reached through loadTable() in each case, so a window that
 * depends on it finds it loaded.
 */
#include "startup/application.h"

#include "appearance/frm_diseno.h"
#include "forms/drawing/look.h"
#include "game/frm_quillow.h"
#include "game/frm_wtime.h"
#include "help/frm_acerca.h"
#include "help/frm_ayuda.h"
#include "phrase/frm_word.h"
#include "phrase/frm_word2.h"
#include "startup/frm_inicio.h"
#include "startup/frm_menu.h"

#include <QGuiApplication>

namespace quillow {

void prepareProcess() {
    forms::installLook();
    QGuiApplication::setApplicationName(QUILLOW_APP_ID);
    QGuiApplication::setDesktopFileName(QUILLOW_APP_ID);
    QGuiApplication::setWindowIcon(forms::builtInIcon("quillow"));
    QGuiApplication::setQuitOnLastWindowClosed(false); // The desktop knows better when that is.
}

// `desktop` reads `this->world` because the parameter has been moved from by then. This relies on
// `world` being declared before `desktop`, since members are initialised in that order.
Application::Application(World world)
    : world(std::move(world)),
      desktop("Quillow Lumora", this->world.clock, this->world.speaker, this->world.onEnd) {}

void Application::show(Window window) {
    switch (window) {
    case Window::Splash:
        return desktop.load<frmInicio>(state, *this).show();
    case Window::PlayerCount:
        return desktop.load<frmMenu>(state, *this).show();
    case Window::Table:
        // Loading leaves the table unseen, so showing it takes this further call.
        return loadTable().open();
    case Window::Answer:
        return desktop.load<frmWTime>(state, table()).show(&loadTable());
    case Window::GroupPhrase:
        // The table is passed twice: as the `GameTable` that the phrase window reports to, and as
        // the window given to show(). The first is evaluated before load() runs, so the reference
        // is valid when the constructor stores it.
        return desktop.load<frmWord>(state, table(), world.random).show(&loadTable());
    case Window::SoloPhrase:
        return desktop.load<frmWord2>(state, table(), world.random).show(&loadTable());
    case Window::Design:
        return desktop.load<frmDiseno>(state, *this, world.settingsPath).show();
    case Window::Help:
        return desktop.load<frmAyuda>(world.settingsPath).show(&loadTable());
    case Window::Credits:
        return desktop.load<frmAcerca>().show(&loadTable());
    }
}

GameTable& Application::table() {
    return loadTable();
}

frmQuillow& Application::loadTable() {
    return desktop.load<frmQuillow>(state, *this, world.settingsPath);
}

} // namespace quillow
