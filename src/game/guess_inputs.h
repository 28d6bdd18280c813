#pragma once

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/controls/text_box.h"
#include "game/table_look.h"
#include "shared/fonts.h"

namespace quillow {

/// The letter box, its OK, and the "!" that offers a whole answer.
class GuessInputs {
public:
    explicit GuessInputs(forms::Container& table);

    /// Runs at OK and at Enter, and only while the box holds a character that can be guessed.
    forms::Handler onGuess;
    forms::Handler onWholeAnswer;

    void setEnabled(bool enabled);

    void apply(const TableLook& look);
    void endHover();

private:
    /// Enables OK exactly while the box is enabled and holds a character that can be guessed.
    void refreshOk();

    forms::Container& table;

    forms::Shape entryFrame{table, {.box{120, 105, 1215, 765}, .borderColor = navy}};
    forms::Shape okFrame{table, {.box{1410, 105, 1725, 765}, .borderColor = navy}};
    forms::Line divider{table, {.ends{{1050, 105}, {1050, 855}}, .color = navy}};
    forms::Label cmdMore{table,
                         {.name = "cmdMore",
                          .box{1070, 240, 255, 615},
                          .caption = "!",
                          .font = rounded(18),
                          .align = forms::Align::TopCentre,
                          .foreColor = white}};
    /// The strip above "!", too thin for a caption; the two act as one button.
    forms::Label cmdMore2{table, {.name = "cmdMore2", .box{1070, 120, 255, 120}}};

public:
    forms::TextBox txtLetter{table,
                             {.name = "txtLetter",
                              .box{130, 120, 920, 735},
                              .font = rounded(32.25),
                              .maxLength = 1,
                              .centred = true}};
    forms::Button cmdOk{table,
                        {.name = "cmdOk",
                         .box{1430, 120, 1695, 735},
                         .caption = "OK",
                         .font = rounded(15.75),
                         .foreColor = white}};
};

} // namespace quillow
