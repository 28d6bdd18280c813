/*
 * Runs a handler at a fixed interval on the desktop's clock. The id in m_id also marks the timer
 * as running, so start and stop can both be called again.
 */
#include "forms/windowing/timer.h"

#include "forms/windowing/desktop.h"

namespace forms {

Timer::Timer(Form& form, std::chrono::milliseconds interval, Handler onTick, Starts starts)
    : m_form(form), m_interval(interval), m_onTick(std::move(onTick)) {
    if (starts == Starts::Running) {
        start();
    }
}

// The clock's callback captures this, so it must not outlive the timer.
Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (m_id) {
        return;
    }
    m_id = m_form.desktop().clock().start(m_interval, [this] {
        if (m_form.isLoaded() && m_form.desktop().messageBox() == nullptr) {
            m_onTick();
        }
    });
}

void Timer::stop() {
    if (m_id) {
        m_form.desktop().clock().stop(*m_id);
        m_id.reset();
    }
}

} // namespace forms
