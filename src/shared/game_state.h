#pragma once

#include <QString>

namespace quillow {

enum class LetterStyle { Normal, Colores, Umbrane };

/// What the windows share. There is one for the whole run; the table's timers poll it.
struct GameState {
    // The phrase.
    QString phrase{}; ///< Upper case; empty until one is handed over.
    int phraseLength = 0;
    int lettersToFind = 0; ///< Its characters that are not spaces. A new game keeps the old count.
    QString phraseGuess{}; ///< The last whole-phrase answer.
    bool phraseGuessPending = false;

    // The theme.
    QString theme{};     ///< Typed, or the name of a drawn one.
    int themeNumber = 0; ///< 1 to 15; 0 for the mystery theme until a draw picks one.
    bool mysteryTheme = false;
    int wordIndex = 0;             ///< The entry drawn last.
    bool randomPhraseMode = false; ///< The phrase was drawn rather than typed.
    QString confirmedTheme{};      ///< Of the drawn phrase confirmed last.
    QString previousRandomTheme{}; ///< What the next confirmed theme is compared with.

    // The players.
    int guessingPlayers = 0; ///< How many take turns: one of the next two.
    int guessersWithoutAuthor = 0;
    int guessersWithAuthor = 0;
    int currentPlayer = 0; ///< From 1. May exceed `guessingPlayers` until the turn next passes.
    bool multiPlayer = false;
    bool authorParticipates = false;
    bool roundActive = false; ///< From the theme's confirmation to the win or the loss.

    // The options.
    bool showSteps = false;
    bool showAnimation = false;
    bool autoWord = false; ///< The phrase windows draw and confirm by themselves.

    // The appearance.
    LetterStyle designStyle = LetterStyle::Normal;
    bool transparentLetters = false;
    QString backgroundPath{};      ///< Picked in this run; the settings file does not fill it.
    QString backgroundFolder{};    ///< Of the last picture picked, ending in a separator.
    bool backgroundChosen = false; ///< Tells "no picture, please" from "not asked in this run".
};

} // namespace quillow
