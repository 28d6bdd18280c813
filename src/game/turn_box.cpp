#include "game/turn_box.h"

namespace quillow {

TurnBox::TurnBox(forms::Container& table, GameState& state) : table(table), state(state) {
    for (forms::Label* half : {&lblPlayer, &lblPlayer2}) {
        half->onClick = [this] { passTurn(); };
        half->onMouseMove = [this] { swapBackColor(idleBlue, hoverGreen, lblPlayer, lblPlayer2); };
    }
    Jugadores();
}

void TurnBox::passTurn() {
    state.currentPlayer = state.currentPlayer < state.guessingPlayers ? state.currentPlayer + 1 : 1;
    Jugadores();
}

void TurnBox::Jugadores() {
    lblPlayer.setText(QString("Jugador %1").arg(state.currentPlayer));
}

void TurnBox::apply(const TableLook& look) {
    lblPlayer.setBackColor(look.turnBox);
    lblPlayer2.setBackColor(look.turnBox);
}

void TurnBox::endHover() {
    swapBackColor(hoverGreen, idleBlue, lblPlayer, lblPlayer2);
}

} // namespace quillow
