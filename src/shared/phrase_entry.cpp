#include "shared/phrase_entry.h"

#include "forms/windowing/form.h"
#include "forms/windowing/message_box.h"

namespace quillow {

PhraseEntry::PhraseEntry(forms::Form& form, forms::Button& cmdOk)
    : txtWord(form, phraseBoxDesign), form(form),
      lblLettersLimit(form, {.name = "lblLettersLimit", .box{120, 840, 2055, 255}, .font = rounded(9.75)}) {
    txtWord.onKeyPress = [this](QChar key) { return Verificar_Tecla(key, txtWord.text()); };
    txtWord.onEnter = [&cmdOk] { cmdOk.click(); };
    txtWord.onDoubleClick = [this] { txtWord.setText({}); };
    // Not polled like the counter: an Enter right behind the first character must find OK enabled.
    txtWord.onChange = [this, &cmdOk] { cmdOk.setEnabled(canBeOffered(txtWord.text())); };
    cmdOk.setEnabled(false);
    refreshCounter();
}

void PhraseEntry::refreshCounter() {
    lblLettersLimit.setText(QString("CARACTERES: %1/%2").arg(txtWord.text().size()).arg(maxPhraseLength));
}

bool PhraseEntry::validate() {
    if (!canBeOffered(txtWord.text())) {
        return false;
    }
    refreshCounter(); // A message box would hold the timer that does it.
    txtWord.setText(upperCased(txtWord.text()));
    const bool phraseValid = holdsOnlyPhraseChars(txtWord.text());
    if (!phraseValid) {
        showMessage(form, forms::MessageKind::Exclamation,
                    "Espere, hay mínimo un símbolo, revise si los hay y quítelos.");
    }
    return phraseValid;
}

} // namespace quillow
