#pragma once

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/windowing/form.h"
#include "forms/windowing/timer.h"
#include "phrase/theme_ring.h"
#include "shared/game_table.h"

namespace quillow {

/// What the group and solo phrase windows share: the theme's way to the table, the automatic
/// confirmation and the hand-over.
class PhraseWindow : public forms::Form {
protected:
    PhraseWindow(forms::Desktop& desktop, const char* name, forms::Size clientSize, GameState& state,
                 GameTable& table, RandomSource random);

    /// The window's OK. The button, Enter and the automatic confirmation all come here.
    virtual void confirm() = 0;

    /// The white text on the black panel.
    static forms::Label::Design legend(forms::Rect box, const QString& caption);

    /// Gives the window's OK button its colours and its action.
    void adoptOk(forms::Button& cmdOk);

    /// Puts the theme into the title and into the table's theme box.
    void publishTheme();

    /// Draws a phrase and publishes its theme.
    QString draw(Catalog catalog);

    /// Makes `phrase` the one to guess, returns control to the table and closes the window.
    void handOver(const QString& phrase);

    GameState& state;
    /// Confirms by itself while the automatic phrase is on.
    forms::Timer Timer2;

private:
    void closeRequested() override;
    void applyAutomaticWordRule();

    GameTable& table;
    RandomSource random;
};

} // namespace quillow
