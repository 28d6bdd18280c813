#pragma once

#include "forms/windowing/desktop.h"
#include "phrase/theme_ring.h"
#include "shared/game_state.h"
#include "shared/navigator.h"

namespace quillow {

class frmQuillow;

/// Everything outside the program that the game depends on.
struct World {
    forms::Clock& clock;
    forms::Speaker& speaker;
    RandomSource random;
    QString settingsPath;
    forms::Handler onEnd;
};

/// Sets up what Qt keeps for the whole process: the look, the name and the icon.
void prepareProcess();

/// One run of the game. It owns the state and the windows, and hands each window what it needs.
class Application final : public Navigator {
public:
    explicit Application(World world);

    void show(Window window) override;
    GameTable& table() override;

    GameState state;

private:
    frmQuillow& loadTable();

    World world;
    forms::Desktop desktop;
};

} // namespace quillow
