#pragma once

#include "forms/handler.h"
#include "forms/windowing/message_icon.h"

#include <QString>

// While a message box is open no other window takes input and no timer ticks. These calls return at
// once, and the caller goes on in the handler it passes: so no handler ever runs inside another.
namespace forms {

class Form;

void showMessage(Form& owner, MessageKind kind, const QString& text, Handler onClosed = {});

/// Yes is the default. Escape and the close box answer no.
void askYesNo(Form& owner, const QString& question, Handler onYes);

} // namespace forms
