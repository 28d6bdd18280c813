/*
 * Lets the player choose how many take part. Moving the mouse over a square shows its legend and
 * turns it green, after the others have been put back to rest; a click goes to cmdOk(), which
 * fills the player fields of the shared state, opens the table and closes the menu. The fourth
 * choice is a text box that stays behind a mask until the mouse reaches it.
 */
#include "startup/frm_menu.h"

#include "startup/option_defaults.h"
#include "startup/player_number.h"

namespace quillow {
namespace {

// One of the fixed squares. `guessers` leaves out the phrase's author: with 1 friend two people
// play, but one guesses.
struct Choice {
    const char* legend;
    QColor restColor;
    int guessers;
    bool multiPlayer;
};

constexpr std::array<Choice, 3> choices{{
    {"Juega Solo.", restRed, 1, false},
    {"Juega con 1 amigo.", idleBlue, 1, true},
    {"Juega con 2 amigos.", idleBlue, 2, true},
}};

constexpr auto welcome = "BIENVENIDOS";

} // namespace

frmMenu::frmMenu(forms::Desktop& desktop, GameState& state, Navigator& navigator)
    : Form(desktop, {"frmMenu", "QUILLOW LUMORA", {5175, 2535}, forms::Frame::Sizable}), state(state),
      navigator(navigator) {
    restoreOptionDefaults(state);
    lblLeyend.setText(welcome);

    background().onMouseMove = [this] { hover(""); };
    lblMenu.onMouseMove = [this] { hover(welcome); };
    for (std::size_t index = 0; index < choices.size(); ++index) {
        cmdOption[index].onMouseMove = [this, index] {
            hover(choices[index].legend);
            // Must follow hover(), which puts the squares back to their rest colours.
            cmdOption[index].setBackColor(hoverGreen);
        };
        cmdOption[index].onClick = [this, index] {
            cmdOk(choices[index].guessers, choices[index].multiPlayer);
        };
    }
    lblMask.onMouseMove = [this] { showNumberBox(true); };
    cmdOption4.onMouseMove = [this] { hoverNumberBox(); };
    cmdOption4.onClick = [this] {
        // When guessersFor() gives no number, the click does nothing and the menu stays open.
        if (const std::optional<int> guessers = guessersFor(cmdOption4.text())) {
            cmdOk(*guessers, true);
        }
    };
}

forms::Label::Design frmMenu::square(const char* name, int left, const QString& caption, QColor color) {
    return {.name = name,
            .box{left, 600, 1095, 1095},
            .caption = caption,
            .font = rounded(45),
            .align = forms::Align::TopCentre,
            .foreColor = white,
            .backColor = color};
}

forms::Label::Design frmMenu::choiceDesign(int choice) {
    // Choice 1 stands at 240 + 1200 = 1440 and reads "2"; a square is 1095 wide, which leaves a
    // gap of 105.
    return square("cmdOption", 240 + 1200 * choice, QString::number(choice + 1),
                  choices.at(choice).restColor);
}

void frmMenu::restSquares() {
    for (std::size_t index = 0; index < choices.size(); ++index) {
        cmdOption[index].setBackColor(choices[index].restColor);
    }
}

void frmMenu::hover(const QString& legend) {
    lblLeyend.setText(legend);
    restSquares();
    showNumberBox(false);
}

// Does not go through hover(), because that would hide the box under the mouse.
void frmMenu::hoverNumberBox() {
    lblLeyend.setText("Juega con varios amigos.");
    restSquares();
    cmdOption4.setBackColor(hoverGreen);
    cmdOption4.setCursorPosition(1);
    // This runs on each mouse move over the box, so 4 is filled in just when the box is empty and
    // a typed number is kept.
    if (cmdOption4.text().isEmpty()) {
        cmdOption4.setText("4");
    }
}

void frmMenu::showNumberBox(bool shown) {
    // The mask and the box trade places: exactly one of them is set visible, and the mask's mouse
    // move is what brings the box out.
    lblMask.setVisible(!shown);
    cmdOption4.setVisible(shown);
    if (shown) {
        cmdOption4.setFocus(); // A click accepts the number, so it cannot be the way into the box.
    }
}

/// Sets the players up and opens the table.
void frmMenu::cmdOk(int guessers, bool multiPlayer) {
    state.guessingPlayers = guessers;
    state.multiPlayer = multiPlayer;
    state.guessersWithoutAuthor = guessers;
    // For 2 guessers this gives 3, the count for a round in which the author guesses too.
    state.guessersWithAuthor = guessers + 1;
    state.currentPlayer = 1;
    state.themeNumber = 1;
    // The table works on the same state, so the fields above are set before it opens.
    navigator.show(Window::Table);
    unload();
}

} // namespace quillow
