#include "support/simulation.h"

#include <QGuiApplication>
#include <QMenuBar>

namespace support {

void RecordingSpeaker::play(const QByteArray& wav) {
    forms::fire(onPlay);
    for (int number = 0; number < quillow::Sounds::clipCount; ++number) {
        const auto clip = static_cast<quillow::SoundClip>(number);
        if (!wav.isEmpty() && quillow::loadClip(clip) == wav) {
            played.push_back(clip);
        }
    }
}

void Simulation::openTable(int players) {
    game.show(quillow::Window::PlayerCount);
    settle();
    click(control("frmMenu", "cmdOption", players - 1));
}

void Simulation::startRound(const QString& phrase, const QString& theme) {
    click(control("frmQuillow", "cmdGame"));
    type(phrase + '\r' + theme + '\r');
}

void Simulation::guess(const QString& characters) {
    for (const QChar character : characters) {
        type(character + QString('\r'));
    }
}

void Simulation::chooseMenuItem(const QString& name) {
    auto& item = control<QAction>("frmQuillow", name);
    auto& menu = static_cast<QMenu&>(*item.parent());
    auto& bar = *window("frmQuillow").findChild<QMenuBar*>();
    click(bar, bar.actionGeometry(menu.menuAction()).center());
    if (menu.isVisible()) {
        hover(menu, menu.actionGeometry(&item).center());
        click(menu, menu.actionGeometry(&item).center());
    }
    if (menu.isVisible()) { // The item is disabled.
        menu.close();
    }
    // A window system would never have moved the focus to the menu; the offscreen platform does.
    if (QGuiApplication::focusWindow() == nullptr) {
        bar.activateWindow();
        settle();
    }
}

void useOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QtMessageHandler report =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // It has no stacking order, size hints or keyboard grabs, and says so at every window.
            if (!text.startsWith("This plugin does not support")) {
                report(type, context, text);
            }
        });
}

} // namespace support
