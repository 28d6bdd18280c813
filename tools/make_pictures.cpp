// Plays the real game and photographs it: the help window's picture and the README's screenshots.
// Run it from the top of the repository.

#include "help_picture.h"
#include "support/simulation.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    using namespace support;
    useOffscreenPlatform();
    const QApplication qt(argc, argv);
    QApplication::setCursorFlashTime(0);
    quillow::prepareProcess();

    int status = EXIT_SUCCESS;
    const auto save = [&](const QImage& image, const char* path) {
        if (!image.save(path)) {
            std::cerr << "cannot write " << path << '\n';
            status = EXIT_FAILURE;
        }
    };
    const auto photo = [](const char* name) { return window(name).grab().toImage(); };

    Simulation game;
    game.openTable(3);
    type("\rchiles en nogada");
    save(photo("frmWord"), "docs/phrase.png");

    type("\rCOMIDA MEXICANA\r");
    Simulation::guess("aeurnotsmpbl");
    game.clock.advance(1s);
    save(photo("frmQuillow"), "docs/table.png");
    save(drawHelpPicture(1), "assets/pictures/help.png");
    save(drawHelpPicture(2), "assets/pictures/help@2x.png");
    return status;
}
