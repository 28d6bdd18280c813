#pragma once

#include "forms/sound/speaker.h"

#include <future>

namespace forms {

/// Opens the audio device for each clip and closes it after: a silent game costs nothing, and
/// headphones plugged in meanwhile are found.
class SdlSpeaker final : public Speaker {
public:
    /// Returns within the clip's length plus a second, even if the sound server is frozen.
    void play(const QByteArray& wav) override;

private:
    std::future<void> m_playing;
};

} // namespace forms
