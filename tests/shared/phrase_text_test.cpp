/*
 * Pins down which characters the game accepts: the letters A to Z, Ñ, digits and spaces.
 * Upper-casing, the phrase check and the key filter must agree on them.
 */
#include "shared/phrase_text.h"

#include "support/printers.h"

namespace quillow {
namespace {

TEST(PhraseText, OnlyTheGamesOwnLettersAreUpperCased) {
    // Unicode upper-casing would turn ß into SS and ı into I; here they stay as they are and can
    // still be refused.
    EXPECT_EQ(upperCased("año 2 az ß é ı"), "AÑO 2 AZ ß é ı");
    EXPECT_TRUE(holdsOnlyPhraseChars(u"AÑO  09 Z "));
    for (const QString refused : {"ß", "É", "!A", "A.B", "Aı", "A\t", "a"}) {
        EXPECT_FALSE(holdsOnlyPhraseChars(refused)) << refused.toStdString();
    }
}

TEST(PhraseText, TheKeyFilterPassesLettersDigitsBackspaceAndASpaceAfterText) {
    for (const QChar key : QString("azAZñÑ09\b")) {
        EXPECT_TRUE(Verificar_Tecla(key, u"")) << QString(key).toStdString();
    }
    for (const QChar key : QString("áü.,!¿@`{\r\x1b\x16")) {
        // The box already holds text, so these keys are refused for what they are.
        EXPECT_FALSE(Verificar_Tecla(key, u"A")) << QString(key).toStdString();
    }
    EXPECT_FALSE(Verificar_Tecla(u' ', u""));
    EXPECT_TRUE(Verificar_Tecla(u' ', u"A"));
}

} // namespace
} // namespace quillow
