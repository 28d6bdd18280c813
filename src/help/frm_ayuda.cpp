#include "help/frm_ayuda.h"

#include "help/help_texts.h"

namespace quillow {

frmAyuda::frmAyuda(forms::Desktop& desktop, const QString& settingsPath)
    : Form(desktop, {"frmAyuda", "Ayuda-QUILLOW LUMORA", {11175, 6615}, forms::Frame::Sizable}) {
    setIcon("help");
    background().setPicture(forms::Picture::builtIn("help"));
    Text1.setLines(helpText());
    Text2.setLines(causesText(settingsPath));
    lblClick1.onClick = [this] { Frame1.show(); };
    lblClick2.onClick = [this] { Frame1.hide(); };
    setFocusOrder({&Text1, &Text2});
}

} // namespace quillow
