#pragma once

#include "forms/controls/image.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/windowing/form.h"
#include "forms/windowing/timer.h"
#include "shared/fonts.h"
#include "shared/game_state.h"
#include "shared/navigator.h"

namespace quillow {

/// The splash window: blue bars flow downwards for four cycles, then the player count follows.
class frmInicio final : public forms::Form {
public:
    frmInicio(forms::Desktop& desktop, GameState& state, Navigator& navigator);

private:
    static constexpr int barCount = 7;

    static forms::Shape::Design barDesign(int bar);
    void Timer1Tick();

    Navigator& navigator;
    int frameIndex = 0; ///< How many bars down the shades have moved in this cycle.
    int cycleCount = 0;

    forms::Shape border{*this, {.box{0, 0, 6615, 4695}}};
    forms::Label lblLogo{*this, {"lblLogo", {240, 120, 6135, 855}, "QUILLOW LM", comicBold(32.25)}};
    forms::Image ImageLogo{*this, {"ImageLogo", {240, 1080, 3495, 3255}, forms::Picture::builtIn("logo")}};
    forms::Shape logoFrame{*this, {.box{240, 1080, 3495, 3255}, .borderWidth = 2}};
    /// The bars, from the top.
    std::array<forms::Shape, barCount> imgLoad =
        forms::controlArray<forms::Shape, barCount>(*this, barDesign);
    /// Drives the animation.
    forms::Timer Timer1{*this, std::chrono::milliseconds(75), [this] { Timer1Tick(); }};
};

} // namespace quillow
