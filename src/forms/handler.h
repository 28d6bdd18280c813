#pragma once

#include <functional>

namespace forms {

using Handler = std::function<void()>;

/// Runs a handler that may have been left unset.
inline void fire(const Handler& handler) {
    if (handler) {
        handler();
    }
}

} // namespace forms
