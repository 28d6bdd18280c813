/*
 * Covers what goes on around the guesses: step frames, status caption, hover colours, turn box,
 * menu marks, polling and the sound clips. Much of the window is refreshed from timers, so tests
 * act, let the clock run and only then read. Some write to the shared state directly to reach
 * situations that would take long to play, or to set a flag without its menu item.
 */
#include "support/game_test.h"
#include "support/paint_counter.h"

#include <QAction>
#include <QApplication>
#include <QtEndian>

namespace quillow {
namespace {

using Table = GameTest;

/// The numbers of the step frames on show.
QString framedSteps() {
    // Collects every visible frame, so an expected "2" also proves that the other three are
    // hidden.
    QString steps;
    for (int frame = 0; frame < 4; ++frame) {
        steps += onTable("shpPaso", frame).isVisible() ? QString::number(frame + 1) : "";
    }
    return steps;
}

TEST_F(Table, TheStepFrameFollowsTheGame) {
    // The rows are one continuous game and each depends on the one before. F3 hides the frames
    // while a letter waits at step 4; that letter is judged while they are hidden, so the second
    // F3 brings back step 3.
    const std::vector<std::pair<forms::Handler, QString>> moves{
        {[&] { openTable(2); }, "1"}, {[] { type("\r"); }, "2"},        {[] { type("sol\r"); }, "2"},
        {[] { type("\r"); }, "3"},    {[] { type("s"); }, "4"},         {[] { press(Qt::Key_F3); }, ""},
        {[] { type("\r"); }, ""},     {[] { press(Qt::Key_F3); }, "3"}, {[] { guess("12345678"); }, "1"},
    };
    for (const auto& [move, step] : moves) {
        move();
        waitForTimers();
        EXPECT_EQ(framedSteps(), step);
    }
    EXPECT_EQ(onTable<Shape>("shpPaso").borderColor(), red);
}

TEST_F(Table, TheStatusCaptionMovesOnlyWhenAskedToAndNeverAfterTheEnd) {
    const auto nextCaptions = [&](int count) {
        QStringList captions;
        while (captions.size() < count) {
            clock.advance(500ms);
            captions += status();
        }
        return captions.join('|');
    };
    openTable(2);
    EXPECT_EQ(nextCaptions(1), "NUEVO JUEGO >>>");
    chooseMenuItem("mnuMenuTime");
    // Switching the movement on starts the cycle from the bare caption, which gains one mark each
    // half second.
    EXPECT_EQ(nextCaptions(4), "NUEVO JUEGO|NUEVO JUEGO >|NUEVO JUEGO >>|NUEVO JUEGO >>>");
    startRound("a");
    EXPECT_EQ(nextCaptions(5), "JUGANDO|JUGANDO.|JUGANDO..|JUGANDO...|JUGANDO");
    chooseMenuItem("mnuMenuTime");
    // Switched off in mid-cycle, the caption settles on its full form.
    EXPECT_EQ(nextCaptions(1), "JUGANDO...");
    chooseMenuItem("mnuMenuTime");
    guess("a");
    EXPECT_EQ(nextCaptions(2), "¡SALVADO!|¡SALVADO!");
}

TEST_F(Table, HoverSticksUntilThePointerCrossesTheBackground) {
    beginRound("sol");
    type("a");
    // The pointer jumps from control to control without touching the background, so nothing puts
    // the earlier colours back.
    for (const char* name : {"cmdGame", "cmdMore2", "cmdOk", "lblPlayer2", "txtTheme", "txtLetter"}) {
        hover(onTable(name));
    }
    const auto expectColors = [](const QColor& gameButton, const QColor& others) {
        EXPECT_EQ(onTable<Button>("cmdGame").backColor(), gameButton);
        // cmdMore and lblPlayer were not hovered themselves: each lights up together with its
        // partner, cmdMore2 or lblPlayer2.
        for (const char* name : {"cmdMore", "cmdMore2", "cmdOk", "lblPlayer", "lblPlayer2", "txtTheme"}) {
            EXPECT_EQ(pixel(onTable(name), {3, 3}), others) << name;
        }
    };
    // For cmdGame idleBlue is the highlight and white the resting colour, unlike the other
    // controls.
    expectColors(idleBlue, hoverGreen);
    hover(onTable("prt8"));
    expectColors(white, idleBlue);
}

TEST_F(Table, AClickOnTheTurnBoxPassesTheTurnUpToTheTenthGuesser) {
    openTable(3);
    state.guessingPlayers = 10;
    state.currentPlayer = 9;
    click(onTable("lblPlayer2"));
    EXPECT_EQ(turn(), "Jugador 10");
    // A double click passes the turn twice, from 10 over 1 to 2.
    doubleClick(onTable("lblPlayer"));
    EXPECT_EQ(turn(), "Jugador 2");
    state.guessingPlayers = 1;
    click(onTable("lblPlayer"));
    EXPECT_EQ(turn(), "Jugador 1");
}

TEST_F(Table, TheAutomaticWordMarkLagsBehindItsFlagUntilANewGame) {
    beginRound("sol");
    // Setting the flag directly leaves the menu mark unticked. The first F4 therefore ticks the
    // mark and the flag stays true; the second clears both.
    state.autoWord = true;
    press(Qt::Key_F4);
    EXPECT_TRUE(state.autoWord);
    press(Qt::Key_F4);
    EXPECT_FALSE(state.autoWord);

    state.autoWord = true;
    press(Qt::Key_F2);
    // The reset copies the flag back into the mark.
    EXPECT_TRUE(onTable<QAction>("mnuMenuAuto").isChecked());
    EXPECT_FALSE(onTable<QAction>("mnuMenuNew").isEnabled());
}

TEST_F(Table, SalirEndsTheProgramWhateverElseIsOpen) {
    openTable(1);
    press(Qt::Key_F1);
    chooseMenuItem("mnuMenuExit");
    EXPECT_TRUE(ended);
    EXPECT_EQ(findWindow("frmAyuda"), nullptr);
}

TEST_F(Table, ItsPollingRepaintsNothing) {
    PaintCounter counter;
    beginRound("sol");
    // One hit and seven misses bring the figure as far as it goes without ending the round.
    guess("s1234567");
    onTable("cmdGame").setFocus(); // A caret would blink.
    // Lets the last flash run out before painting is counted.
    clock.advance(1s);

    qApp->installEventFilter(&counter);
    clock.advance(2s);
    EXPECT_EQ(counter.paints, 0);
    // Shows that the counter does notice painting, so the zero above means something.
    click(onTable("lblPlayer"));
    EXPECT_GT(counter.paints, 0);
}

TEST(Clips, EachHasItsLength) {
    const std::map<SoundClip, double> seconds{{clipSeventhMiss, 1.33}, {clipPhraseAccepted, 1.15},
                                              {clipEighthMiss, 0.90},  {clipMiss, 0.53},
                                              {clipWin, 1.62},         {clipHit, 0.78}};
    for (const auto& [clip, length] : seconds) {
        const QByteArray wav = loadClip(clip);
        // Stops before the header is read if the clip did not load.
        ASSERT_TRUE(wav.startsWith("RIFF"));
        // A standard WAV header holds the bytes per second at offset 28, as a little-endian 32-bit
        // number. The file size used below includes the header, which the tolerance has to absorb.
        const double bytesPerSecond = qFromLittleEndian<quint32>(wav.constData() + 28);
        EXPECT_NEAR(static_cast<double>(wav.size()) / bytesPerSecond, length, 0.02);
    }
}

} // namespace
} // namespace quillow
