/*
 * Holds the rules for phrase text: which keys may enter, what may be offered and how letters
 * become upper case. The character checks rest on the two lists in the header.
 */
#include "shared/phrase_text.h"

#include <algorithm>

namespace quillow {

QString upperCased(QString text) {
    for (QChar& character : text) {
        if (allowedKeyChars.contains(character)) {
            character = character.toUpper();
        }
    }
    return text;
}

bool Verificar_Tecla(QChar Tecla_Presionada, QStringView boxText) {
    if (Tecla_Presionada == u' ') {
        // Looks at the text and not at the cursor, so a space typed in front of existing text
        // passes here; canBeOffered() refuses the result.
        return !boxText.isEmpty();
    }
    return Tecla_Presionada == u'\b' || allowedKeyChars.contains(Tecla_Presionada);
}

bool isGuessable(QStringView text) {
    return text.size() == 1 && allowedKeyChars.contains(text.front());
}

bool canBeOffered(QStringView text) {
    return !text.isEmpty() && text.front() != u' ';
}

bool holdsOnlyPhraseChars(QStringView text) {
    // Lower case fails, so upperCased() has to run first. Empty text passes, and canBeOffered() is
    // what rejects it.
    return std::ranges::all_of(text, [](QChar character) { return phraseChars.contains(character); });
}

QString themeCaption(const QString& theme) {
    return "Tema: " + (theme.isEmpty() ? "(Ninguno)" : theme);
}

} // namespace quillow
