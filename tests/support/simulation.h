#pragma once

#include "game/sounds.h"
#include "startup/application.h"
#include "support/input.h"
#include "support/manual_clock.h"

#include <QTemporaryDir>

namespace support {

using namespace std::chrono_literals;

/// Notes which clips were played, and takes no time over them.
class RecordingSpeaker final : public forms::Speaker {
public:
    void play(const QByteArray& wav) override;

    std::vector<quillow::SoundClip> played;
    forms::Handler onPlay;
};

/// The whole game with its real windows, in a world that the caller controls.
class Simulation {
public:
    /// Opens the table for 1, 2 or 3 players, by way of the player-count window.
    void openTable(int players);

    /// From a table that reads "JUGAR" in group play, types a phrase and confirms a theme.
    static void startRound(const QString& phrase, const QString& theme = "");

    /// Types each character, followed by Enter.
    static void guess(const QString& characters);

    /// Opens the table's menu by pointer and clicks an item.
    static void chooseMenuItem(const QString& name);

    ManualClock clock;
    RecordingSpeaker speaker;
    QTemporaryDir folder;
    QString settingsPath = folder.filePath("config/Quillow.txt");
    quillow::RandomSource random = [] { return 0.0; };
    bool ended = false;
    quillow::Application game{
        {clock, speaker, [this] { return random(); }, settingsPath, [this] { ended = true; }}};
    quillow::GameState& state = game.state;
};

/// Chooses the platform that needs no display. Call it before the application object exists.
void useOffscreenPlatform();

} // namespace support
