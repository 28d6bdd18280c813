#pragma once

#include <QByteArray>

namespace forms {

class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays a WAV image and returns when it has ended. A clip that cannot be played is skipped.
    virtual void play(const QByteArray& wav) = 0;
};

} // namespace forms
