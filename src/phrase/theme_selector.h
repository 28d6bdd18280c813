#pragma once

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "shared/game_state.h"

namespace quillow {

/// The theme's name between "<" and ">", and the button that asks for another word.
class ThemeSelector {
public:
    struct Layout {
        forms::Point corner; ///< Of "<"; the name and ">" follow it.
        int frameWidth;
        forms::Point anotherWord;
    };

    ThemeSelector(forms::Container& window, GameState& state, const Layout& layout);

    /// Runs after "<" or ">" has selected another theme.
    forms::Handler onThemeChanged;

    void setEnabled(bool enabled);

private:
    void turn(int steps);

    /// Shows the selected theme.
    void cmdTema();

    GameState& state;
    forms::Shape nameFrame;
    forms::Label lblTheme;

public:
    forms::Button cmdIzq;
    forms::Button cmdDer;
    forms::Button cmdOther;
};

} // namespace quillow
