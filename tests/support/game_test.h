#pragma once

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/controls/text_box.h"
#include "shared/colors.h"
#include "support/printers.h"
#include "support/simulation.h"
#include "support/table_view.h"

namespace quillow {

using namespace support;
using forms::Button;
using forms::Label;
using forms::Line;
using forms::Shape;
using forms::TextBox;
using Clips = std::vector<SoundClip>;

inline constexpr auto symbolMessage = "Espere, hay mínimo un símbolo, revise si los hay y quítelos.";

class GameTest : public testing::Test, public Simulation {
protected:
    /// Long enough for every poll of the table to have seen what another did.
    void waitForTimers() { clock.advance(300ms); }

    /// A round with two guessers, ready for its first letter.
    void beginRound(const QString& phrase, const QString& theme = "") {
        openTable(3);
        startRound(phrase, theme);
        waitForTimers();
        speaker.played.clear();
    }

    /// Gives a whole answer and confirms it. The verdict needs a tick.
    static void answer(const QString& text) {
        click(onTable("cmdMore"));
        type(text + "\r\r");
    }
};

} // namespace quillow
