#include "game/guess_inputs.h"

#include "shared/phrase_text.h"

namespace quillow {

GuessInputs::GuessInputs(forms::Container& table) : table(table) {
    txtLetter.onEnter = [this] { cmdOk.click(); };
    // Not polled like the rest of the table: an Enter right behind its letter must find OK enabled.
    txtLetter.onChange = [this] { refreshOk(); };
    cmdOk.onClick = [this] { onGuess(); };
    cmdOk.onMouseMove = [this] { cmdOk.setBackColor(hoverGreen); };
    for (forms::Label* half : {&cmdMore, &cmdMore2}) {
        half->onClick = [this] { onWholeAnswer(); };
        half->onMouseMove = [this] { swapBackColor(idleBlue, hoverGreen, cmdMore, cmdMore2); };
    }
    setEnabled(false);
}

void GuessInputs::setEnabled(bool enabled) {
    txtLetter.setEnabled(enabled);
    cmdMore.setEnabled(enabled);
    cmdMore2.setEnabled(enabled);
    refreshOk();
}

void GuessInputs::refreshOk() {
    cmdOk.setEnabled(txtLetter.isEnabled() && isGuessable(txtLetter.text()));
}

void GuessInputs::apply(const TableLook& look) {
    txtLetter.setBackColor(look.letterBox);
    cmdOk.setBackColor(look.guessButtons);
    cmdMore.setBackColor(look.guessButtons);
    cmdMore2.setBackColor(look.guessButtons);
}

void GuessInputs::endHover() {
    swapBackColor(hoverGreen, idleBlue, cmdOk);
    swapBackColor(hoverGreen, idleBlue, cmdMore, cmdMore2);
}

} // namespace quillow
