/*
 * Animates the splash window: each tick moves the shades one bar down, and after the last cycle
 * the player count opens and the splash unloads.
 */
#include "startup/frm_inicio.h"

#include "startup/option_defaults.h"

namespace quillow {
namespace {

constexpr int cycles = 4;
constexpr std::array<QColor, 7> shades{
    {{191, 191, 255}, {128, 128, 255}, {64, 64, 255}, {0, 0, 255}, {0, 0, 191}, {0, 0, 128}, {0, 0, 64}}};

} // namespace

frmInicio::frmInicio(forms::Desktop& desktop, GameState& state, Navigator& navigator)
    : Form(desktop, {"frmInicio", "Inicio", {6615, 4695}, forms::Frame::Splash}), navigator(navigator) {
    restoreOptionDefaults(state);
}

forms::Shape::Design frmInicio::barDesign(int bar) {
    return {.name = "imgLoad", .box{3840, 1080 + 480 * bar, 2535, 375}, .fillColor = shades.at(bar)};
}

void frmInicio::Timer1Tick() {
    frameIndex = (frameIndex + 1) % barCount;
    for (int bar = 0; bar < barCount; ++bar) {
        // In frame 1 the first shade goes to bar 1, and the seventh wraps round to bar 0.
        imgLoad.at((bar + frameIndex) % barCount).setFillColor(shades.at(bar));
    }
    // The && counts a cycle only when the frame is back at 0, so the splash lasts 4 x 7 = 28
    // ticks.
    if (frameIndex == 0 && ++cycleCount == cycles) {
        navigator.show(Window::PlayerCount);
        unload();
    }
}

} // namespace quillow
