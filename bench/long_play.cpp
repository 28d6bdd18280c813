// The measurements that need a view from inside the program. It runs on the offscreen platform.

#include "shared/game_table.h"
#include "support/paint_counter.h"
#include "support/simulation.h"
#include "support/table_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

using namespace support;

// Reads the kernel's own figure for this process: from a line such as "VmRSS:   51234 kB" the two
// section() calls keep what lies between label and unit, and toInt() skips the blanks. Without
// such a line the result is 0.
int residentKiB() {
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toInt();
}

// The printed growth spans 990 rounds and 99 new tables, since the baseline is taken at the end of
// round 10.
void measureGrowth() {
    Simulation game;
    game.openTable(3);
    int afterTen = 0;
    for (int round = 1; round <= 1000; ++round) {
        Simulation::startRound("sol");
        Simulation::guess(round % 2 == 0 ? "xsol" : "12345678");
        game.clock.advance(1s);
        type("\r");
        if (round % 10 == 0) {
            Simulation::chooseMenuItem("mnuMenuBack");
            game.clock.advance(1s);
            game.openTable(3);
            game.clock.advance(1s);
        }
        // Read after the block above, so that the baseline already holds one trip to the menu and
        // one new table.
        afterTen = round == 10 ? residentKiB() : afterTen;
    }
    std::printf("Memory after 1,000 rounds and 100 new tables: %+d KiB on that after 10 (goal: 1024)\n",
                residentKiB() - afterTen);
}

void measureIdleRepaints() {
    Simulation game;
    game.openTable(3);
    game.clock.advance(1s);
    PaintCounter counter;
    // Installed on the application, the filter sees events for every widget. It goes in after the
    // opening second, which keeps the first paints out of the count.
    qApp->installEventFilter(&counter);
    for (int tick = 0; tick < 600; ++tick) {
        game.clock.advance(100ms);
    }
    std::printf("Idle table: %d repaints in a minute of ticks (goal: 0)\n", counter.paints);
}

// An invalid size, which is what {} gives, means no background.
void measureReveal(const char* background, QSize photoSize) {
    Simulation game;
    game.openTable(3);
    if (photoSize.isValid()) {
        QImage photo(photoSize, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        photo.save(game.folder.filePath("photo.jpg"));
        game.game.table().setPicture(forms::Picture::load(game.folder.filePath("photo.jpg"), {}).value());
    }
    const QString phrase = "abcdefghijklmnopqrstuvwxyz0123456789";
    Simulation::startRound(phrase);

    qint64 slowest = 0;
    for (int cell = 0; cell < phrase.size(); ++cell) {
        type(phrase[cell]);
        // Lets a second pass before the filter and the stopwatch start, so that they cover the
        // Enter key and not the typing.
        game.clock.advance(1s);
        PaintCounter counter;
        onTable("lblLetter", cell).installEventFilter(&counter);
        QElapsedTimer time;
        time.start();
        press(Qt::Key_Return);
        slowest = std::max(slowest, time.nsecsElapsed());
        // The time only counts if the paint happened inside press(); a later paint would make the
        // figure too low.
        if (counter.paints == 0) {
            qFatal("The cell was not painted.");
        }
    }
    std::printf("Enter to revealed cell painted, %s: %.1f ms at worst (goal: 16)\n", background,
                static_cast<double>(slowest) / 1e6);
}

} // namespace

int main(int argc, char* argv[]) {
    // Must come before QApplication, whose constructor loads the platform plugin.
    useOffscreenPlatform();
    const QApplication qt(argc, argv);
    quillow::prepareProcess();

    measureGrowth();
    measureIdleRepaints();
    measureReveal("no background", {});
    measureReveal("over 24 megapixels", {6000, 4000});
}
