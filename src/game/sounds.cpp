#include "game/sounds.h"

#include "forms/windowing/desktop.h"

#include <QResource>

namespace quillow {

using namespace std::chrono_literals;

QByteArray loadClip(SoundClip clip) {
    constexpr std::array names{"seventh_miss", "phrase_accepted", "eighth_miss", "miss", "win", "hit"};
    return QResource(QString(":/sounds/%1.wav").arg(names.at(clip))).uncompressedData();
}

Sounds::Sounds(forms::Form& table, std::function<bool()> phraseComplete)
    : table(table), phraseComplete(std::move(phraseComplete)) {
    for (int clip = 0; clip < clipCount; ++clip) {
        soundClip[clip] = loadClip(static_cast<SoundClip>(clip));
    }
}

forms::Timer Sounds::timerOf(SoundClip clip) {
    return {table, 50ms, [this, clip] { tick(clip); }, forms::Timer::Starts::Stopped};
}

void Sounds::tick(SoundClip clip) {
    if (clip != clipHit || !phraseComplete()) {
        Reproducir_Sonido(soundClip.at(clip));
    }
    tmrSound.at(clip).stop();
}

void Sounds::Reproducir_Sonido(const QByteArray& Sonido) {
    table.desktop().play(Sonido);
}

} // namespace quillow
