#pragma once

#include "forms/handler.h"

#include <chrono>
#include <optional>

namespace forms {

class Form;

/// Ticks while its window is loaded, disabled or not, but waits while a message box is open.
class Timer {
public:
    enum class Starts { Running, Stopped };

    Timer(Form& form, std::chrono::milliseconds interval, Handler onTick, Starts starts = Starts::Running);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// The first tick comes one interval later. A timer that already runs is left alone.
    void start();
    void stop();

private:
    Form& m_form;
    std::chrono::milliseconds m_interval;
    Handler m_onTick;
    std::optional<int> m_id;
};

} // namespace forms
