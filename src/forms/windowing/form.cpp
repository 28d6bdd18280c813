/*
 * Carries a form from its first showing to its unloading and keeps the desktop's order in step
 * with the window system. Showing ends in activation, which moves the form to the end of the
 * desktop's list and asks for the focus. Unloading only hides the window and hands the form to the
 * desktop, which destroys it later.
 */
#include "forms/windowing/form.h"

#include "forms/drawing/look.h"
#include "forms/windowing/desktop.h"

#include <QApplication>
#include <QWindow>

namespace forms {
namespace {

// A timer can open or close a window while a context menu holds the keyboard.
void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

} // namespace

Form::Form(Desktop& desktop, const Design& design)
    : m_desktop(desktop), m_clientSize(design.clientSize.pixels()),
      m_window(design.frame,
               [this] {
                   // Behind a message box, or while the form is disabled, the wish to close is
                   // ignored.
                   if (m_desktop.takesInput(*this)) {
                       closeRequested();
                   }
               }),
      m_client(m_window, {.name = "background"}) {
    m_window.setObjectName(design.name);
    setCaption(design.caption);
}

void Form::show(Form* owner) {
    if (!isVisible()) {
        closePopups();
        restoreSize();
        m_window.centreOn(owner != nullptr ? &owner->m_window : nullptr);
        if (owner != nullptr && m_window.windowType() == Qt::Dialog) {
            // Through this the desktop finds the dialog that stands in for a disabled owner.
            m_owner = owner;
            m_window.winId(); // Creates the window handle.
            m_window.windowHandle()->setTransientParent(owner->m_window.windowHandle());
        }
        m_window.show();
    }
    activate();
}

void Form::activate() {
    m_desktop.bringToFront(*this);
    // Clears this one bit only, so a maximized window stays maximized.
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.raise();
    m_window.activateWindow();
}

void Form::unload() {
    if (m_loaded) {
        // Cleared before hiding, so that events sent meanwhile find a form that takes no input. It
        // also keeps a second call from retiring the form twice.
        m_loaded = false;
        closePopups();
        m_window.hide();
        m_desktop.retire(*this);
    }
}

void Form::setCaption(const QString& caption) {
    // To Qt a lone "[*]" is the place of the "modified" mark.
    m_window.setWindowTitle(QString(caption).replace("[*]", "[*][*]"));
}

void Form::setIcon(const QString& name) {
    m_window.setWindowIcon(builtInIcon(name));
}

void Form::setFocusOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
    // Asks isHidden, not isVisible: before the window is shown none of its controls is visible
    // yet.
    const auto* first = std::ranges::find_if(
        controls, [](const QWidget* control) { return control->isEnabled() && !control->isHidden(); });
    if (first != controls.end()) {
        (*first)->setFocus();
    }
}

} // namespace forms
