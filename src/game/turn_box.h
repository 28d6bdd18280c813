#pragma once

#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "game/table_look.h"
#include "shared/fonts.h"
#include "shared/game_state.h"

namespace quillow {

/// Names the player whose turn it is. A click on it passes the turn.
class TurnBox {
public:
    TurnBox(forms::Container& table, GameState& state);

    void passTurn();

    /// Names the current player.
    void Jugadores();

    void apply(const TableLook& look);
    void endHover();

private:
    forms::Container& table;
    GameState& state;

    forms::Label lblPlayer{table,
                           {.name = "lblPlayer",
                            .box{9120, 240, 3015, 615},
                            .font = rounded(21.75),
                            .align = forms::Align::TopCentre,
                            .foreColor = white}};
    /// The strip above the name.
    forms::Label lblPlayer2{table, {.name = "lblPlayer2", .box{9120, 120, 3015, 135}}};
    forms::Shape frame{table, {.box{9120, 120, 3015, 735}, .borderColor = navy}};
};

} // namespace quillow
