/*
 * Moves the selection round the theme ring and draws phrases for it, with the shared state as the
 * only memory between calls.
 */
#include "phrase/theme_ring.h"

namespace quillow {
namespace {

constexpr int ringSize = themeCount + 1;
constexpr int themeDrawScale = 2 * themeCount;
constexpr int wordDrawScale = 2 * entriesPerTheme;

/// A whole number from 0 to just under half the scale.
int drawBelowHalf(int scale, const RandomSource& random) {
    // With a scale of 30, r = 0.5 gives 7 and r = 0.99 gives 14; 15 is never reached because r
    // stays below 1.
    return static_cast<int>(random() * scale / 2);
}

} // namespace

void turnThemeRing(GameState& state, int steps) {
    // A mystery draw leaves a real number in `themeNumber`, so the flag decides the place.
    const int place = state.mysteryTheme ? 0 : state.themeNumber;
    // Adding the size keeps a step back from going negative: from 0, (0 - 1 + 16) % 16 is 15.
    state.themeNumber = (place + steps + ringSize) % ringSize;
    state.mysteryTheme = state.themeNumber == 0;
}

QString selectedThemeText(const GameState& state) {
    return state.mysteryTheme ? "????" : themeName(state.themeNumber);
}

QString drawPhrase(GameState& state, Catalog catalog, const RandomSource& random) {
    state.randomPhraseMode = true;
    if (state.mysteryTheme) {
        const int drawn = drawBelowHalf(themeDrawScale, random);
        // A drawn 0 stands for theme 15, so 0 to 14 cover the themes evenly.
        state.themeNumber = drawn == 0 ? themeCount : drawn;
    }
    state.wordIndex = drawBelowHalf(wordDrawScale, random);
    state.theme = selectedThemeText(state);
    return themeEntry(catalog, state.themeNumber, state.wordIndex);
}

} // namespace quillow
