#include "shared/phrase_entry.h"

#include "forms/form.h"
#include "forms/message_box.h"

namespace quillow {

PhraseEntry::PhraseEntry(forms::Form& form, forms::Button& cmdOk)
    : txtWord(form, phraseBoxDesign), form(form), cmdOk(cmdOk),
      lblLettersLimit(form, {.name = "lblLettersLimit", .box{120, 840, 2055, 255}, .font = rounded(9.75)}) {
    txtWord.onKeyPress = [this](QChar key) { return keyPress(key); };
    txtWord.onDoubleClick = [this] { txtWord.setText({}); };
    // An Enter right behind the first character cannot wait for the window's timer to enable OK.
    txtWord.onChange = [this] { refresh(); };
    refresh();
}

void PhraseEntry::refresh() {
    lblLettersLimit.setText(QString("CARACTERES: %1/%2").arg(txtWord.text().size()).arg(maxPhraseLength));
    cmdOk.setEnabled(canBeOffered(txtWord.text()));
}

bool PhraseEntry::keyPress(QChar key) {
    if (key == forms::enterKey) {
        cmdOk.click();
        return false;
    }
    return Verificar_Tecla(key, txtWord.text());
}

bool PhraseEntry::validate() {
    if (!canBeOffered(txtWord.text())) {
        return false;
    }
    txtWord.setText(upperCased(txtWord.text()));
    const bool phraseValid = holdsOnlyPhraseChars(txtWord.text());
    if (!phraseValid) {
        showMessage(form, forms::MessageKind::Exclamation,
                    "Espere, hay mínimo un símbolo, revise si los hay y quítelos.");
    }
    return phraseValid;
}

} // namespace quillow
