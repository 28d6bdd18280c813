/*
 * Carries a phrase from its draw to the table. draw() records the theme in the shared state and
 * publishes it; handOver() writes the phrase and its counts, lets the table take over and unloads
 * the window. A timer confirms without a click while `autoWord` is set, and a close request
 * cancels the game instead of handing anything over.
 */
#include "phrase/phrase_window.h"

#include "shared/colors.h"
#include "shared/fonts.h"
#include "shared/phrase_text.h"

namespace quillow {

using namespace std::chrono_literals;

PhraseWindow::PhraseWindow(forms::Desktop& desktop, const char* name, forms::Size clientSize,
                           GameState& state, GameTable& table, RandomSource random)
    : Form(desktop, {.name = name, .clientSize = clientSize, .frame = forms::Frame::Dialog}), state(state),
      Timer2(*this, 300ms,
             [this] {
                 // Tested on a tick and not in the constructor body: confirm() is pure virtual
                 // here and needs the derived window to be built.
                 if (this->state.autoWord) {
                     confirm();
                 }
             }),
      table(table), random(std::move(random)) {}

forms::Label::Design PhraseWindow::legend(forms::Rect box, const QString& caption) {
    return {.box = box,
            .caption = caption,
            .font = rounded(9),
            .align = forms::Align::Wrapped,
            .foreColor = white};
}

void PhraseWindow::adoptOk(forms::Button& cmdOk) {
    cmdOk.setBackColor(restRed);
    cmdOk.onClick = [this] { confirm(); };
    cmdOk.onMouseMove = [&cmdOk] { cmdOk.setBackColor(hoverGreen); };
    // The rest colour comes back when the mouse moves over the window's background, not when it
    // leaves the button.
    background().onMouseMove = [&cmdOk] { cmdOk.setBackColor(restRed); };
}

void PhraseWindow::publishTheme() {
    setCaption(themeCaption(state.theme));
    table.setThemeText(state.theme);
}

QString PhraseWindow::draw(Catalog catalog) {
    QString phrase = drawPhrase(state, catalog, random);
    publishTheme();
    return phrase;
}

void PhraseWindow::handOver(const QString& phrase) {
    // Callers must have checked the phrase already; Q_ASSERT tests nothing when QT_NO_DEBUG is
    // defined.
    Q_ASSERT(canBeOffered(phrase) && holdsOnlyPhraseChars(phrase));
    const auto spaceCount = static_cast<int>(phrase.count(u' '));
    state.phrase = phrase;
    state.phraseLength = static_cast<int>(phrase.size());
    // "EL SOL" has 6 characters and 1 space, which leaves 5 letters to find.
    state.lettersToFind = state.phraseLength - spaceCount;
    // The table takes the phrase from the shared state, so the fields above must be filled first.
    table.takeOverPhrase();
    if (state.randomPhraseMode) {
        applyAutomaticWordRule();
    }
    unload();
}

/// Players who draw from the same theme twice running are not asked again.
void PhraseWindow::applyAutomaticWordRule() {
    state.confirmedTheme = state.theme;
    if (state.confirmedTheme == state.previousRandomTheme) {
        state.autoWord = true;
    } else {
        state.previousRandomTheme = state.confirmedTheme;
    }
}

void PhraseWindow::closeRequested() {
    table.cancelGame();
    unload();
}

} // namespace quillow
