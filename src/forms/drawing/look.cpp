/*
 * Fixes the look of Qt's own widgets for the whole application: a style based on Fusion, a light
 * palette, left-to-right layout and Spanish menu texts. installLook needs the QApplication to
 * exist, because the translator becomes its child. builtInIcon is independent of all this and only
 * collects resource files.
 */
#include "forms/drawing/look.h"

#include "forms/drawing/system_colors.h"

#include <QApplication>
#include <QFile>
#include <QProxyStyle>
#include <QTranslator>

#include <map>
#include <string_view>

namespace forms {
namespace {

class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return u'•';
        // Zero turns a typed password character into a bullet at once, and draws disabled text
        // without an etched shadow.
        case SH_LineEdit_PasswordMaskDelay:
        case SH_EtchDisabledText:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

/// The context menus are the only texts of Qt's that a player sees: too few to need its catalogs.
class SpanishMenus final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // With no catalog loaded, the base class would call itself empty, and Qt would not announce a
    // language change on installing it.
    bool isEmpty() const override { return false; }

    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*count*/) const override {
        static const std::map<std::string_view, const char*> spanish{
            {"&Undo", "&Deshacer"},
            {"&Redo", "&Rehacer"},
            {"Cu&t", "Cor&tar"},
            {"&Copy", "&Copiar"},
            {"&Paste", "&Pegar"},
            {"Delete", "Eliminar"},
            {"Select All", "Seleccionar todo"},
        };
        // The keys must match Qt's source texts exactly, ampersands included. The context is
        // ignored, so the same text is translated wherever it appears. A null string means no
        // translation, and Qt then falls back to the source text.
        const auto found = spanish.find(source);
        return found != spanish.end() ? QString(found->second) : QString();
    }
};

QPalette lightPalette() {
    QPalette palette(buttonFace, buttonFace);
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, black);
        // The call above covers the disabled state too, so the grey has to come second.
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    }
    return palette;
}

} // namespace

void installLook() {
    // QApplication takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::installTranslator(new SpanishMenus(qApp));
    // A box with a key filter drops Ctrl+V and the like, so its menu must not advertise them.
    QApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus);
}

QIcon builtInIcon(const QString& name) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        // Sizes without a file are skipped, so a name with no files at all gives a null icon.
        if (const QString file = QString(":/icons/%1-%2.png").arg(name).arg(size); QFile::exists(file)) {
            icon.addFile(file, {size, size});
        }
    }
    return icon;
}

} // namespace forms
