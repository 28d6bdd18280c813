#pragma once

#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "shared/game_state.h"
#include "shared/phrase_text.h"

namespace quillow {

/// The letter cells, and the answer shown above them at a loss.
///
/// The controls are the state: a cell's caption is its character, a shown underline marks a
/// character to find, and a shown cell is a revealed one.
class Board {
public:
    explicit Board(forms::Container& table);

    /// Writes the phrase into the cells, without revealing any.
    void lay(const GameState& state);

    /// Reveals the cells that hold `character` and returns how many they are.
    int reveal(const QString& character);
    void revealAll();
    void showAnswer();
    void clear();

    void applyStyle(const GameState& state);

private:
    forms::Shape frame;
    std::array<forms::Label, maxPhraseLength> lblLetter;
    std::array<forms::Line, maxPhraseLength> lnLetter;
    forms::Label lblRe;    ///< "RESPUESTA:"
    forms::Label lblWords; ///< The whole phrase.
};

} // namespace quillow
