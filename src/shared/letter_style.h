#pragma once

#include "forms/controls/label.h"
#include "shared/game_state.h"

#include <span>

namespace quillow {

/// Gives a run of letters the colours and the transparency that the player chose.
void applyLetterStyle(std::span<forms::Label> letters, const GameState& state);

} // namespace quillow
