/*
 * Offers a hidden phrase to a single player: the selector picks the theme, drawWord() fills the
 * masked box, and confirm() passes the box's text to handOver(), whether OK or the base's timer
 * asked for it.
 */
#pragma once

#include "phrase/phrase_window.h"
#include "phrase/theme_selector.h"
#include "shared/phrase_entry.h"

namespace quillow {

/// The phrase window of solo play: the player picks a theme, and the phrase stays hidden.
class frmWord2 final : public PhraseWindow {
public:
    frmWord2(forms::Desktop& desktop, GameState& state, GameTable& table, RandomSource random);

private:
    void confirm() override { handOver(txtWord.text()); }
    void drawWord();

    forms::Shape phraseBand{*this, {.box{0, 0, 9255, 975}}};
    forms::Shape legendPanel{*this, {.box{0, 960, 2175, 735}, .fillColor = black}};
    forms::Shape choicePanel{*this, {.box{2160, 960, 7095, 735}, .fillColor = idleBlue}};
    forms::Label prompt{
        *this, {.box{120, 105, 4335, 255}, .caption = "ESCOJA SUS PALABRAS O FRASE:", .font = rounded(12)}};
    forms::Label themeLegend{*this, legend({120, 1080, 1935, 495}, "DESEA QUE EL TEMA SEA SOBRE:")};
    forms::TextBox txtWord{*this, phraseBoxDesign};
    // Its constructor already turns the ring by 0 steps, so `state` holds a settled theme before
    // the window's constructor body draws from it.
    ThemeSelector selector{*this, state, {.corner{2280, 1080}, .frameWidth = 4470, .anotherWord{7560, 1080}}};
    forms::Button cmdOk{*this, {"cmdOk", {8400, 1080, 735, 495}, "OK", rounded(12)}};
};

} // namespace quillow
