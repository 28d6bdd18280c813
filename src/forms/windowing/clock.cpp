/*
 * Runs the timers on Qt's own, whose id serves both as the caller's handle and as the key to the
 * handler.
 */
#include "forms/windowing/clock.h"

#include <QTimerEvent>

namespace forms {

int SystemClock::start(std::chrono::milliseconds interval, Handler tick) {
    const int id = startTimer(interval, Qt::PreciseTimer);
    m_ticks[id] = std::move(tick);
    return id;
}

void SystemClock::stop(int id) {
    killTimer(id);
    m_ticks.erase(id);
}

void SystemClock::timerEvent(QTimerEvent* event) {
    const Handler tick = m_ticks.at(event->timerId()); // A copy, as it may stop itself.
    tick();
}

} // namespace forms
