#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <stdexcept>
#include <vector>

// The player's hands and eyes. Input goes in where the window system's would, so it passes every
// filter that a real key or click passes.
namespace support {

/// Lets Qt deliver what is queued: focus changes, repaints.
void settle();

/// The visible window of that name, or null.
QWidget* findWindow(const QString& name);

/// The same, but it must be there.
QWidget& window(const QString& name);

/// A window's controls of that name, in the order they were created.
template <class Control = QWidget>
std::vector<Control*> controls(const QString& windowName, const QString& name) {
    std::vector<Control*> found;
    for (QObject* child : window(windowName).findChildren<QObject*>(name)) {
        if (auto* control = dynamic_cast<Control*>(child)) {
            found.push_back(control);
        }
    }
    if (found.empty()) {
        throw std::runtime_error("no such control: " + name.toStdString());
    }
    return found;
}

template <class Control = QWidget>
Control& control(const QString& windowName, const QString& name, int index = 0) {
    return *controls<Control>(windowName, name).at(index);
}

/// "window/control" for the control that has the keyboard.
QString focus();

// Keys go to `target`, or else to the window that has the keyboard at the moment of each key.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QWidget* target = nullptr);

/// One auto-repeat of a key whose press has had its effect.
void holdDown(Qt::Key key);

/// Half a stroke, that long after the last by the keyboard's own time. Qt does not catch up after it.
void send(QWindow& receiver, QKeyEvent&& event, int millisecondsLater = 10);

/// '\r' is Enter and '\b' is Backspace. The game's clock does not move between keys.
void type(const QString& text, QWidget* target = nullptr);
void paste(const QString& text, QWidget* target = nullptr);

// The pointer aims at the centre of the control, whatever covers it.
void hover(QWidget& control);
void hover(QWidget& control, QPoint position);
void click(QWidget& control);
void click(QWidget& control, QPoint position);
void doubleClick(QWidget& control);

/// The system's close command.
void requestClose(QWidget& window);

/// The text of the open message box, or "" if there is none.
QString message();

/// The colour on the screen at a point of the control.
QColor pixel(QWidget& control, QPoint position);

} // namespace support
