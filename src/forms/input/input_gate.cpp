/*
 * Filters the application's events and holds back input bound for a form that may not take it now.
 * The desktop says which form a window belongs to and whether it takes input; other events pass
 * untouched. Keys held back go to the form that owns the keyboard, while a mouse press or a gain
 * of focus brings that form forward.
 */
#include "forms/input/input_gate.h"

#include "forms/windowing/desktop.h"

#include <QCoreApplication>
#include <QWindow>

namespace forms {
namespace {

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
    // Qt hands a window's input on to its widgets, so it is judged once, at the window.
    if (!watched->isWindowType()) {
        return false;
    }
    auto& window = static_cast<QWindow&>(*watched);
    Form* form = m_desktop.formOf(window);
    return form != nullptr && !m_desktop.takesInput(*form) && divert(*form, window, *event);
}

bool InputGate::divert(Form& form, QWindow& window, QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (Form* standIn = m_desktop.keyboardOwner(form)) {
            // The sender keeps its event, so a copy travels on. It passes through the
            // application's filters again, now no longer spontaneous.
            const std::unique_ptr<QEvent> key(event.clone());
            QCoreApplication::sendEvent(standIn->topLevel().windowHandle(), key.get());
        }
        return true;
    case QEvent::FocusIn:
        // Not at once: on Wayland Qt is about to ask for this window itself, and the last request wins.
        QMetaObject::invokeMethod(
            &window, [this, &form] { activateStandIn(form); }, Qt::QueuedConnection);
        return false;
    case QEvent::MouseButtonPress:
        activateStandIn(form);
        return true;
    case QEvent::MouseButtonRelease:
        // The release from releaseFarAway comes through here too. It is not spontaneous, and
        // without this test it would be replaced again without end.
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

void InputGate::activateStandIn(Form& form) {
    Form* standIn = m_desktop.keyboardOwner(form);
    // A queued call may run after the form was unloaded or enabled again; then nothing is left to
    // do.
    if (form.isLoaded() && standIn != nullptr && standIn != &form) {
        standIn->activate();
    }
}

} // namespace forms
