#pragma once

#include "phrase/theme_catalog.h"
#include "shared/game_state.h"

#include <functional>

// The themes stand in a ring: the mystery theme, then 1 to 15, then the mystery theme again.
namespace quillow {

/// Gives a number r with 0 <= r < 1, independent of the one before.
using RandomSource = std::function<double()>;

/// Moves `steps` places along the ring: 1 for the next theme, -1 for the one before. Even with 0 it
/// forgets which theme the mystery theme last drew from.
void turnThemeRing(GameState& state, int steps);

/// The selected theme's name, or "????" for the mystery theme.
QString selectedThemeText(const GameState& state);

/// Draws an entry of the selected theme, or under the mystery theme of any, and records the draw.
QString drawPhrase(GameState& state, Catalog catalog, const RandomSource& random);

} // namespace quillow
