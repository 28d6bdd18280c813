/*
 * Runs the tests without a display; the environment is changed before QApplication is built
 * because Qt reads it there.
 */
#include "support/simulation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    support::useOffscreenPlatform();
    qunsetenv("QT_SCALE_FACTOR"); // Tests look at single pixels.
    const QApplication qt(argc, argv);
    quillow::prepareProcess();
    return RUN_ALL_TESTS();
}
