/*
 * Lays out a small dialog with one entry and two buttons, and keeps the entry's counter fresh with
 * a timer. The table is disabled while it is open, so every exit has to pass through leave to give
 * control back.
 */
#pragma once

#include "forms/controls/shape.h"
#include "forms/windowing/form.h"
#include "forms/windowing/timer.h"
#include "shared/game_state.h"
#include "shared/game_table.h"
#include "shared/phrase_entry.h"

namespace quillow {

/// Where a guesser stakes the round on the whole phrase. The table judges the answer.
class frmWTime final : public forms::Form {
public:
    frmWTime(forms::Desktop& desktop, GameState& state, GameTable& table);

private:
    // The system's close command counts as CANCELAR: no guess is stored and the round goes on.
    void closeRequested() override { leave(); }
    void cmdOkClick();
    void leave();

    GameState& state;
    GameTable& table;

    forms::Shape border{*this, {.box{0, 0, 9255, 1455}}};
    forms::Label prompt{
        *this, {.box{120, 105, 3615, 255}, .caption = "LAS PALABRAS O FRASE ES:", .font = rounded(12)}};
    forms::Button cmdCancel{*this,
                            {.name = "cmdCancel",
                             .box{4200, 840, 2415, 375},
                             .caption = "CANCELAR",
                             .font = rounded(12),
                             .backColor = restRed}};
    forms::Button cmdOk{*this,
                        {.name = "cmdOk",
                         .box{6720, 840, 2415, 375},
                         .caption = "OK",
                         .font = rounded(12),
                         .backColor = idleBlue}};
    // Takes cmdOk, so it has to be declared below it, as members are built in this order.
    PhraseEntry entry{*this, cmdOk};
    /// Keeps the counter up to date.
    forms::Timer Timer1{*this, std::chrono::milliseconds(10), [this] { entry.refreshCounter(); }};
};

} // namespace quillow
