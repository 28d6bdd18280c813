#pragma once

#include "shared/game_state.h"

namespace quillow {

/// The options as every choice of players finds them.
inline void restoreOptionDefaults(GameState& state) {
    state.showAnimation = false;
    state.showSteps = true;
    // Umbrane's letters are white: without their black cells they would vanish on the table.
    if (state.designStyle != LetterStyle::Umbrane) {
        state.transparentLetters = true;
    }
}

} // namespace quillow
