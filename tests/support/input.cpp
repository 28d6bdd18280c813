/*
 * Turns test calls into key and mouse events for Qt windows, and reads back focus, message text
 * and pixels. Keys go through send, which stamps them from one running time shared by the whole
 * process; the mouse goes through QTest, with positions converted from control to window
 * coordinates. Input helpers other than send settle after acting, so a caller sees the results at
 * once.
 */
#include "support/input.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

namespace support {
namespace {

void stroke(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    settle();
    // Looked up anew for each stroke, after settling, so when one key opens a window that takes
    // the focus, the next key goes there.
    QWindow* receiver = target != nullptr ? target->windowHandle() : QGuiApplication::focusWindow();
    if (receiver == nullptr) {
        throw std::runtime_error("no window has the keyboard");
    }
    send(*receiver, {QEvent::KeyPress, key, modifiers, text});
    send(*receiver, {QEvent::KeyRelease, key, modifiers, text});
    settle();
}

Qt::Key keyOf(QChar character) {
    switch (character.unicode()) {
    case u'\r':
        return Qt::Key_Return;
    case u'\b':
        return Qt::Key_Backspace;
    default:
        // Qt's codes for letters and digits equal their upper-case character codes, so both "a"
        // and "A" give 0x41, Key_A.
        return static_cast<Qt::Key>(character.toUpper().unicode());
    }
}

QWindow* windowOf(QWidget& control) {
    return control.window()->windowHandle();
}

QPoint inWindow(QWidget& control, QPoint position) {
    return control.mapTo(control.window(), position);
}

} // namespace

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // A focus change asks for repaints of its own.
}

QWidget* findWindow(const QString& name) {
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->isVisible() && candidate->objectName() == name) {
            return candidate;
        }
    }
    return nullptr;
}

QWidget& window(const QString& name) {
    QWidget* found = findWindow(name);
    if (found == nullptr) {
        throw std::runtime_error("no such window is open: " + name.toStdString());
    }
    return *found;
}

QString focus() {
    settle();
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->window()->objectName() + '/' + focused->objectName() : QString();
}

void send(QWindow& receiver, QKeyEvent&& event, int millisecondsLater) {
    static quint64 keyboardTime = 1000;
    // By default times step by 10: the first press is stamped 1010 and its release 1020.
    event.setTimestamp(keyboardTime += millisecondsLater);
    // Marks the event as coming from the window system, which Qt code can tell apart from events
    // an application makes.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&receiver, &event);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* target) {
    static const QMap<Qt::Key, QString> codes{{Qt::Key_Return, "\r"},
                                              {Qt::Key_Space, " "},
                                              {Qt::Key_Tab, "\t"},
                                              {Qt::Key_Escape, "\x1b"},
                                              {Qt::Key_Delete, "\x7f"}};
    // A key missing from the table, such as F2, gets an empty text.
    stroke(target, key, codes.value(key), modifiers);
}

void holdDown(Qt::Key key) {
    QWindow& receiver = *QGuiApplication::focusWindow();
    const QString text = key == Qt::Key_Return ? "\r" : "";
    // A repeat arrives as a release and a press with the same time, both flagged as auto-repeat.
    // Some window must have the focus.
    send(receiver, {QEvent::KeyRelease, key, {}, text, true}, 500);
    send(receiver, {QEvent::KeyPress, key, {}, text, true}, 0);
    settle();
}

void type(const QString& text, QWidget* target) {
    for (const QChar character : text) {
        stroke(target, keyOf(character), character, {});
    }
}

void paste(const QString& text, QWidget* target) {
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_Insert, Qt::ShiftModifier, target);
}

void hover(QWidget& control) {
    hover(control, control.rect().center());
}

void hover(QWidget& control, QPoint position) {
    QTest::mouseMove(windowOf(control), inWindow(control, position));
    settle();
}

void click(QWidget& control) {
    click(control, control.rect().center());
}

void click(QWidget& control, QPoint position) {
    QTest::mouseClick(windowOf(control), Qt::LeftButton, {}, inWindow(control, position));
    settle();
}

void doubleClick(QWidget& control) {
    QTest::mouseDClick(windowOf(control), Qt::LeftButton, {}, inWindow(control, control.rect().center()));
    settle();
}

void requestClose(QWidget& window) {
    window.windowHandle()->close();
    settle();
}

QString message() {
    // The window is looked for first because control throws when it is not open.
    return findWindow("messageBox") != nullptr ? control<QLabel>("messageBox", "lblMessage").text()
                                               : QString();
}

QColor pixel(QWidget& control, QPoint position) {
    // Grabs from the top-level window, not the control, so other widgets lying over that point are
    // included.
    return control.window()->grab({inWindow(control, position), QSize(1, 1)}).toImage().pixelColor(0, 0);
}

} // namespace support
