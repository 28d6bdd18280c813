#include "game/theme_bar.h"

namespace quillow {

ThemeBar::ThemeBar(forms::Container& table) : table(table) {
    cmdConfirm.onClick = [this] { onConfirm(); };
    txtTheme.onEnter = cmdConfirm.onClick;
    txtTheme.onDoubleClick = [this] { txtTheme.setText({}); };
    txtTheme.onMouseMove = [this] { swapBackColor(idleBlue, hoverGreen, lblShape, txtTheme); };
    lblShape.onMouseMove = txtTheme.onMouseMove;
}

void ThemeBar::setEditable(bool editable) {
    txtTheme.setVisible(editable);
    cmdConfirm.setEnabled(editable);
}

void ThemeBar::apply(const TableLook& look) {
    lblShape.setBackColor(look.themeBar);
    txtTheme.setBackColor(look.themeBar);
    cmdConfirm.setBackColor(look.themeOk);
}

void ThemeBar::endHover() {
    swapBackColor(hoverGreen, idleBlue, lblShape, txtTheme);
}

} // namespace quillow
