#pragma once

#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "shared/game_state.h"

namespace quillow {

/// The word DISEÑO, in the letter style as the board would show it.
class StyleSamples {
public:
    explicit StyleSamples(forms::Container& window);

    void apply(const GameState& state);

private:
    static constexpr int count = 6;

    forms::Shape frame;
    std::array<forms::Label, count> letters;
    std::array<forms::Line, count> underlines;
};

} // namespace quillow
