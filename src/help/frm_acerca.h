#pragma once

#include "forms/controls/image.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/windowing/form.h"
#include "shared/fonts.h"

namespace quillow {

/// The credits window.
class frmAcerca final : public forms::Form {
public:
    explicit frmAcerca(forms::Desktop& desktop);

private:
    static forms::Label::Design centred(forms::Rect box, double points, const QString& caption);

    forms::Label makers{*this,
                        centred({120, 120, 5175, 255}, 9.75, "Creado por el equipo de Quillow Lumora")};
    forms::Label dedication{
        *this, centred({0, 360, 5415, 255}, 9.75, "para jugar a solas, en familia o con amigos.")};
    forms::Image logo{*this, {.box{2040, 720, 1215, 1200}, .picture = forms::Picture::builtIn("logo")}};
    forms::Shape logoFrame{*this, {.box{2040, 720, 1215, 1215}}};
    forms::Label product{*this, centred({120, 2040, 5175, 375}, 12, "Quillow Lumora")};
    /// The version.
    forms::Label Label2{*this,
                        {"Label2", {120, 2280, 5175, 255}, "", calibri(9.75), forms::Align::TopCentre}};
};

} // namespace quillow
