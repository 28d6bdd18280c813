/*
 * Follows the program from the splash window to the choice of the number of players, and on to the
 * table. The splash runs on the clock alone, the typed number goes through guessersFor, and the
 * menu turns the choice into the state a table starts from. Coming back to the menu must clear
 * what the last game left.
 */
#include "startup/player_number.h"
#include "support/game_test.h"

namespace quillow {
namespace {

using Splash = GameTest;

TEST_F(Splash, ItsBarsFlowDownwardsFor28TicksWhateverThePlayerDoes) {
    game.show(Window::Splash);
    QWidget& splash = window("frmInicio");
    // The bars start at y 72 and repeat every 32 pixels; row counts down from the top of one bar.
    const auto bar = [&](int index, int row) { return pixel(splash, {300, 72 + 32 * index + row}); };
    EXPECT_EQ(bar(0, 0), black);
    EXPECT_EQ(bar(0, 1), QColor(191, 191, 255));
    EXPECT_EQ(bar(0, 24), black);
    EXPECT_EQ(bar(0, 25), white);
    clock.advance(75ms);
    EXPECT_EQ(bar(0, 12), navy);
    EXPECT_EQ(bar(1, 12), QColor(191, 191, 255));

    click(splash);
    type("\r ");
    // 75 + 2024 + 1 ms make 2100 ms, which is 28 ticks of 75 ms, so the menu may appear only on
    // the very last one.
    clock.advance(2024ms);
    EXPECT_EQ(findWindow("frmMenu"), nullptr);
    clock.advance(1ms);
    EXPECT_NE(findWindow("frmMenu"), nullptr);
    EXPECT_EQ(findWindow("frmInicio"), nullptr);
    EXPECT_FALSE(ended);
}

TEST(PlayerNumber, IsReadFromTheStartOfTheText) {
    const QString zeros(5000, '0');
    // The result is the number less one, rounded with halves going to the even side: 2.5 gives 1.5
    // and then 2, while 3.5 gives 2.5 and also 2. Blanks are skipped, and a comma or a letter ends
    // the number, so "4e5" is just 4.
    const std::vector<std::pair<QString, int>> accepted{
        {"3", 2},   {"9", 8},        {"5abc", 4}, {" 7", 6},  {"3,5", 2},
        {"2.5", 2}, {"3.5", 2},      {"4.5", 4},  {"9.5", 8}, {"9.9", 9},
        {"2.1", 1}, {"+ 4 .\t6", 4}, {"4.", 3},   {"4e5", 3}, {zeros + "6." + zeros + "1", 5},
    };
    for (const auto& [text, guessers] : accepted) {
        EXPECT_EQ(guessersFor(text), guessers) << text.left(20).toStdString();
    }
    // Only values above 2 and below 10 pass. "4 5" fails because it reads as 45.
    for (const QString& text :
         QStringList{"", "2", "10", "-5", "4 5", "x4", ".", "+", "0x5", "nan", "٤", '4' + zeros}) {
        EXPECT_EQ(guessersFor(text), std::nullopt) << text.left(20).toStdString();
    }
}

class PlayerCount : public GameTest {
protected:
    PlayerCount() {
        game.show(Window::PlayerCount);
        settle();
    }

    static QString legend() { return control<Label>("frmMenu", "lblLeyend").text(); }
};

TEST_F(PlayerCount, TheSquareUnderThePointerLightsUpAndIsNamed) {
    auto& one = control<Label>("frmMenu", "cmdOption", 0);
    auto& three = control<Label>("frmMenu", "cmdOption", 2);
    EXPECT_EQ(legend(), "BIENVENIDOS");
    hover(one);
    EXPECT_EQ(legend(), "Juega Solo.");
    hover(three);
    // Crossing the legend must leave the lit square alone; only the window's background puts it
    // out.
    hover(control("frmMenu", "lblLeyend"));
    EXPECT_EQ(legend(), "Juega con 2 amigos.");
    EXPECT_EQ(one.backColor(), restRed);
    EXPECT_EQ(three.backColor(), hoverGreen);
    hover(window("frmMenu"), {3, 3});
    EXPECT_EQ(legend(), "");
    EXPECT_EQ(three.backColor(), idleBlue);
}

TEST_F(PlayerCount, TheNumberBoxIsTypedIntoAndThenClicked) {
    auto& box = control<TextBox>("frmMenu", "cmdOption4");
    hover(box, {5, 5});
    // Hovering a second time must not add another 4.
    hover(box);
    EXPECT_EQ(box.text() + legend(), "4Juega con varios amigos.");
    // Together with the 4 this makes a two-digit number, which is out of range, so the click opens
    // no table.
    type("2");
    click(box);
    EXPECT_EQ(findWindow("frmQuillow"), nullptr);

    press(Qt::Key_End);
    type("\b\b7");
    click(box);
    EXPECT_EQ(findWindow("frmMenu"), nullptr);
    EXPECT_TRUE(state.multiPlayer);
    EXPECT_EQ(state.guessingPlayers, 6);
    EXPECT_EQ(state.guessersWithAuthor, 7);
}

TEST_F(PlayerCount, ChoosingAgainResetsTheOptionsButKeepsUmbraneReadable) {
    for (const LetterStyle style : {LetterStyle::Colores, LetterStyle::Umbrane}) {
        beginRound("sol");
        guess("x");
        press(Qt::Key_F3);
        state.designStyle = style;
        state.transparentLetters = false;
        chooseMenuItem("mnuMenuBack");
        EXPECT_EQ(findWindow("frmQuillow"), nullptr);
        EXPECT_TRUE(state.showSteps);
        // The option goes back to true for the other style but stays false for Umbrane.
        EXPECT_EQ(state.transparentLetters, style != LetterStyle::Umbrane);
    }
    openTable(2);
    // The texts are joined, so nothing between "JUGAR" and the player means no strikes and an
    // empty board.
    EXPECT_EQ(captionOnTable("cmdGame") + strikes() + board() + turn(), "JUGARJugador 1");
}

TEST_F(PlayerCount, ATableThatIsAlreadyOpenNamesTheFirstPlayerAgain) {
    openTable(3);
    click(onTable("lblPlayer"));
    // The table was not closed in between, so the turn must be reset on a window that already
    // exists.
    openTable(3);
    EXPECT_EQ(turn(), "Jugador 1");
}

} // namespace
} // namespace quillow
