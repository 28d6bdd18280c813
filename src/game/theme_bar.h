#pragma once

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/controls/text_box.h"
#include "game/table_look.h"
#include "shared/fonts.h"

namespace quillow {

/// The bar above the board: a box for a typed theme, which lies over a label for a drawn one.
class ThemeBar {
public:
    explicit ThemeBar(forms::Container& table);

    /// Runs at the bar's OK, and at Enter in its box.
    forms::Handler onConfirm;

    /// Shows or hides the box, and enables or disables OK with it.
    void setEditable(bool editable);

    void apply(const TableLook& look);
    void endHover();

private:
    forms::Container& table;

    forms::Label lblShape{table, {.name = "lblShape", .box{3360, 1080, 8775, 540}}}; ///< The bar itself.
    forms::Line lowerEdge{table, {.ends{{3360, 1620}, {12120, 1620}}, .color = navy}};
    forms::Shape okFrame{table, {.box{11360, 1140, 725, 415}}};
    forms::Label lblTema{table,
                         {.name = "lblTema",
                          .box{3480, 1160, 1095, 390},
                          .caption = " Tema:",
                          .font = rounded(15.75),
                          .foreColor = white}};

public:
    forms::Label lblTheme{
        table, {.name = "lblTheme", .box{4560, 1155, 6735, 390}, .font = rounded(15.75), .foreColor = white}};
    forms::TextBox txtTheme{table,
                            {.name = "txtTheme",
                             .box{4560, 1160, 6795, 390},
                             .font = rounded(15.75),
                             .foreColor = white,
                             .visible = false}};
    forms::Button cmdConfirm{table,
                             {.name = "cmdConfirm",
                              .box{11370, 1160, 685, 390},
                              .caption = "OK",
                              .font = rounded(12),
                              .enabled = false}};
};

} // namespace quillow
