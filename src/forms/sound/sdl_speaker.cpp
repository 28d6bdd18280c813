#include "forms/sound/sdl_speaker.h"

#include <SDL.h>

#include <memory>
#include <thread>
#include <vector>

namespace forms {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr auto patience = 850ms;

struct Clip {
    SDL_AudioSpec format{};
    std::shared_ptr<Uint8> samples;
    Uint32 byteCount = 0;

    std::chrono::milliseconds length() const {
        const int frameSize = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
        return 1000ms * (byteCount / frameSize) / format.freq;
    }
};

Clip decode(const QByteArray& wav) {
    Clip clip;
    Uint8* samples = nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size()));
    if (SDL_LoadWAV_RW(source, SDL_TRUE, &clip.format, &samples, &clip.byteCount) != nullptr) {
        clip.samples.reset(samples, SDL_FreeWAV);
    }
    return clip;
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card ALSA complains on the terminal, and SDL has no switch for that.
void silenceAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setReporter = alsa != nullptr ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setReporter)(ignoreAlsaError);
    }
}

void playUntil(Clip clip, Time::time_point deadline) {
    silenceAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Or Ctrl+C would no longer end the program.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    clip.format.samples = 1024;
    if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &clip.format, nullptr, 0)) {
        // A sound server may drop the first moment of a new stream, which would be heard as a click.
        const std::vector<Uint8> leadIn(8192, clip.format.silence);
        SDL_QueueAudio(device, leadIn.data(), leadIn.size());
        SDL_QueueAudio(device, clip.samples.get(), clip.byteCount);
        SDL_PauseAudioDevice(device, 0);
        while (SDL_GetQueuedAudioSize(device) > 0 && Time::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        SDL_CloseAudioDevice(device); // Lets the last buffers play out.
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

void SdlSpeaker::play(const QByteArray& wav) {
    const bool stillStuck = m_playing.valid() && m_playing.wait_for(0s) != std::future_status::ready;
    const Clip clip = decode(wav);
    if (stillStuck || !clip.samples) {
        return;
    }
    // Any SDL call can hang on a frozen server, so they run on a thread that can be left behind.
    const Time::time_point deadline = Time::now() + clip.length() + patience;
    std::packaged_task<void()> task([clip, deadline] {
        playUntil(clip, deadline);
        SDL_TLSCleanup();
    });
    m_playing = task.get_future();
    std::thread(std::move(task)).detach();
    m_playing.wait_until(deadline);
}

} // namespace forms
