#pragma once

#include "forms/windowing/clock.h"

namespace support {

/// A clock that moves only when it is told to.
class ManualClock final : public forms::Clock {
public:
    int start(std::chrono::milliseconds interval, forms::Handler tick) override;
    void stop(int id) override { m_timers.erase(id); }

    /// Runs the ticks that fall due, in order, and then lets Qt catch up.
    void advance(std::chrono::milliseconds time);

private:
    struct Running {
        std::chrono::milliseconds interval;
        std::chrono::milliseconds due;
        forms::Handler tick;
    };

    std::chrono::milliseconds m_now{};
    std::map<int, Running> m_timers;
    int m_lastId = 0;
};

} // namespace support
