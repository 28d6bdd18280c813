#include "game/step_frames.h"

namespace quillow {
namespace {

struct StepFrame {
    Step step;
    forms::Rect box;
    int width;
};

constexpr std::array<StepFrame, 4> stepFrames{{
    {Step::StartGame, {8880, 4440, 3135, 540}, 5},
    {Step::TypeTheme, {3400, 1110, 8685, 480}, 5},
    {Step::TypeLetter, {90, 80, 1260, 825}, 3},
    {Step::PressOk, {1380, 80, 1785, 825}, 3},
}};

forms::Shape::Design frameDesign(int index) {
    const StepFrame& frame = stepFrames.at(index);
    return {.name = "shpPaso", .box = frame.box, .borderWidth = frame.width, .visible = false};
}

} // namespace

StepFrames::StepFrames(forms::Container& table)
    : shpPaso(forms::controlArray<forms::Shape, stepFrames.size()>(table, frameDesign)) {}

void StepFrames::show(Step step) {
    if (step == Step::JustLost) {
        return;
    }
    for (std::size_t index = 0; index < shpPaso.size(); ++index) {
        shpPaso[index].setVisible(stepFrames[index].step == step);
    }
}

void StepFrames::apply(const TableLook& look) {
    for (forms::Shape& frame : shpPaso) {
        frame.setBorderColor(look.stepFrames);
    }
}

} // namespace quillow
