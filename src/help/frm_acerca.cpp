#include "help/frm_acerca.h"

#include "help/help_texts.h"

namespace quillow {

frmAcerca::frmAcerca(forms::Desktop& desktop)
    : Form(desktop, {"frmAcerca", "Créditos e información:", {5415, 2775}, forms::Frame::Fixed}) {
    Label2.setText(versionCaption(QVersionNumber::fromString(QUILLOW_VERSION)));
}

forms::Label::Design frmAcerca::centred(forms::Rect box, double points, const QString& caption) {
    return {.box = box, .caption = caption, .font = calibri(points), .align = forms::Align::TopCentre};
}

} // namespace quillow
