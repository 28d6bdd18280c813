#pragma once

#include "forms/input/composed_text.h"
#include "forms/input/input_gate.h"
#include "forms/input/key_repeat.h"
#include "forms/sound/speaker.h"
#include "forms/windowing/clock.h"
#include "forms/windowing/form.h"

#include <QGuiApplication>

#include <memory>
#include <vector>

namespace forms {

/// Owns the program's windows, one of each class at most, and knows which of them take input.
class Desktop {
public:
    /// `title` is the caption of message boxes. `onEnd` runs once, when the program is over.
    Desktop(QString title, Clock& clock, Speaker& speaker, Handler onEnd);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    const QString& title() const { return m_title; }
    Clock& clock() const { return m_clock; }

    /// The loaded window of that class, if there is one.
    template <class Window>
    Window* find() const {
        for (const auto& form : m_loaded) {
            if (auto* window = dynamic_cast<Window*>(form.get())) {
                return window;
            }
        }
        return nullptr;
    }

    /// The loaded window of that class, created from `arguments` if there is none. It is not shown.
    template <class Window, class... Arguments>
    Window& load(Arguments&&... arguments) {
        if (find<Window>() == nullptr) {
            m_loaded.push_back(std::make_unique<Window>(*this, std::forward<Arguments>(arguments)...));
        }
        return *find<Window>();
    }

    /// Plays a WAV image to its end. Meanwhile no handler runs, and input waits.
    void play(const QByteArray& wav);

    /// Closes every window and ends the program, as the closing of the last visible one does.
    void end();

    Form* messageBox() const;
    bool takesInput(const Form& form) const;

    /// Who gets the keys sent to `form`: itself, or else the window that the player is meant to use.
    Form* keyboardOwner(Form& form) const;

    /// The form, loaded or just unloaded, that `window` belongs to.
    Form* formOf(const QWindow& window) const;

private:
    friend class Form;
    using Forms = std::vector<std::unique_ptr<Form>>;

    void bringToFront(const Form& form);
    void retire(const Form& form);
    void stopSweep();

    QString m_title;
    Clock& m_clock;
    Speaker& m_speaker;
    Handler m_onEnd;
    Forms m_loaded; ///< The one activated last stands last.
    Forms m_retired;
    std::optional<int> m_sweep;

    // Qt asks the newest filter first, so a key passes these from the bottom up.
    InputGate m_inputGate{*this};
    KeyRepeat m_keyRepeat{QGuiApplication::platformName()};
    ComposedText m_composedText;
};

} // namespace forms
