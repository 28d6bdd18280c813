#pragma once

#include "forms/controls/shape.h"
#include "game/table_look.h"

namespace quillow {

/// What the player should do next.
enum class Step { None, StartGame, TypeTheme, TypeLetter, PressOk, JustLost };

/// The frames that point at the control to use next.
class StepFrames {
public:
    explicit StepFrames(forms::Container& table);

    /// Shows that step's frame alone. `Step::JustLost` leaves the frames as they are.
    void show(Step step);

    void apply(const TableLook& look);

private:
    std::array<forms::Shape, 4> shpPaso;
};

} // namespace quillow
