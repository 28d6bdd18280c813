#include "forms/input_gate.h"

#include "forms/desktop.h"

#include <QCoreApplication>
#include <QWindow>

namespace forms {
namespace {

/// No keyboard starts to repeat sooner than this many milliseconds after the press.
constexpr quint64 shortestRepeatDelay = 100;

// A control pressed before its window was shut off must come up again, but without a click.
void releaseFarAway(QWindow& window) {
    const QPointF farAway(-10000, -10000);
    QMouseEvent release(QEvent::MouseButtonRelease, farAway, farAway, Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(&window, &release);
}

} // namespace

InputGate::InputGate(Desktop& desktop) : m_desktop(desktop) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType()) {
        return false;
    }
    auto& window = static_cast<QWindow&>(*watched);
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (isKey && filterRepeat(window, static_cast<QKeyEvent&>(*event))) {
        return true;
    }
    Form* form = m_desktop.formOf(window);
    return form != nullptr && !m_desktop.takesInput(*form) && divert(*form, window, *event);
}

bool InputGate::filterRepeat(QWindow& window, const QKeyEvent& key) {
    if (!key.isAutoRepeat()) {
        if (key.type() == QEvent::KeyPress) {
            m_lastPressTime = key.timestamp();
        }
        return false;
    }
    // Two strokes with no time between them, as a macro sends, are reported as one held key.
    if (key.timestamp() - m_lastPressTime < shortestRepeatDelay) {
        QKeyEvent stroke(key.type(), key.key(), key.modifiers(), key.text());
        stroke.setTimestamp(key.timestamp());
        QCoreApplication::sendEvent(&window, &stroke);
        return true;
    }
    // Each Enter moves the focus on, so a held one would run through every window and question.
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool InputGate::divert(Form& form, QWindow& window, QEvent& event) {
    Form* standIn = m_desktop.keyboardOwner(form);
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (standIn != nullptr) {
            const std::unique_ptr<QEvent> key(event.clone());
            QCoreApplication::sendEvent(standIn->topLevel().windowHandle(), key.get());
        }
        return true;
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
        if (standIn != nullptr && form.isLoaded()) {
            standIn->activate();
        }
        return event.type() == QEvent::MouseButtonPress;
    case QEvent::MouseButtonRelease:
        if (event.spontaneous()) {
            releaseFarAway(window);
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace forms
