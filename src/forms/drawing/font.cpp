/*
 * Turns a font description into a QFont sized in pixels, and tells where its baseline lies.
 */
#include "forms/drawing/font.h"

#include <QFontDatabase>

namespace forms {
namespace {

int pixelSize(const Font& font) {
    // At 96 pixels to 72 points, 9.75 points become 13 pixels.
    return qRound(font.points * 96 / 72);
}

} // namespace

QFont Font::toQFont() const {
    QFont font;
    font.setPixelSize(pixelSize(*this));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underlined);
    // Horizontal hinting would give a caption another width at every screen scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    if (face.family == nullptr) {
        return font;
    }
    if (QFontDatabase::hasFamily(face.family)) {
        font.setFamily(face.family);
    } else {
        font.setFamily(face.standIn);
        font.setBold(bold || face.standInIsBold);
    }
    return font;
}

int Font::baseline() const {
    return qRound(pixelSize(*this) * face.ascent);
}

} // namespace forms
