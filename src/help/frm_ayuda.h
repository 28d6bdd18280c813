#pragma once

#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/controls/text_view.h"
#include "forms/windowing/form.h"
#include "shared/colors.h"
#include "shared/fonts.h"

namespace quillow {

/// The help window: instructions over an annotated picture of the table.
class frmAyuda final : public forms::Form {
public:
    frmAyuda(forms::Desktop& desktop, const QString& settingsPath);

private:
    forms::Shape textFrame{*this, {.box{105, 105, 10960, 1005}}};
    /// The instructions.
    forms::TextView Text1{*this, {"Text1", {240, 120, 10815, 975}, calibri(12)}};
    /// Opens the panel of causes.
    forms::Label lblClick1{*this,
                           {.name = "lblClick1",
                            .box{5520, 6240, 5535, 375},
                            .caption = "VER: CAUSA(S) DEL PORQUE NO SE GUARDA EL FONDO.",
                            .font{.face = calibriFace, .points = 12, .underlined = true},
                            .foreColor{0, 0, 192}}};

    /// The panel of causes.
    forms::Panel Frame1{
        *this, {.name = "Frame1", .box{2760, 2160, 6255, 3135}, .backColor{128, 128, 255}, .visible = false}};
    forms::Shape panelBorder{Frame1, {.box{0, 0, 6255, 3135}}};
    forms::Label panelTitle{
        Frame1,
        {.box{120, 120, 2295, 375}, .caption = "+POSIBLES CAUSAS:", .font = calibri(12), .foreColor = white}};
    /// Closes the panel.
    forms::Label lblClick2{Frame1,
                           {.name = "lblClick2",
                            .box{5880, 120, 255, 255},
                            .caption = "X",
                            .font = calibri(12),
                            .align = forms::Align::Middle,
                            .backColor = forms::activeTitle}};
    forms::Shape causesGround{Frame1, {.box{120, 480, 6015, 2415}, .fillColor = highlight}};
    /// The causes.
    forms::TextView Text2{Frame1, {"Text2", {230, 490, 5895, 2385}, calibri(12), highlight}};
};

} // namespace quillow
