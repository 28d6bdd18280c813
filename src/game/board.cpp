/*
 * Lays a phrase out on a grid of cells and uncovers its characters as they are guessed. lay writes
 * the captions and shows an underline for each character but a space; reveal and revealAll go by
 * those underlines, so lay has to come first. clear hides cells and underlines but leaves the old
 * captions, which reveal then passes over.
 */
#include "game/board.h"

#include "shared/colors.h"
#include "shared/fonts.h"
#include "shared/letter_style.h"

namespace quillow {
namespace {

constexpr int cellsPerRow = 14;

forms::Point cellCorner(int cell) {
    // Cell 16 is column 2 of row 1: left is 3600 + 600 * 2 = 4800 and top is 2160 + 720 * 1 =
    // 2880.
    return {3600 + 600 * (cell % cellsPerRow), 2160 + 720 * (cell / cellsPerRow)};
}

forms::Label::Design cellDesign(int cell) {
    const auto [left, top] = cellCorner(cell);
    return {.name = "lblLetter",
            .box{left, top, 495, 495},
            .font = rounded(20.25),
            .align = forms::Align::TopCentre,
            .backColor = white,
            .visible = false};
}

forms::Line::Design underlineDesign(int cell) {
    const auto [left, top] = cellCorner(cell);
    return {
        .name = "lnLetter", .ends{{left, top + 480}, {left + 480, top + 480}}, .width = 2, .visible = false};
}

forms::Label::Design answerDesign(const char* name, forms::Rect box, const QString& caption) {
    return {.name = name,
            .box = box,
            .caption = caption,
            .font = rounded(12),
            .foreColor{192, 0, 0},
            .visible = false};
}

} // namespace

Board::Board(forms::Container& table)
    : frame(table, {.box{3360, 1080, 8775, 3975}, .borderColor = navy}),
      lblLetter(forms::controlArray<forms::Label, maxPhraseLength>(table, cellDesign)),
      lnLetter(forms::controlArray<forms::Line, maxPhraseLength>(table, underlineDesign)),
      lblRe(table, answerDesign("lblRe", {3480, 1680, 1575, 375}, "RESPUESTA:")),
      lblWords(table, answerDesign("lblWords", {5160, 1680, 6855, 375}, "")) {}

// Can be repeated during a round, as it does not change which cells are revealed. Cells past the
// end of the phrase are not touched, so a shorter phrase needs clear before it.
void Board::lay(const GameState& state) {
    Q_ASSERT(state.phraseLength == state.phrase.size());
    lblWords.setText(state.phrase);
    for (int cell = 0; cell < state.phraseLength; ++cell) {
        lblLetter.at(cell).setText(state.phrase[cell]);
        lnLetter.at(cell).setVisible(state.phrase[cell] != u' ');
    }
}

int Board::reveal(const QString& character) {
    int found = 0;
    for (int cell = 0; cell < maxPhraseLength; ++cell) {
        // A cell that is already revealed matches again and is counted again, so the caller has to
        // keep repeated characters out.
        if (lnLetter[cell].isShown() && lblLetter[cell].text() == character) {
            lblLetter[cell].show();
            ++found;
        }
    }
    return found;
}

void Board::revealAll() {
    for (int cell = 0; cell < maxPhraseLength; ++cell) {
        lblLetter[cell].setVisible(lnLetter[cell].isShown());
    }
}

void Board::showAnswer() {
    lblRe.show();
    lblWords.show();
}

void Board::clear() {
    for (int cell = 0; cell < maxPhraseLength; ++cell) {
        lblLetter[cell].hide();
        lnLetter[cell].hide();
    }
    lblRe.hide();
    lblWords.hide();
}

void Board::applyStyle(const GameState& state) {
    applyLetterStyle(lblLetter, state);
}

} // namespace quillow
