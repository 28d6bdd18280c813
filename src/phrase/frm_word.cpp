#include "phrase/frm_word.h"

namespace quillow {

frmWord::frmWord(forms::Desktop& desktop, GameState& state, GameTable& table, RandomSource random)
    : PhraseWindow(desktop, "frmWord", {9255, 2655}, state, table, std::move(random)) {
    Option1.setChecked(true);
    setUpFreeMode();
    Check2.setEnabled(false);
    Check3.setChecked(state.authorParticipates);
    // A click on the mode that is already selected must not take the keyboard from the phrase box.
    Option1.setFocusPolicy(Qt::TabFocus);
    Option2.setFocusPolicy(Qt::TabFocus);

    adoptOk(cmdOk);
    Option1.onSelect = [this] { enterFreeMode(); };
    Option2.onSelect = [this] { drawWord(false); };
    Check1.onToggle = [this] { entry.txtWord.setMasked(!Check1.isChecked()); };
    selector.onThemeChanged = [this] { drawWord(false); };
    selector.cmdOther.onClick = [this] { drawWord(true); };
    setFocusOrder({&entry.txtWord, &Check1, &cmdOk, &Option1, &Option2, &selector.cmdOther, &selector.cmdIzq,
                   &selector.cmdDer, &Check3});

    publishTheme();
    if (state.autoWord) {
        drawWord(false);
    }
    Timer1Tick();
}

void frmWord::setUpFreeMode() {
    state.guessingPlayers = state.guessersWithoutAuthor;
    state.randomPhraseMode = false;
    randomModeEntered = false;
    Check1.setChecked(true);
    Check1.setEnabled(false);
    selector.setEnabled(false);
}

void frmWord::enterFreeMode() {
    entry.txtWord.setFocus();
    entry.txtWord.setText({});
    setUpFreeMode();
    state.theme.clear();
    publishTheme();
}

void frmWord::drawWord(bool keepFocus) {
    // Only the first draw hides the phrase: after that it is the author's choice.
    if (!std::exchange(randomModeEntered, true)) {
        Check1.setChecked(false);
    }
    Check1.setEnabled(true);
    selector.setEnabled(true);
    if (!keepFocus && !state.autoWord) {
        entry.txtWord.setFocus();
    }
    entry.txtWord.setText(draw(Catalog::Group));
}

void frmWord::Timer1Tick() {
    entry.refreshCounter();
    Check2.setVisible(Option1.isChecked());
    Check3.setVisible(Option2.isChecked());
    if (Option2.isChecked()) {
        state.guessingPlayers = Check3.isChecked() ? state.guessersWithAuthor : state.guessersWithoutAuthor;
    }
    state.authorParticipates = Check3.isChecked();
}

void frmWord::confirm() {
    if (!entry.validate()) {
        Timer2.stop(); // Or it would refuse again and again while the author mends the text.
        return;
    }
    Timer1Tick(); // PARTICIPAR may have changed since the last tick.
    if (!state.authorParticipates && state.currentPlayer == state.guessersWithAuthor) {
        state.currentPlayer = 1;
    }
    handOver(entry.txtWord.text());
}

} // namespace quillow
