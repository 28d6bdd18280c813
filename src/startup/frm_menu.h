/*
 * Lays out the window that asks for the number of players: a question on top, a row of squares,
 * and a legend line beneath. The controls are data members built on the form itself, so they come
 * into being in the order of declaration, after the form base and before the constructor's body
 * runs. The game state and the navigator are held by reference, so both must outlive the window.
 */
#pragma once

#include "forms/controls/label.h"
#include "forms/controls/text_box.h"
#include "forms/windowing/form.h"
#include "shared/colors.h"
#include "shared/fonts.h"
#include "shared/game_state.h"
#include "shared/navigator.h"

namespace quillow {

/// Asks how many play, and opens the table.
class frmMenu final : public forms::Form {
public:
    frmMenu(forms::Desktop& desktop, GameState& state, Navigator& navigator);

private:
    // Static, because the member initializers below use it before the constructor's body has run.
    static forms::Label::Design square(const char* name, int left, const QString& caption, QColor color);
    static forms::Label::Design choiceDesign(int choice);

    void restSquares();
    void hover(const QString& legend);
    void hoverNumberBox();
    // The box starts hidden and shares its left edge, 3840, with the "+" square, so the two
    // compete for one place in the row.
    void showNumberBox(bool shown);
    void cmdOk(int guessers, bool multiPlayer);

    GameState& state;
    Navigator& navigator;

    forms::Label lblMenu{*this,
                         {.name = "lblMenu",
                          .box{240, 120, 4695, 495},
                          .caption = "¿Cuántos jugadores jugarán?",
                          .font = rounded(15.75),
                          .align = forms::Align::TopCentre}};
    /// The squares "1", "2" and "3".
    std::array<forms::Label, 3> cmdOption = forms::controlArray<forms::Label, 3>(*this, choiceDesign);
    /// The square "+", which gives way to the number box under the pointer.
    forms::Label lblMask{*this, square("lblMask", 3840, "+", idleBlue)};
    /// The number box.
    forms::TextBox cmdOption4{*this,
                              {.name = "cmdOption4",
                               .box{3840, 600, 1095, 1095},
                               .font = rounded(45),
                               .foreColor = white,
                               .backColor = restRed,
                               .centred = true,
                               .visible = false}};
    forms::Label lblLeyend{*this,
                           {.name = "lblLeyend",
                            .box{240, 1800, 4695, 375},
                            .font = rounded(14.25),
                            .align = forms::Align::TopCentre,
                            .foreColor = white,
                            .backColor = highlight}};
};

} // namespace quillow
