/*
 * Plays whole rounds through the controls of the table window and checks what a player would see
 * and hear. A test opens a round with beginRound or startRound, feeds it guesses, and then moves
 * the clock by hand, because flashes and the loss arrive on timers. Reading before or after the
 * clock moves is therefore part of what is tested. Board, strikes and turn are often joined into
 * one string, so a single comparison covers them together.
 */
#include "support/game_test.h"

#include <QPainter>

namespace quillow {
namespace {

using Round = GameTest;

// Compares the two lines on every reading, so each colour check in the tests covers both. A
// mismatch is reported but does not stop the test.
QColor lineColor() {
    EXPECT_EQ(onTable<Line>("Line1").color(), onTable<Line>("Line2").color());
    return onTable<Line>("Line1").color();
}

QString figure() {
    QStringList shown;
    // The list fixes the order of the result, whatever order the parts appeared in: prt8 comes
    // last although it shows from the start.
    for (const char* part :
         {"prt1", "LnSoga2", "prt7", "prt2", "prt3", "prt4", "prt5", "prt6", "Line4", "prt8"}) {
        if (onTable(part).isVisible()) {
            shown += part;
        }
    }
    return shown.join(' ');
}

/// The back colours of a strike box, the turn box, the theme bar, its OK, the letter box, "!" and OK.
QString tableColors() {
    QStringList colors;
    for (const char* name :
         {"lblStrike", "lblPlayer", "txtTheme", "cmdConfirm", "txtLetter", "cmdMore", "cmdOk"}) {
        // Reads a painted pixel near the bottom right corner, so the check sees what is really
        // drawn.
        colors += pixel(onTable(name), {onTable(name).width() - 3, onTable(name).height() - 4}).name();
    }
    return colors.join(' ');
}

TEST_F(Round, ThePhraseRunsOnAcrossTheRowsWithoutWrappingWords) {
    beginRound("sopa de flor de  calabaza ");
    guess("a");
    EXPECT_EQ(board(), "___A __ ____ __  _A_A_A_A");
    // Boxes are counted from 0 with spaces included, fourteen to a row and 40 pixels apart: 240 +
    // 13 * 40 = 760. Boxes 13 and 14 hold the D and the E of the second "de", so the word breaks
    // across two rows.
    EXPECT_EQ(onTable("lblLetter", 13).geometry(), QRect(760, 144, 33, 33));
    EXPECT_EQ(onTable("lblLetter", 14).geometry(), QRect(240, 192, 33, 33));
    EXPECT_EQ(onTable("background").size(), QSize(817, 345));
}

TEST_F(Round, EachGuessSoundsFlashesAndPassesTheTurn) {
    beginRound("ñandu 2");
    guess("ñ");
    EXPECT_EQ(lineColor(), green);
    EXPECT_EQ(turn(), "Jugador 2");
    // Stepping 399 ms and then 1 ms pins the end of the flash to exactly 400 ms.
    clock.advance(399ms);
    EXPECT_EQ(lineColor(), green);
    clock.advance(1ms);
    EXPECT_EQ(lineColor(), idleBlue);

    type("7");
    click(onTable("cmdOk"));
    EXPECT_EQ(lineColor(), red);
    clock.advance(400ms);
    EXPECT_EQ(lineColor(), idleBlue);
    // A hit passes the turn just as a miss does, so two guesses bring it back to Jugador 1.
    EXPECT_EQ(board() + '|' + strikes() + '|' + turn(), "Ñ____ _|7|Jugador 1");
    EXPECT_EQ(speaker.played, (Clips{clipHit, clipMiss}));
    EXPECT_EQ(focus(), "frmQuillow/txtLetter");
}

TEST_F(Round, ACharacterTriedBeforeIsRefusedAndCostsNothing) {
    beginRound("sol");
    guess("sx");
    // One repeat was a hit and the other a miss, each in either case of letter.
    for (const QString repeated : {"S", "x"}) {
        type(repeated);
        click(onTable("cmdOk"));
        EXPECT_EQ(message(), "YA SE ESCRIBIÓ, INTENTE OTRO.");
        press(Qt::Key_Return);
        EXPECT_EQ(captionOnTable("txtLetter"), "");
        EXPECT_EQ(strikes() + '|' + turn(), "X|Jugador 1");
        EXPECT_EQ(focus(), "frmQuillow/txtLetter");
    }
}

TEST_F(Round, EnterJudgesWhatTheBoxHoldsAtThatMoment) {
    beginRound("sol");
    type("s\r\r");
    // The x waits in the box without an Enter and is deleted before the next one, so it must not
    // become a strike.
    type("x");
    waitForTimers();
    type("\b.\r\bá\r\b \r\b");
    EXPECT_EQ(board() + '|' + strikes() + '|' + turn(), "S__||Jugador 2");
}

TEST_F(Round, TheFirstGuessIsJudgedAgainstTheNewPhraseBeforeAnyTick) {
    beginRound("murcielago");
    click(onTable("cmdGame"));
    startRound("sol");
    // M occurs only in the old phrase and S only in the new one, so judging against the old phrase
    // would swap both results.
    guess("ms");
    EXPECT_EQ(board() + '|' + strikes(), "S__|M");
}

TEST_F(Round, AWinTurnsTheTableGreenAndItStaysSo) {
    beginRound("sol");
    guess("abcdefg");
    waitForTimers();
    speaker.played.clear();
    guess("sol");
    clock.advance(1s);

    EXPECT_EQ(status(), "¡SALVADO!");
    // Three letters were hit, yet only the clip of the win is expected.
    EXPECT_EQ(speaker.played, Clips{clipWin});
    EXPECT_EQ(lineColor(), green);
    // Line4, which the seventh miss had added, is gone again after the win.
    EXPECT_EQ(figure(), "prt1 LnSoga2 prt7 prt2 prt3 prt4 prt5 prt6 prt8");
    EXPECT_EQ(captionOnTable("prt7"), "- -");
    EXPECT_EQ(focus(), "frmQuillow/cmdGame");
    // Hovering recolours these controls during play; here it must not disturb the green of the
    // win.
    for (const char* name : {"lblPlayer", "txtTheme", "cmdMore", "cmdOk", "Line1"}) {
        hover(onTable(name));
    }
    EXPECT_EQ(tableColors(), "#60ba25 #00ff00 #80ff80 #00ff00 #c0ffc0 #00ff00 #00ff00");
}

TEST_F(Round, TheFigureGrowsWithEachMissAndFallsAtTheEighth) {
    beginRound("sol");
    QString expected;
    // The first miss brings three parts at once and each later one a single part, up to the
    // seventh.
    const QStringList parts{"prt1 LnSoga2 prt7 ", "prt2 ", "prt3 ", "prt4 ", "prt5 ", "prt6 ", "Line4 "};
    for (int miss = 0; miss < parts.size(); ++miss) {
        guess(QString::number(miss));
        waitForTimers();
        expected += parts[miss];
        EXPECT_EQ(figure(), expected + "prt8");
    }
    EXPECT_EQ(captionOnTable("prt7"), "o o");
    const int headTop = onTable("prt1").y();

    guess("z");
    click(onTable("txtTheme")); // The loss must fetch the focus from wherever it is.
    clock.advance(1s);
    EXPECT_EQ(status(), "¡MUERTO!");
    EXPECT_EQ(figure(), "prt1 LnSoga2 prt7 prt2 prt3 prt4 prt5 prt6");
    EXPECT_EQ(captionOnTable("prt7"), "x x");
    EXPECT_EQ(onTable("prt1").y(), headTop + 8);
    EXPECT_TRUE(onTable("lblWords").isVisible());
    // The phrase is given away in lblWords while the board keeps its blanks.
    EXPECT_EQ(captionOnTable("lblWords") + '|' + board(), "SOL|___");
    EXPECT_EQ(lineColor(), red);
    EXPECT_EQ(tableColors(), "#cf4b33 #ff0000 #ed1c24 #ff0000 #ffc0c0 #ff0000 #ff0000");
    EXPECT_EQ(focus(), "frmQuillow/cmdGame");
    Clips clips(6, clipMiss);
    clips.insert(clips.end(), {clipSeventhMiss, clipEighthMiss});
    EXPECT_EQ(speaker.played, clips);
}

TEST_F(Round, ANewGameLooksExactlyLikeTheFirst) {
    openTable(2);
    waitForTimers();
    // Comparing whole pictures catches any leftover of a lost game, such as the head staying 8
    // pixels lower.
    const auto look = [] {
        QImage image = onTable("background").grab().toImage();
        QPainter(&image).fillRect(onTable("cmdConfirm").geometry(), white); // It stays enabled.
        return image;
    };
    const QImage first = look();
    for (int game = 0; game < 2; ++game) {
        startRound("sol");
        guess("s12345678");
        waitForTimers();
        // The Return below relies on the loss having moved the focus to cmdGame, so going on
        // without it would be pointless.
        ASSERT_EQ(status(), "¡MUERTO!");
        window("frmQuillow").resize(500, 300);
        press(Qt::Key_Return);
        hover(onTable("Line1"));
        waitForTimers();
        EXPECT_EQ(look(), first);
    }
}

TEST_F(Round, NothingIsTakenBetweenTheEighthMissAndTheLoss) {
    beginRound("s");
    // The clock is not moved here, so the eighth miss is counted but the loss has not been carried
    // out yet.
    guess("12345678");
    click(onTable("cmdMore"));
    EXPECT_EQ(findWindow("frmWTime"), nullptr);
    // The phrase is this one letter, so taking it would turn the loss into a win.
    guess("s");
    waitForTimers();
    EXPECT_EQ(status() + board(), "¡MUERTO!_");
    EXPECT_FALSE(onTable("cmdOk").isEnabled()) << "although a letter is left in the box";
}

TEST_F(Round, TheThemeCanChangeInMidRoundButCannotReopenPlay) {
    beginRound("sol", "astro");
    doubleClick(onTable("txtTheme"));
    // The markup and the ampersand must be kept as plain text.
    type("<b>Día & noche\r");
    EXPECT_EQ(state.theme, "<b>Día & noche");
    EXPECT_EQ(focus(), "frmQuillow/txtLetter");

    // Tries the button, a click into the box and Enter. It runs after a win, after a reset and
    // after a loss.
    const auto expectConfirmationRefused = [&] {
        click(onTable("cmdConfirm"));
        click(onTable("txtTheme"));
        press(Qt::Key_Return);
        EXPECT_FALSE(state.roundActive);
        EXPECT_FALSE(onTable("txtLetter").isEnabled());
    };
    guess("sol");
    expectConfirmationRefused();
    click(onTable("cmdGame"));
    expectConfirmationRefused();
    startRound("sol");
    guess("12345678");
    waitForTimers();
    expectConfirmationRefused();
}

TEST_F(Round, AResetInMidRoundLeavesNothingForTheNextGame) {
    beginRound("sol");
    guess("x");
    answer("luna");
    type("q");
    press(Qt::Key_F2);
    waitForTimers();
    // The expected text is the status alone, so strikes, board and letter box must all be empty.
    // Neither the pending answer nor the q may come through.
    EXPECT_EQ(status() + strikes() + board() + captionOnTable("txtLetter"), "NUEVO JUEGO >>>");
    for (const char* input : {"txtLetter", "cmdOk", "cmdMore", "cmdMore2"}) {
        EXPECT_FALSE(onTable(input).isEnabled()) << input;
    }
    EXPECT_EQ(turn(), "Jugador 2");

    // F2 leaves the button's caption, so its first press only resets again.
    EXPECT_EQ(focus(), "frmQuillow/cmdGame");
    press(Qt::Key_Return);
    EXPECT_EQ(captionOnTable("cmdGame"), "JUGAR");
    startRound("x");
    // The dropped round had x as a strike; winning with it shows that tried characters were
    // forgotten.
    guess("x");
    EXPECT_EQ(status(), "¡SALVADO!");
}

} // namespace
} // namespace quillow
