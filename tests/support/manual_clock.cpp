/*
 * Simulates time for timers: advance jumps from one due tick to the next, so they fire in order
 * without real waiting.
 */
#include "support/manual_clock.h"

#include "support/input.h"

#include <algorithm>

namespace support {

int ManualClock::start(std::chrono::milliseconds interval, forms::Handler tick) {
    m_timers[++m_lastId] = {interval, m_now + interval, std::move(tick)};
    return m_lastId;
}

void ManualClock::advance(std::chrono::milliseconds time) {
    const auto end = m_now + time;
    while (true) {
        const auto next =
            std::ranges::min_element(m_timers, {}, [](const auto& timer) { return timer.second.due; });
        if (next == m_timers.end() || next->second.due > end) {
            break;
        }
        // The next due time is set before the tick runs: a 100 ms timer due at 100 moves to 200,
        // and its tick may then erase it.
        m_now = std::exchange(next->second.due, next->second.due + next->second.interval);
        const forms::Handler tick = next->second.tick; // A copy, as it may stop itself.
        tick();
    }
    m_now = end;
    settle();
}

} // namespace support
