#include "forms/windowing/message_box.h"
#include "game/frm_quillow.h"

namespace quillow {
namespace {

constexpr int lastChance = StrikeBoxes::count - 1;

} // namespace

/// A round is decided from the moment its eighth box is filled or a whole answer is given, although
/// the timer that announces the outcome comes a little later.
bool frmQuillow::isUndecided() const {
    return !state.phrase.isEmpty() && !status.isOver() && !strikes.areFull() && !state.phraseGuessPending;
}

void frmQuillow::guess() {
    if (!isUndecided()) {
        return;
    }
    const QString guessLetter = upperCased(inputs.txtLetter.text());
    if (cmdReLetra(guessLetter)) {
        showMessage(*this, forms::MessageKind::Information, "YA SE ESCRIBIÓ, INTENTE OTRO.", [this] {
            inputs.txtLetter.setText({});
            currentStep = Step::TypeLetter;
        });
        return;
    }
    const int found = board.reveal(guessLetter);
    lettersFound += found;
    inputs.txtLetter.setFocus();
    txtAlfa += guessLetter;
    inputs.txtLetter.setText({});
    cmdStrikes(guessLetter, found > 0);
    cmdWin();
}

/// Was this character tried before?
bool frmQuillow::cmdReLetra(const QString& guessLetter) const {
    return txtAlfa.contains(guessLetter);
}

/// Answers a guess with its clip and its flash, and records a miss.
void frmQuillow::cmdStrikes(const QString& guessLetter, bool lastGuessHit) {
    if (lastGuessHit) {
        sounds.start(clipHit);
        frameLines.flash(green);
        return;
    }
    strikes.add(guessLetter);
    if (strikes.areFull()) {
        sounds.start(clipEighthMiss);
        frameLines.hold(red);
    } else {
        sounds.start(strikes.filled() == lastChance ? clipSeventhMiss : clipMiss);
        frameLines.flash(red);
    }
}

/// Passes the turn, and wins the round if nothing is left to find.
void frmQuillow::cmdWin() {
    turnBox.passTurn();
    if (lettersFound == state.lettersToFind) {
        sounds.start(clipWin);
        gallows.calm();
        endRound(Status::Won, wonLook, Step::StartGame);
    }
}

void frmQuillow::askForWholeAnswer() {
    if (!isUndecided()) {
        return;
    }
    inputs.txtLetter.setText({});
    setEnabled(false);
    navigator.show(Window::Answer);
}

/// Judges a whole answer that is waiting.
void frmQuillow::tmrPermitTick() {
    if (!std::exchange(state.phraseGuessPending, false)) {
        return;
    }
    if (state.phraseGuess == state.phrase) {
        strikes.clear();
        lettersFound = state.lettersToFind;
        board.revealAll();
        cmdWin();
    } else {
        strikes.spell(lostCaption);
    }
}

/// Makes the figure mirror the strike boxes, and loses the round once they are full.
void frmQuillow::tmrQuillowTick() {
    gallows.showParts(strikes.filled());
    if (strikes.filled() == lastChance && status.get() != Status::Won) {
        gallows.frighten();
    }
    if (strikes.areFull()) {
        gallows.drop();
        board.showAnswer();
        endRound(Status::Lost, lostLook, Step::JustLost);
        tmrQuillow.stop();
    }
}

void frmQuillow::endRound(Status outcome, const TableLook& look, Step step) {
    Q_ASSERT(!status.isOver());
    status.set(outcome);
    apply(look);
    state.roundActive = false;
    currentStep = step;
    inputs.setEnabled(false);
    cmdGame.setFocus();
}

} // namespace quillow
