/*
 * Keeps the loaded forms in order of activation and works out from it who gets input and keys. An
 * unloaded form moves to a second list, where its window can still be found until a timer sweeps
 * it away. When no visible form is left, the rest are unloaded and the end handler runs.
 */
#include "forms/windowing/desktop.h"

#include <QCoreApplication>

#include <algorithm>

namespace forms {
namespace {

using namespace std::chrono_literals;

/// How long an unloaded window is kept: keys already on their way to it would be lost with it.
constexpr auto retirement = 250ms;

template <class Test>
Form* lastOf(const std::vector<std::unique_ptr<Form>>& forms, Test test) {
    const auto found =
        std::find_if(forms.rbegin(), forms.rend(), [&](const auto& form) { return test(*form); });
    return found != forms.rend() ? found->get() : nullptr;
}

} // namespace

Desktop::Desktop(QString title, Clock& clock, Speaker& speaker, Handler onEnd)
    : m_title(std::move(title)), m_clock(clock), m_speaker(speaker), m_onEnd(std::move(onEnd)) {}

Desktop::~Desktop() {
    // The sweep's handler holds a pointer to this object, so it must not outlive it.
    stopSweep();
}

void Desktop::play(const QByteArray& wav) {
    // What has changed on the screen must not wait for the end of the clip.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    m_speaker.play(wav);
}

void Desktop::end() {
    // Unloading the last visible form calls this method again through retire. That inner call
    // finds the handler already taken, so it runs once, after the last unload.
    const Handler onEnd = std::exchange(m_onEnd, {});
    while (!m_loaded.empty()) {
        m_loaded.back()->unload();
    }
    fire(onEnd);
}

Form* Desktop::messageBox() const {
    return lastOf(m_loaded, [](Form& form) { return form.topLevel().frame() == Frame::Message; });
}

bool Desktop::takesInput(const Form& form) const {
    const Form* box = messageBox();
    return form.isLoaded() && (box != nullptr ? box == &form : form.isEnabled());
}

Form* Desktop::keyboardOwner(Form& form) const {
    if (Form* box = messageBox()) {
        return box;
    }
    // An unloaded form has lost its claim, so the visible one activated last stands in for it.
    Form* front = form.isLoaded() ? &form : lastOf(m_loaded, [](Form& other) { return other.isVisible(); });
    if (front == nullptr || front->isEnabled()) {
        return front;
    }
    // A disabled form yields to the dialog it owns, or to nobody if it has none.
    return lastOf(m_loaded, [front](Form& dialog) { return dialog.owner() == front; });
}

Form* Desktop::formOf(const QWindow& window) const {
    const auto owns = [&](Form& form) { return form.topLevel().windowHandle() == &window; };
    Form* loaded = lastOf(m_loaded, owns);
    return loaded != nullptr ? loaded : lastOf(m_retired, owns);
}

void Desktop::bringToFront(const Form& form) {
    // The others keep their order: A, B, C with A brought forward becomes B, C, A.
    std::stable_partition(m_loaded.begin(), m_loaded.end(),
                          [&](const auto& other) { return other.get() != &form; });
}

void Desktop::retire(const Form& form) {
    const auto found = std::ranges::find(m_loaded, &form, &std::unique_ptr<Form>::get);
    Q_ASSERT(found != m_loaded.end());
    m_retired.push_back(std::move(*found));
    m_loaded.erase(found);

    // Each unload starts the wait anew: with forms unloaded at 0 and 200 ms, both are destroyed at
    // about 450 ms.
    stopSweep();
    m_sweep = m_clock.start(retirement, [this] {
        stopSweep();
        std::exchange(m_retired, {}); // Emptied first: a dying window sends events that search it.
    });

    if (std::ranges::none_of(m_loaded, &Form::isVisible)) {
        end();
    }
}

void Desktop::stopSweep() {
    if (m_sweep) {
        m_clock.stop(*m_sweep);
        m_sweep.reset();
    }
}

} // namespace forms
