/*
 * Connects the design window's controls to the shared state, the table and the settings file. A
 * picture goes to the preview, the window's background, the table and the state together; a letter
 * style goes to the state and the samples. The settings file is written only by the save button,
 * after which the window gives way to the table.
 */
#include "appearance/frm_diseno.h"

#include "forms/windowing/message_box.h"
#include "shared/game_table.h"

#include <QDir>

namespace quillow {
namespace {

// The folder list needs a folder that exists, so a remembered one that has gone is passed over,
// and the root is the last resort.
QString startFolder(const QString& lastFolder) {
#ifdef Q_OS_WIN
    const QString firstFolder = R"(C:\Users\)";
#else
    const QString firstFolder = QDir::homePath();
#endif
    for (const QString& folder : {lastFolder, firstFolder}) {
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::rootPath();
}

} // namespace

frmDiseno::frmDiseno(forms::Desktop& desktop, GameState& state, Navigator& navigator,
                     const QString& settingsPath)
    : Form(desktop, {"frmDiseno", "ESCOJA UN DISEÑO:", {8895, 5175}, forms::Frame::FixedWithoutClose}),
      state(state), navigator(navigator), settingsFile(settingsPath) {
    // Ticked before onToggle is set, so the state is untouched. With the Normal style and a stored
    // flag of false, the tick in chooseStyle() then changes nothing, the flag stays false, and the
    // constructor's last line unticks the box.
    cmdTrans.setChecked(true);

    Dir1.onChange = [this] { File1.setPath(Dir1.path()); };
    File1.onClick = [this] { chooseFile(); };
    cmdNormal.onClick = [this] { chooseBackground({}, {}); };
    for (const LetterStyle style : {LetterStyle::Normal, LetterStyle::Colores, LetterStyle::Umbrane}) {
        optionOf(style).onSelect = [this, style] { chooseStyle(style); };
    }
    cmdTrans.onToggle = [this, &state] { state.transparentLetters = cmdTrans.isChecked(); };
    cmdOk.onClick = [this] { save(); };
    cmdOk.onMouseMove = [this] { cmdOk.setBackColor(hoverGreen); };
    // Works because a control accepts its own pointer moves, so the window sees only those over
    // bare background.
    background().onMouseMove = [this] { cmdOk.setBackColor(idleBlue); };
    setFocusOrder({&Dir1, &File1, &Option1, &Option2, &Option3, &cmdTrans, &cmdOk});

    optionOf(state.designStyle).setChecked(true);
    Dir1.setPath(startFolder(state.backgroundFolder));
    // Only previewed: chooseBackground() would mark the picture as newly chosen.
    preview(navigator.table().picture());
    cmdTrans.setChecked(state.transparentLetters);
}

forms::OptionButton& frmDiseno::optionOf(LetterStyle style) {
    if (style == LetterStyle::Normal) {
        return Option1;
    }
    return style == LetterStyle::Colores ? Option2 : Option3;
}

void frmDiseno::chooseStyle(LetterStyle style) {
    const bool allowsTransparency = style == LetterStyle::Normal;
    state.designStyle = style;
    cmdTrans.setEnabled(allowsTransparency);
    cmdTrans.setChecked(allowsTransparency);
    if (!allowsTransparency) {
        // The player-count window sets the flag behind the back of an unchecked box.
        state.transparentLetters = false;
    }
    samples.apply(state);
}

void frmDiseno::chooseFile() {
    // Only a root already ends in a slash: "/" stays as it is, while "/home/fotos" becomes
    // "/home/fotos/".
    const QString folder =
        QDir::toNativeSeparators(Dir1.path().endsWith(u'/') ? Dir1.path() : Dir1.path() + u'/');
    const QString path = folder + File1.fileName();
    const std::optional<forms::Picture> picture = forms::Picture::load(path, Image1.picture());
    if (!picture) {
        showMessage(*this, forms::MessageKind::Exclamation, "No se pudo abrir la imagen.");
        return;
    }
    chooseBackground(path, *picture);
    state.backgroundFolder = folder;
}

void frmDiseno::chooseBackground(const QString& path, const forms::Picture& picture) {
    preview(picture);
    navigator.table().setPicture(picture);
    state.backgroundPath = path;
    // Set for a removal too, so that saving writes an empty path instead of keeping the one in the
    // file.
    state.backgroundChosen = true;
}

void frmDiseno::preview(const forms::Picture& picture) {
    Image1.setPicture(picture);
    background().setPicture(picture);
}

void frmDiseno::save() {
    // With no choice made in this run, rewrite() keeps the path that the file already holds.
    if (state.backgroundChosen ? settingsFile.write(state.backgroundPath) : settingsFile.rewrite()) {
        leave();
    } else {
        showMessage(*this, forms::MessageKind::Critical,
                    "El fondo no se guardó, para ver la causa vealo en Ayuda.", [this] { leave(); });
    }
}

void frmDiseno::leave() {
    navigator.show(Window::Table);
    unload();
}

} // namespace quillow
