#pragma once

#include "forms/controls/panel.h"
#include "forms/windowing/top_level.h"

#include <initializer_list>

namespace forms {

class Desktop;

/// A window. Its constructor is its load; `Desktop::load` creates it and owns it.
class Form : public Container {
public:
    struct Design {
        const char* name = "";
        QString caption{};
        Size clientSize{};
        Frame frame = Frame::Sizable;
    };

    QWidget& surface() override { return m_client; }
    Desktop& desktop() const { return m_desktop; }
    TopLevel& topLevel() { return m_window; }

    /// Opens the window centred on `owner` or on the screen; an open one only comes forward.
    void show(Form* owner = nullptr);

    /// Brings the window forward and gives it the keyboard.
    void activate();

    /// Closes the window for good. Safe inside its own handlers: the object is destroyed later.
    void unload();

    bool isLoaded() const { return m_loaded; }
    bool isVisible() const { return m_window.isVisible(); }

    /// A disabled window keeps its look and its timers, and takes no input.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// The window that this dialog or message box stays above.
    const Form* owner() const { return m_owner; }

    void setCaption(const QString& caption);

protected:
    Form(Desktop& desktop, const Design& design);

    /// The player closed the window, by its close box or by the system's command.
    virtual void closeRequested() { unload(); }

    /// Its `onMouseMove` sees the pointer over the bare window, shapes and lines included.
    Panel& background() { return m_client; }
    const Panel& background() const { return m_client; }

    void setIcon(const QString& name);

    /// Sets the tab order, and focuses the first of the controls that is shown and enabled.
    static void setFocusOrder(std::initializer_list<QWidget*> controls);

    void restoreSize() { m_window.fitAround(m_client, m_clientSize); }

private:
    Desktop& m_desktop;
    QSize m_clientSize;
    TopLevel m_window;
    Panel m_client;
    const Form* m_owner = nullptr;
    bool m_loaded = true;
    bool m_enabled = true;
};

} // namespace forms
