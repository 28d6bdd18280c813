/*
 * Binds the pieces of the game table to the state it shares with the other windows, which reach it
 * through the GameTable methods. A guess is handled at once, from the revealed cells through the
 * strike boxes to the check for a win. A loss and a whole answer are instead picked up by the
 * timers, which look at the boxes and the state at each tick.
 */
#pragma once

#include "game/board.h"
#include "game/frame_lines.h"
#include "game/gallows.h"
#include "game/guess_inputs.h"
#include "game/sounds.h"
#include "game/status_caption.h"
#include "game/step_frames.h"
#include "game/strike_boxes.h"
#include "game/table_menus.h"
#include "game/theme_bar.h"
#include "game/turn_box.h"
#include "shared/game_table.h"

namespace quillow {

/// The game table. Its pieces own the controls; its methods are the rules of the game.
class frmQuillow final : public forms::Form, public GameTable {
public:
    frmQuillow(forms::Desktop& desktop, GameState& state, Navigator& navigator, const QString& settingsPath);

    /// Shows the table, with the players as they are now.
    void open();

    void setThemeText(const QString& text) override { themeBar.txtTheme.setText(text); }
    void takeOverPhrase() override;
    void cancelGame() override;
    void resume() override;
    forms::Picture picture() const override { return background().picture(); }
    void setPicture(const forms::Picture& picture) override { background().setPicture(picture); }

private:
    // Setting a game up: frm_quillow.cpp.
    void Nuevo();
    void newGame();
    void cmdGameClick();
    void startGame();
    void confirmTheme();
    void loadPicture(const QString& path);
    void apply(const TableLook& look);
    void endHover();
    void tmrWordTick();
    void Pasos();

    // Playing a round: frm_quillow_round.cpp.
    bool isUndecided() const;
    void guess();
    bool cmdReLetra(const QString& guessLetter) const;
    void cmdStrikes(const QString& guessLetter, bool lastGuessHit);
    void cmdWin();
    void askForWholeAnswer();
    void tmrPermitTick();
    void tmrQuillowTick();
    // Ends a round just once: it asserts that the status is not over yet.
    void endRound(Status outcome, const TableLook& look, Step step);

    // Both are references, so their objects have to outlive the window.
    GameState& state;
    Navigator& navigator;

    QString txtAlfa; ///< The characters tried in this game.
    // Counts cells and not distinct letters: guessing A in CASA adds 2.
    int lettersFound = 0;
    Step currentStep = Step::None;

    TableMenus menus{*this, state, navigator};
    Gallows gallows{*this};
    ThemeBar themeBar{*this};
    Board board{*this};
    GuessInputs inputs{*this};
    StrikeBoxes strikes{*this};
    TurnBox turnBox{*this, state};
    FrameLines frameLines{*this};
    StatusCaption status{*this, state};
    forms::Shape gameButtonFrame{*this, {.box{8925, 4485, 3045, 450}}};
    forms::Button cmdGame{*this, {.name = "cmdGame", .box{8940, 4500, 3015, 420}, .font = rounded(12)}};
    StepFrames stepFrames{*this};
    Sounds sounds{*this, [this] { return lettersFound == state.lettersToFind; }};

    // Members are destroyed from the last to the first, so the timers below stop before the pieces
    // that their ticks use are gone.
    static constexpr std::chrono::milliseconds poll{100};
    forms::Timer tmrWord{*this, poll, [this] { tmrWordTick(); }};
    forms::Timer tmrPermit{*this, poll, [this] { tmrPermitTick(); }};
    // Applies the style anew at each tick, so a change in the state shows up without a call to the
    // table.
    forms::Timer tmrDiseno{*this, poll, [this] { board.applyStyle(state); }};
    // Stops itself at a loss, or endRound would run again while the boxes are full. Nuevo starts
    // it for the next game.
    forms::Timer tmrQuillow{*this, poll, [this] { tmrQuillowTick(); }};
};

} // namespace quillow
