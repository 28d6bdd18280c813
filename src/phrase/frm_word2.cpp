/*
 * Keeps the solo phrase box masked and disabled, and redraws its text whenever the theme changes
 * or another word is asked for.
 */
#include "phrase/frm_word2.h"

namespace quillow {

frmWord2::frmWord2(forms::Desktop& desktop, GameState& state, GameTable& table, RandomSource random)
    : PhraseWindow(desktop, "frmWord2", {9255, 1695}, state, table, std::move(random)) {
    txtWord.setEnabled(false);
    txtWord.setMasked(true);

    adoptOk(cmdOk);
    selector.onThemeChanged = [this] { drawWord(); };
    selector.cmdOther.onClick = [this] { drawWord(); };
    setFocusOrder({&cmdOk, &selector.cmdOther, &selector.cmdDer, &selector.cmdIzq});

    // The selector settled its theme before `onThemeChanged` was assigned, so the first phrase has
    // to be drawn by hand.
    drawWord();
}

void frmWord2::drawWord() {
    txtWord.setText(draw(Catalog::Solo));
}

} // namespace quillow
