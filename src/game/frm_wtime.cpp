/*
 * Asks for the whole phrase and, once the player has confirmed the risk, leaves it in the shared
 * state for the table to judge. Each way out goes through leave, which enables the table again
 * before the window unloads.
 */
#include "game/frm_wtime.h"

#include "forms/windowing/message_box.h"

namespace quillow {

frmWTime::frmWTime(forms::Desktop& desktop, GameState& state, GameTable& table)
    : Form(desktop, {"frmWTime", themeCaption(state.theme), {9255, 1455}, forms::Frame::Dialog}),
      state(state), table(table) {
    cmdOk.onClick = [this] { cmdOkClick(); };
    cmdCancel.onClick = [this] { leave(); };
    cmdOk.onMouseMove = [this] { cmdOk.setBackColor(hoverGreen); };
    cmdCancel.onMouseMove = [this] { cmdCancel.setBackColor(hoverGreen); };
    background().onMouseMove = [this] {
        cmdOk.setBackColor(idleBlue);
        cmdCancel.setBackColor(restRed);
    };
    setFocusOrder({&entry.txtWord, &cmdOk, &cmdCancel});
}

void frmWTime::cmdOkClick() {
    if (!entry.validate()) {
        return;
    }
    askYesNo(*this, "¿Está seguro?, morirá si se equivoca.", [this] {
        state.phraseGuess = entry.txtWord.text();
        // Set after the text, as this flag is what makes the table read phraseGuess.
        state.phraseGuessPending = true;
        leave();
    });
}

void frmWTime::leave() {
    table.resume();
    unload();
}

} // namespace quillow
