/*
 * Lets the player step through the themes: an arrow click moves the shared state along the ring,
 * rewrites the name and then tells the owning window through `onThemeChanged`. The button for
 * another word gets no action here; the owner assigns it.
 */
#include "phrase/theme_selector.h"

#include "phrase/theme_ring.h"
#include "shared/colors.h"
#include "shared/fonts.h"

namespace quillow {

// The parts are placed from `corner`: at x = 2280 with a frame 4470 wide, "<" spans 2280 to 2655,
// the frame 2640 to 7110, and ">" starts at 7080, so neighbours overlap slightly.
ThemeSelector::ThemeSelector(forms::Container& window, GameState& state, const Layout& layout)
    : state(state), nameFrame(window, {.box{layout.corner.x + 360, layout.corner.y, layout.frameWidth, 495},
                                       .fillColor = white,
                                       .borderColor{64, 64, 64}}),
      lblTheme(window, {.name = "lblTheme",
                        .box{layout.corner.x + 360, layout.corner.y + 120, 4455, 375},
                        .font = rounded(12),
                        .align = forms::Align::TopCentre}),
      cmdIzq(window, {"cmdIzq", {layout.corner.x, layout.corner.y, 375, 495}, "<", rounded(15.75)}),
      cmdDer(window, {"cmdDer", {layout.corner.x + 4800, layout.corner.y, 375, 495}, ">", rounded(15.75)}),
      cmdOther(window, {.name = "cmdOther",
                        .box{layout.anotherWord.x, layout.anotherWord.y, 735, 495},
                        .picture = forms::Picture::builtIn("another_word")}) {
    cmdIzq.onClick = [this] { turn(-1); };
    cmdDer.onClick = [this] { turn(1); };
    // Zero steps settle what an earlier draw left: a mystery theme with 7 in `themeNumber` goes
    // back to 0, while a chosen 7 stays 7.
    turnThemeRing(state, 0);
    cmdTema();
}

void ThemeSelector::cmdTema() {
    lblTheme.setText(selectedThemeText(state));
}

void ThemeSelector::setEnabled(bool enabled) {
    cmdOther.setEnabled(enabled);
    cmdIzq.setEnabled(enabled);
    cmdDer.setEnabled(enabled);
    lblTheme.setEnabled(enabled);
}

void ThemeSelector::turn(int steps) {
    turnThemeRing(state, steps);
    cmdTema();
    // Comes last, so that the owner's handler draws from the theme just selected.
    onThemeChanged();
}

} // namespace quillow
