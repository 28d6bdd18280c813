/*
 * Tests the window in which a player answers with the whole phrase, opened by cmdMore or cmdMore2.
 * A confirmed answer is judged on a timer, so the tests can act between the answer and its
 * verdict. Backing out must leave the round as it was.
 */
#include "support/game_test.h"

namespace quillow {
namespace {

using WholeAnswer = GameTest;

TEST_F(WholeAnswer, ARightOneRevealsAllAndTakesTheFigureDown) {
    beginRound("el ñu", "fauna");
    guess("xy");
    waitForTimers();
    speaker.played.clear();
    type("q");
    click(onTable("cmdMore2"));
    EXPECT_EQ(window("frmWTime").windowTitle(), "Tema: fauna");
    EXPECT_EQ(window("frmWTime").windowHandle()->transientParent(), window("frmQuillow").windowHandle());
    // The keys go to the table window but must reach the answer box. The leading space and the
    // full stop are dropped there.
    type(" el. ñu\r", &window("frmQuillow")); // As if the keyboard had not moved on yet.
    EXPECT_EQ(message(), "¿Está seguro?, morirá si se equivoca.");
    press(Qt::Key_Return);
    waitForTimers();

    EXPECT_EQ(status() + '|' + board() + '|' + strikes() + '|' + turn(), "¡SALVADO!|EL ÑU||Jugador 2");
    EXPECT_EQ(captionOnTable("txtLetter"), "");
    // A win by letters leaves the figure standing; this one removes it.
    EXPECT_FALSE(onTable("prt1").isVisible());
    EXPECT_EQ(speaker.played, Clips{clipWin});
}

TEST_F(WholeAnswer, OneSpaceTooManyLosesInSilenceAndNoLetterSavesIt) {
    beginRound("s");
    // The trailing space counts, so "s " is not the phrase "s".
    answer("s ");
    guess("s");
    click(onTable("cmdMore"));
    EXPECT_EQ(findWindow("frmWTime"), nullptr);
    waitForTimers();

    EXPECT_EQ(status() + '|' + strikes() + '|' + turn(), "¡MUERTO!|¡MUERTO!|Jugador 1");
    EXPECT_EQ(speaker.played, Clips{});
}

TEST_F(WholeAnswer, ARefusalOrANoKeepsTheWindowOpen) {
    beginRound("sol");
    click(onTable("cmdMore"));
    EXPECT_EQ(window("frmWTime").windowTitle(), "Tema: (Ninguno)");
    type("\r");
    EXPECT_EQ(message(), "");

    // Pasting gets the symbol past the key filter, so it is Enter that has to refuse it.
    paste("sol!");
    type("\r");
    EXPECT_EQ(message(), symbolMessage);
    // Dismisses the message, deletes the symbol and submits again, which brings up the question.
    type("\r\b\r");
    click(control("messageBox", "cmdNo"));
    press(Qt::Key_Escape);
    EXPECT_EQ(control<TextBox>("frmWTime", "txtWord").text(), "SOL");
    EXPECT_EQ(control<Label>("frmWTime", "lblLettersLimit").text(), "CARACTERES: 3/42");
    EXPECT_FALSE(state.phraseGuessPending);
}

TEST_F(WholeAnswer, CancellingOrClosingGivesTheRoundBack) {
    beginRound("sol");
    click(onTable("cmdMore"));
    // A reset while the answer window is open must be ignored, or the guesses below would find no
    // round.
    press(Qt::Key_F2, {}, &window("frmQuillow"));
    click(control("frmWTime", "cmdCancel"));
    guess("s");
    click(onTable("cmdMore"));
    requestClose(window("frmWTime"));
    guess("o");
    EXPECT_EQ(board(), "SO_");
}

TEST_F(WholeAnswer, NoneSurvivesIntoAFreshTable) {
    beginRound("sol");
    answer("luna");
    chooseMenuItem("mnuMenuBack");
    openTable(2);
    waitForTimers();
    EXPECT_EQ(status() + strikes(), "NUEVO JUEGO >>>");
}

} // namespace
} // namespace quillow
