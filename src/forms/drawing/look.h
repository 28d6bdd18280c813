#pragma once

#include <QIcon>

namespace forms {

/// Gives Qt's own widgets one light, Spanish look, whatever the desktop's scheme and language.
/// Call it once, before the first window.
void installLook();

/// One of the icons inside the program, in the sizes that title bars and task bars use.
QIcon builtInIcon(const QString& name);

} // namespace forms
