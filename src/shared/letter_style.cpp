/*
 * Paints a run of letter labels from the style and transparency in the game state.
 */
#include "shared/letter_style.h"

#include "shared/colors.h"

namespace quillow {
namespace {

QColor backColorOf(LetterStyle style, std::size_t position) {
    if (style == LetterStyle::Colores) {
        // The remainder wraps the cycle: with five colours, positions 0 and 5 are both red.
        return styleCycleColors[position % styleCycleColors.size()];
    }
    return style == LetterStyle::Umbrane ? black : white;
}

} // namespace

void applyLetterStyle(std::span<forms::Label> letters, const GameState& state) {
    // Positions count from the start of the span, so a phrase passed in two pieces would start
    // again at red in the second.
    for (std::size_t position = 0; position < letters.size(); ++position) {
        letters[position].setTransparent(state.transparentLetters);
        letters[position].setBackColor(backColorOf(state.designStyle, position));
        letters[position].setForeColor(state.designStyle == LetterStyle::Umbrane ? white : black);
    }
}

} // namespace quillow
