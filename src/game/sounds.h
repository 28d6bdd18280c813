#pragma once

#include "forms/windowing/form.h"
#include "forms/windowing/timer.h"

#include <array>

namespace quillow {

enum SoundClip { clipSeventhMiss, clipPhraseAccepted, clipEighthMiss, clipMiss, clipWin, clipHit };

/// The WAV image of a clip, from inside the program.
QByteArray loadClip(SoundClip clip);

/// The table's clips. One holds the game while it plays, so each waits for a short timer: by then
/// the move that asked for it is on the screen.
class Sounds {
public:
    static constexpr int clipCount = clipHit + 1;

    /// `phraseComplete` silences the hit that wins, which leaves the moment to the fanfare.
    Sounds(forms::Form& table, std::function<bool()> phraseComplete);

    void start(SoundClip clip) { tmrSound.at(clip).start(); }

private:
    forms::Timer timerOf(SoundClip clip);
    void tick(SoundClip clip);
    void Reproducir_Sonido(const QByteArray& Sonido);

    forms::Form& table;
    std::function<bool()> phraseComplete;
    std::array<QByteArray, clipCount> soundClip;
    std::array<forms::Timer, clipCount> tmrSound{timerOf(clipSeventhMiss), timerOf(clipPhraseAccepted),
                                                 timerOf(clipEighthMiss),  timerOf(clipMiss),
                                                 timerOf(clipWin),         timerOf(clipHit)};
};

} // namespace quillow
