#pragma once

#include "forms/controls/check_box.h"
#include "phrase/phrase_window.h"
#include "phrase/theme_selector.h"
#include "shared/phrase_entry.h"

namespace quillow {

/// The phrase window of group play: the author types the phrase, or draws it.
class frmWord final : public PhraseWindow {
public:
    frmWord(forms::Desktop& desktop, GameState& state, GameTable& table, RandomSource random);

private:
    void confirm() override;
    void setUpFreeMode();
    void enterFreeMode();
    void drawWord(bool keepFocus);
    void Timer1Tick();

    bool randomModeEntered = false;

    forms::Shape phraseBand{*this, {.box{0, 0, 9255, 1215}}};
    forms::Shape legendPanel{*this, {.box{0, 1200, 2295, 1455}, .fillColor = black}};
    forms::Shape choicePanel{*this, {.box{2280, 1200, 6975, 1455}, .fillColor = idleBlue}};
    forms::Line choiceDivider{*this, {.ends{{9240, 1920}, {2280, 1920}}}};
    forms::Line legendDivider{*this, {.ends{{0, 1920}, {2280, 1920}}, .color = white}};
    forms::Label prompt{
        *this, {.box{120, 105, 4455, 255}, .caption = "ESCRIBA SUS PALABRAS O FRASE:", .font = rounded(12)}};
    forms::Label modeLegend{*this, legend({120, 1320, 2055, 615}, "DESEA QUE SU FRASE O PALABRA SEA:")};
    forms::Label themeLegend{*this, legend({120, 2040, 2055, 495}, "DESEA QUE EL TEMA SEA SOBRE:")};

    /// Whether the author guesses too. Shown for a drawn phrase.
    forms::CheckBox Check3{*this, {"Check3", {6360, 900, 1575, 255}, "PARTICIPAR", rounded(9.75)}};
    /// The greyed likeness of `Check3` that stands in its place for a typed phrase.
    forms::CheckBox Check2{*this, {"Check2", {6360, 900, 1575, 255}, "PARTICIPAR", rounded(9.75)}};
    /// Whether the phrase shows in clear.
    forms::CheckBox Check1{*this, {"Check1", {8040, 900, 1095, 255}, "VISIBLE", rounded(9.75)}};
    /// A typed phrase.
    forms::OptionButton Option1{*this, {"Option1", {2400, 1320, 2895, 495}, "LIBRE", rounded(12)}};
    /// A drawn phrase.
    forms::OptionButton Option2{*this, {"Option2", {5400, 1320, 2895, 495}, "AL AZAR", rounded(12)}};
    ThemeSelector selector{*this, state, {.corner{2400, 2040}, .frameWidth = 4455, .anotherWord{8400, 1320}}};
    forms::Button cmdOk{*this, {"cmdOk", {7680, 2040, 1455, 495}, "OK", rounded(12)}};
    PhraseEntry entry{*this, cmdOk};
    /// Keeps the counter and the number of guessers up to date.
    forms::Timer Timer1{*this, std::chrono::milliseconds(10), [this] { Timer1Tick(); }};
};

} // namespace quillow
