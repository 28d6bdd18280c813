/*
 * Starts Qt, hands the game its clock, speaker, random source, settings path and way to end, shows
 * the splash window and runs the event loop.
 */
#include "appearance/background_settings_file.h"
#include "forms/sound/sdl_speaker.h"
#include "startup/application.h"

#include <QApplication>
#include <QRandomGenerator>

int main(int argc, char* argv[]) {
    // Takes effect only if called before the QApplication is constructed.
    QApplication::setDesktopSettingsAware(false);
    const QApplication qt(argc, argv);
    quillow::prepareProcess();

    forms::SystemClock clock;
    forms::SdlSpeaker speaker;
    quillow::Application game({
        .clock = clock,
        .speaker = speaker,
        .random = [] { return QRandomGenerator::global()->generateDouble(); },
        .settingsPath = quillow::backgroundSettingsPath(),
        .onEnd = [] { QApplication::exit(0); },
    });
    game.show(quillow::Window::Splash);
    return QApplication::exec();
}
