#pragma once

#include <QString>

namespace quillow {

inline constexpr int maxPhraseLength = 42;
inline constexpr QStringView allowedKeyChars =
    u"1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";
inline constexpr QStringView phraseChars = u"0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZ ";

/// Maps a-z and ñ, and nothing else: Unicode's rules would turn ß or ı into letters of the game.
QString upperCased(QString text);

/// The key filter of the phrase boxes: may this key enter a box that holds `boxText`?
bool Verificar_Tecla(QChar Tecla_Presionada, QStringView boxText);

/// Is this exactly one character that can be guessed?
bool isGuessable(QStringView text);

/// Is this neither empty nor led by a space?
bool canBeOffered(QStringView text);

bool holdsOnlyPhraseChars(QStringView text);

/// The title of the phrase and answer windows.
QString themeCaption(const QString& theme);

} // namespace quillow
