/*
 * Sets up the game table and carries it from one game to the next. The game button's caption tells
 * which way a click goes: to a new start, or to the phrase window, during which the table is
 * disabled until takeOverPhrase or cancelGame is called. Confirming the theme then enables the
 * inputs and makes the round active. Nuevo resets the shared state, both at construction and at
 * the end of newGame, which clears the controls before it.
 */
#include "game/frm_quillow.h"

#include "appearance/background_settings_file.h"

namespace quillow {
namespace {

constexpr auto playCaption = "JUGAR";
constexpr auto newGameCaption = "NUEVO JUEGO";

} // namespace

frmQuillow::frmQuillow(forms::Desktop& desktop, GameState& state, Navigator& navigator,
                       const QString& settingsPath)
    : Form(desktop, {"frmQuillow", "QUILLOW LUMORA", {12255, 5175}, forms::Frame::Sizable}), state(state),
      navigator(navigator) {
    menus.mnuMenuNew.onClick = [this] { newGame(); };
    themeBar.onConfirm = [this] { confirmTheme(); };
    inputs.onGuess = [this] { guess(); };
    inputs.onWholeAnswer = [this] { askForWholeAnswer(); };
    cmdGame.setText(playCaption);
    cmdGame.onClick = [this] { cmdGameClick(); };
    cmdGame.onMouseMove = [this] { cmdGame.setBackColor(idleBlue); };
    background().onMouseMove = [this] { endHover(); };
    setFocusOrder({&inputs.txtLetter, &cmdGame, &themeBar.cmdConfirm, &themeBar.txtTheme, &inputs.cmdOk});

    // Nuevo may load the picture named in the state, so the saved settings are read after it and
    // have the last word.
    Nuevo();
    if (const std::optional<QString> savedPath = BackgroundSettingsFile(settingsPath).read()) {
        loadPicture(*savedPath);
    }
}

void frmQuillow::open() {
    turnBox.Jugadores();
    show();
}

/// What a fresh table and a new game have in common.
void frmQuillow::Nuevo() {
    restoreSize();
    apply(restLook);
    tmrQuillow.start();
    // In the other mode the last theme stays and is shown again in the label below.
    if (state.randomPhraseMode) {
        state.theme.clear();
    }
    themeBar.lblTheme.setText(state.theme);
    state.roundActive = false;
    state.phrase.clear();
    state.phraseLength = 0;
    state.phraseGuessPending = false;
    lettersFound = 0;
    currentStep = Step::StartGame;
    menus.updateMarks();
    if (!state.backgroundFolder.isEmpty()) {
        loadPicture(state.backgroundPath);
    }
}

void frmQuillow::newGame() {
    menus.mnuMenuNew.setEnabled(false);
    board.clear();
    txtAlfa.clear();
    strikes.clear();
    status.set(Status::Waiting);
    gallows.reset();
    inputs.txtLetter.setText({});
    inputs.setEnabled(false);
    Nuevo();
}

void frmQuillow::cmdGameClick() {
    if (cmdGame.text() == playCaption) {
        startGame();
    } else {
        cmdGame.setText(playCaption);
        newGame();
    }
}

void frmQuillow::startGame() {
    cmdGame.setText(newGameCaption);
    status.set(Status::Playing);
    menus.mnuMenuNew.setEnabled(true);
    currentStep = Step::TypeTheme;
    themeBar.setEditable(true);
    themeBar.txtTheme.setFocus();
    setEnabled(false);
    navigator.show(state.multiPlayer ? Window::GroupPhrase : Window::SoloPhrase);
}

void frmQuillow::takeOverPhrase() {
    board.lay(state); // Now, as the first guess may come before the next tick.
    turnBox.Jugadores();
    if (state.randomPhraseMode) {
        // confirmTheme copies the theme box into state.theme, so the label can only be set after
        // it. It also needs the phrase to be in the state, or it returns at once.
        confirmTheme();
        themeBar.lblTheme.setText(state.theme);
        themeBar.setEditable(false);
    }
    resume();
    sounds.start(clipPhraseAccepted);
}

void frmQuillow::cancelGame() {
    // newGame leaves this caption alone. If it stayed, the next click would reset the table
    // instead of starting a game.
    cmdGame.setText(playCaption);
    cmdGame.setFocus();
    themeBar.setEditable(false);
    newGame();
    resume();
}

void frmQuillow::resume() {
    setEnabled(true);
    activate();
}

void frmQuillow::confirmTheme() {
    // Does nothing before there is a phrase or once the round is decided. During a round it can be
    // repeated to change the theme.
    if (!isUndecided()) {
        return;
    }
    state.roundActive = true;
    currentStep = Step::TypeLetter;
    state.theme = themeBar.txtTheme.text();
    inputs.setEnabled(true);
    inputs.txtLetter.setFocus();
}

/// A picture that cannot be loaded leaves the one on show, without a word.
void frmQuillow::loadPicture(const QString& path) {
    setPicture(forms::Picture::load(path, picture()).value_or(picture()));
}

void frmQuillow::apply(const TableLook& look) {
    strikes.apply(look);
    turnBox.apply(look);
    themeBar.apply(look);
    inputs.apply(look);
    // A flash begun by the last guess may still be running. hold stops its timer, which would
    // otherwise put the resting colour back over the look of a won or lost round.
    frameLines.hold(look.frameLines);
    stepFrames.apply(look);
    status.apply(look);
}

void frmQuillow::endHover() {
    cmdGame.setBackColor(white);
    inputs.endHover();
    turnBox.endHover();
    themeBar.endHover();
}

void frmQuillow::tmrWordTick() {
    board.lay(state);
    Pasos();
}

/// Frames the current step, then works out the step for the next tick.
void frmQuillow::Pasos() {
    stepFrames.show(state.showSteps ? currentStep : Step::None);
    // The outcome is tested first, and after the frames are shown. A loss sets JustLost, which is
    // passed to the frames at one tick and then gives way to StartGame.
    if (status.isOver()) {
        currentStep = Step::StartGame;
    } else if (state.roundActive) {
        currentStep = inputs.cmdOk.isEnabled() ? Step::PressOk : Step::TypeLetter;
    }
}

} // namespace quillow
