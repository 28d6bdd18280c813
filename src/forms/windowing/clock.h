#pragma once

#include "forms/handler.h"

#include <QObject>

#include <chrono>
#include <map>

namespace forms {

/// The time behind every timer. Tests bring a clock that they advance themselves.
class Clock {
public:
    virtual ~Clock() = default;

    /// Calls `tick` after every `interval`, between handlers, until the returned id is stopped.
    virtual int start(std::chrono::milliseconds interval, Handler tick) = 0;
    virtual void stop(int id) = 0;
};

class SystemClock final : public Clock, private QObject {
public:
    int start(std::chrono::milliseconds interval, Handler tick) override;
    void stop(int id) override;

private:
    void timerEvent(QTimerEvent* event) override;

    std::map<int, Handler> m_ticks;
};

} // namespace forms
