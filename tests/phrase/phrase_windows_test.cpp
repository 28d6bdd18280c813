/*
 * Tests the windows that supply the secret phrase: frmWord for a group and frmWord2 for a single
 * player. A typed phrase waits for its theme to be confirmed at the table, while a drawn one
 * brings its theme along and starts the round at once. With the automatic word on, the window
 * confirms its draw by itself after a delay, unless the player has started typing.
 */
#include "support/game_test.h"

namespace quillow {
namespace {

// Starts each test with a table for three and the phrase window open; Return works because the
// game button has the focus.
class GroupPhrase : public GameTest {
protected:
    GroupPhrase() {
        openTable(3);
        press(Qt::Key_Return);
    }

    template <class Control = QWidget>
    static Control& inWindow(const QString& name) {
        return control<Control>("frmWord", name);
    }

    static TextBox& box() { return inWindow<TextBox>("txtWord"); }

    // The first click resets the table and the second opens the phrase window.
    static void nextGame() {
        click(onTable("cmdGame"));
        click(onTable("cmdGame"));
    }

    // The window is closed first so that it opens anew with the automatic word already on.
    void reopenWithAutomaticWord() {
        requestClose(window("frmWord"));
        press(Qt::Key_F4);
        press(Qt::Key_Return);
    }
};

TEST_F(GroupPhrase, ATypedPhraseWaitsForItsThemeWhichIsOfferedAgain) {
    type(" ¡año  2000! \r");
    // The leading space and the marks are dropped, while the inner double space and the trailing
    // space stay. Spaces need no guessing: 3 letters and 4 digits make 7.
    EXPECT_EQ(state.phrase, "AÑO  2000 ");
    EXPECT_EQ(state.lettersToFind, 7);
    EXPECT_FALSE(state.roundActive);
    EXPECT_EQ(focus(), "frmQuillow/txtTheme");
    type("Fechas\r");
    waitForTimers();
    EXPECT_TRUE(state.roundActive);
    EXPECT_EQ(speaker.played, Clips{clipPhraseAccepted});

    nextGame();
    EXPECT_EQ(window("frmWord").windowTitle(), "Tema: Fechas");
    type("a\r");
    EXPECT_EQ(state.phrase + captionOnTable("txtTheme"), "AFechas");
}

TEST_F(GroupPhrase, OnlyUpTo42PhraseCharactersThatStartWithALetterAreTaken) {
    type(QString(43, 'a'));
    // The counter is refreshed by a timer, not by the keystroke itself.
    clock.advance(10ms);
    EXPECT_EQ(inWindow<Label>("lblLettersLimit").text(), "CARACTERES: 42/42");
    // The double click empties the box, so the Enter that follows has nothing to submit.
    doubleClick(box());
    type("\ra");
    press(Qt::Key_Home);
    // The key filter lets this space through because the box already holds text, so the phrase
    // itself must be refused for starting with a space.
    type(" \r");
    EXPECT_FALSE(inWindow("cmdOk").isEnabled());

    type("\b");
    paste("ß");
    type("\r");
    EXPECT_EQ(message(), symbolMessage);
    // The refused text was upper-cased in the box and no phrase was stored, so both characters
    // come from the box.
    EXPECT_EQ(box().text() + state.phrase, "ßA");
}

TEST_F(GroupPhrase, ADrawnPhraseIsHiddenAtFirstAndStartsItsRoundAtOnce) {
    click(inWindow("Option2"));
    EXPECT_EQ(box().displayText(), "••••••••");
    EXPECT_EQ(focus(), "frmWord/txtWord");
    click(inWindow("Check1"));
    // The next click on Option2 must not draw again, or this number would change the phrase. Only
    // cmdOther uses it.
    random = [] { return 0.99; };
    click(inWindow("Option2"));
    EXPECT_EQ(box().displayText(), "CHALUPAS");
    click(inWindow("cmdOther"));
    EXPECT_EQ(box().displayText(), "QUESADILLAS");
    EXPECT_EQ(focus(), "frmWord/cmdOther");
    click(inWindow("cmdDer"));
    EXPECT_EQ(window("frmWord").windowTitle(), "Tema: ESTADO MEXICANO");
    EXPECT_EQ(inWindow<Label>("lblTheme").text(), "ESTADO MEXICANO");

    type("\r");
    guess("a");
    EXPECT_EQ(board(), "_A_A___A_");
    EXPECT_EQ(captionOnTable("lblTheme"), "ESTADO MEXICANO");
    EXPECT_FALSE(onTable("txtTheme").isVisible() || onTable("cmdConfirm").isEnabled());
    click(onTable("cmdGame"));
    EXPECT_EQ(captionOnTable("lblTheme"), "");
}

TEST_F(GroupPhrase, LibreDropsTheDrawButNotATypedPhrase) {
    type("so");
    click(inWindow("Option1"));
    // The l continues "so", which shows that Libre kept the typed text.
    type("l");
    EXPECT_EQ(box().text(), "sol");

    click(inWindow("Option2"));
    click(inWindow("Option1"));
    // Only the a is left afterwards, so the drawn phrase was dropped rather than added to.
    type("a");
    for (const char* name : {"cmdIzq", "cmdDer", "cmdOther"}) {
        click(inWindow(name));
    }
    EXPECT_EQ(box().displayText(), "a");
    EXPECT_EQ(window("frmWord").windowTitle() + captionOnTable("txtTheme"), "Tema: (Ninguno)");
    EXPECT_FALSE(state.randomPhraseMode || inWindow("cmdDer").isEnabled() || inWindow("Check1").isEnabled());
}

TEST_F(GroupPhrase, TheAuthorTakesTurnsOnlyWhileParticiparIsTicked) {
    EXPECT_FALSE(inWindow("Check3").isVisible());
    click(inWindow("Option2"));
    // Check3 appears on a timer once a draw is chosen.
    clock.advance(10ms);
    click(inWindow("Check3"));
    click(inWindow("cmdOk"));
    // Two misses reach Jugador 3 only if the author plays along with the two guessers.
    guess("12");
    EXPECT_EQ(turn(), "Jugador 3");

    nextGame();
    EXPECT_EQ(state.guessingPlayers, 2);
    click(inWindow("Option2"));
    clock.advance(10ms);
    // The tick from the last game is remembered, so choosing a draw brings the author in again and
    // the next click takes them out.
    EXPECT_EQ(state.guessingPlayers, 3);
    click(inWindow("Check3"));
    click(inWindow("cmdOk"));
    EXPECT_EQ(turn(), "Jugador 1");
    EXPECT_EQ(state.guessingPlayers, 2);
}

TEST_F(GroupPhrase, ClosingTheWindowLeavesTheTableReadyToPlay) {
    click(inWindow("Option2"));
    requestClose(window("frmWord"));
    EXPECT_EQ(captionOnTable("cmdGame") + '|' + status(), "JUGAR|NUEVO JUEGO >>>");
    EXPECT_FALSE(onTable("txtTheme").isVisible());
    EXPECT_FALSE(onTable("cmdConfirm").isEnabled());
    press(Qt::Key_Return);
    EXPECT_EQ(window("frmWord").windowTitle(), "Tema: (Ninguno)");
}

TEST_F(GroupPhrase, TheAutomaticWordConfirmsADrawWhileLibreShows) {
    reopenWithAutomaticWord();
    clock.advance(299ms);
    // Libre stays ticked although the phrase in the box is a drawn one.
    EXPECT_TRUE(inWindow<Button>("Option1").isChecked());
    clock.advance(1ms);
    EXPECT_EQ(state.phrase, "CHALUPAS");
    EXPECT_EQ(focus(), "frmQuillow/txtLetter");
}

TEST_F(GroupPhrase, TheAutomaticWordHandsOverNoEmptyPhraseNorAHalfTypedOne) {
    reopenWithAutomaticWord();
    doubleClick(box());
    // One second is well past the 300 ms delay, so an empty box is clearly not handed over. The
    // same wait after "so" checks unfinished typing.
    clock.advance(1s);
    type("so");
    clock.advance(1s);
    type("l\r");
    EXPECT_EQ(state.phrase, "SOL");
}

TEST_F(GroupPhrase, TheAutomaticWordComplainsOfASymbolOnlyOnce) {
    reopenWithAutomaticWord();
    // The symbol joins the drawn phrase, so the automatic confirmation is what runs into it.
    paste("!");
    clock.advance(300ms);
    EXPECT_EQ(message(), symbolMessage);
    press(Qt::Key_Return);
    clock.advance(1s);
    EXPECT_EQ(message(), "");
    type("\b\r");
    EXPECT_EQ(state.phrase, "CHALUPAS");
}

using SoloPhrase = GameTest;

TEST_F(SoloPhrase, ThePlayerPicksTheThemeAndNeverSeesThePhrase) {
    random = [] { return 0.9; };
    openTable(1);
    press(Qt::Key_Return);
    auto& box = control<TextBox>("frmWord2", "txtWord");
    // In the group window a double click empties the box; here it must neither reveal nor clear
    // the phrase.
    doubleClick(box);
    EXPECT_EQ(box.displayText(), "••••••");
    EXPECT_EQ(focus(), "frmWord2/cmdOk");
    press(Qt::Key_Return);
    // Five different letters solve POZOLE, since one O uncovers both.
    guess("pozle");
    EXPECT_EQ(status() + captionOnTable("lblTheme"), "¡SALVADO!COMIDA MEXICANA");
}

TEST_F(SoloPhrase, TheSameThemeTwiceRunningSwitchesTheAutomaticWordOn) {
    openTable(1);
    // Plays one game with the given button and resets the table, so that the next call's first
    // click opens the window again.
    const auto playWith = [&](const char* button) {
        click(onTable("cmdGame"));
        click(control("frmWord2", button));
        click(control("frmWord2", "cmdOk"));
        click(onTable("cmdGame"));
        return state.autoWord;
    };
    EXPECT_FALSE(playWith("cmdOther"));
    EXPECT_FALSE(playWith("cmdIzq"));
    // cmdIzq had moved to the mystery theme and cmdOther keeps it, so this is the second game
    // running with the same theme.
    EXPECT_TRUE(playWith("cmdOther"));

    chooseMenuItem("mnuMenuBack");
    openTable(1);
    press(Qt::Key_Return);
    // The setting outlives the return to the menu, so the round starts without a further key.
    clock.advance(300ms);
    EXPECT_TRUE(state.roundActive);
    EXPECT_EQ(captionOnTable("lblTheme"), "????");
}

} // namespace
} // namespace quillow
