// Synthesises the game's sound clips. Usage: make_sounds OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
constexpr double pi = std::numbers::pi;
constexpr double targetRms = 0.1; // -20 dBFS, so that no clip jumps out from the others
constexpr double releaseSeconds = 0.06;
constexpr double fadeSeconds = 0.045;

// Rises smoothly from 0 to 1; a sharp corner in an envelope would be heard as a click.
double ramp(double x) {
    return 0.5 - 0.5 * std::cos(pi * std::clamp(x, 0.0, 1.0));
}

// An instrument gives the sample at a phase of the fundamental, t seconds into the note.
// All are sums of a few sines, which keeps them far below the pitch where aliasing starts.
using Instrument = double (*)(double phase, double t);

double musicBox(double phase, double t) {
    const double sparkle = 0.4 * std::sin(2 * phase) + 0.3 * std::exp(-t * 9) * std::sin(4 * phase);
    return ramp(t / 0.004) * std::exp(-t * 2.8) * (std::sin(phase) + sparkle);
}

double mallet(double phase, double t) {
    const double knock = 0.2 * std::sin(2 * phase) + 0.2 * std::exp(-t * 25) * std::sin(4 * phase);
    return ramp(t / 0.012) * std::exp(-t * 4) * (std::sin(phase) + knock);
}

double bell(double phase, double t) {
    const double body = std::sin(phase) + 0.2 * std::sin(1.004 * phase); // detuned, to shimmer
    const double strike = 0.35 * std::sin(2.76 * phase) + 0.1 * std::sin(5.4 * phase);
    return ramp(t / 0.005) * std::exp(-t * 1.8) * (body + std::exp(-t * 6) * strike);
}

double whistle(double phase, double t) {
    const double wobbling = phase + 2 * std::sin(2 * pi * 11 * t);
    return ramp(t / 0.012) * (std::sin(wobbling) + 0.15 * std::sin(2 * wobbling));
}

double harmonics(double phase, double brightness) {
    double sum = 0;
    for (int n = 1; n <= 10; ++n) {
        sum += std::pow(brightness, n - 1) * std::sin(n * phase);
    }
    return sum;
}

double strings(double phase, double t) {
    const double tremolo = 0.75 + 0.25 * std::cos(2 * pi * (7 + 2 * t) * t); // quickens, like a pulse
    return ramp(t / 0.015) * tremolo * harmonics(phase, 0.55);
}

double brass(double phase, double t) {
    const double vibrato = 0.5 * ramp(t / 0.5) * std::sin(2 * pi * 5.5 * t);
    const double brightness = 0.35 + 0.3 * ramp(t / 0.05); // a horn opens up just after the attack
    return ramp(t / 0.012) * std::exp(-t * 0.9) * harmonics(phase + vibrato, brightness);
}

struct Note {
    Instrument instrument;
    double start; // seconds
    double held;  // seconds until the release begins
    double pitch; // MIDI number: 60 is middle C
    double gain;
    double pan = 0;   // -1 left to 1 right
    double slide = 0; // semitones travelled while held
};

struct Clip {
    const char* fileName;
    double seconds;
    std::vector<Note> notes;
};

const std::vector<Clip> clips = {
    {"hit.wav",
     0.78,
     {{musicBox, 0.00, 0.30, 86, 0.8, -0.2},
      {musicBox, 0.07, 0.71, 81, 0.6},
      {musicBox, 0.14, 0.64, 90, 1.0, 0.2}}},
    {"miss.wav", 0.53, {{mallet, 0.00, 0.17, 67, 0.9}, {mallet, 0.17, 0.36, 64, 1.0}}},
    // The upper voice creeps to a tritone above the drone and is left unresolved.
    {"seventh_miss.wav",
     1.33,
     {{strings, 0.00, 1.33, 62, 0.8, -0.2},
      {strings, 0.00, 0.30, 65, 0.6, 0.2},
      {strings, 0.32, 0.30, 67, 0.8, 0.2},
      {strings, 0.64, 0.69, 68, 0.9, 0.2},
      {strings, 0.64, 0.69, 73, 0.5}}},
    // A slide whistle and a padded landing keep the drop comic rather than grim.
    {"eighth_miss.wav",
     0.90,
     {{whistle, 0.00, 0.56, 88, 0.6, 0, -24},
      {mallet, 0.58, 0.32, 59, 1.0, 0, -1},
      {mallet, 0.58, 0.32, 66, 0.5, 0, -1}}},
    {"phrase_accepted.wav",
     1.15,
     {{bell, 0.00, 0.60, 75, 0.9, -0.3},
      {bell, 0.20, 0.95, 70, 0.7, 0.3},
      {bell, 0.40, 0.75, 77, 0.8, -0.2},
      {bell, 0.52, 0.63, 82, 0.8, 0.2}}},
    {"win.wav",
     1.62,
     {// Tune
      {brass, 0.00, 0.15, 67, 1.0},
      {brass, 0.20, 0.06, 72, 0.9},
      {brass, 0.30, 0.15, 69, 1.0},
      {brass, 0.50, 0.06, 74, 0.9},
      {brass, 0.60, 0.10, 77, 1.0},
      {brass, 0.74, 0.10, 74, 1.0},
      {brass, 0.88, 0.74, 79, 1.1},
      // Harmony
      {brass, 0.00, 0.26, 64, 0.5, -0.4},
      {brass, 0.30, 0.26, 65, 0.5, -0.4},
      {brass, 0.60, 0.24, 70, 0.5, 0.4},
      {brass, 0.88, 0.74, 60, 0.5},
      {brass, 0.88, 0.74, 72, 0.5, -0.4},
      {brass, 0.88, 0.74, 76, 0.6, 0.4}}},
};

// Returns interleaved stereo samples.
std::vector<double> render(const Clip& clip) {
    const long frames = std::lround(clip.seconds * sampleRate);
    std::vector<double> samples(frames * channels);
    for (const Note& note : clip.notes) {
        const long first = std::lround(note.start * sampleRate);
        const double angle = (note.pan + 1) * pi / 4; // equal power wherever the note sits
        double phase = 0;
        for (long frame = first; frame < frames; ++frame) {
            const double t = static_cast<double>(frame - first) / sampleRate;
            const double release = 1 - ramp((t - note.held) / releaseSeconds);
            const double fade = ramp((frames - 1 - frame) / (fadeSeconds * sampleRate));
            const double value = note.gain * release * fade * note.instrument(phase, t);
            samples[frame * channels] += value * std::cos(angle);
            samples[frame * channels + 1] += value * std::sin(angle);
            const double pitch = note.pitch + note.slide * t / note.held;
            phase += 2 * pi * 440 * std::exp2((pitch - 69) / 12) / sampleRate;
        }
    }
    return samples;
}

void normalise(std::vector<double>& samples) {
    double energy = 0;
    for (const double sample : samples) {
        energy += sample * sample;
    }
    const double scale = targetRms / std::sqrt(energy / samples.size());
    for (double& sample : samples) {
        sample *= scale;
    }
}

std::string littleEndian(std::uint32_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return bytes;
}

bool writeWav(const std::filesystem::path& path, const std::vector<double>& samples) {
    constexpr int sampleBytes = 2;
    constexpr int frameBytes = channels * sampleBytes;
    constexpr int pcmFormat = 1;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sampleBytes);

    std::ofstream out(path, std::ios::binary);
    out << "RIFF" << littleEndian(36 + dataBytes, 4) << "WAVE";
    out << "fmt " << littleEndian(16, 4) << littleEndian(pcmFormat, 2) << littleEndian(channels, 2);
    out << littleEndian(sampleRate, 4) << littleEndian(sampleRate * frameBytes, 4);
    out << littleEndian(frameBytes, 2) << littleEndian(8 * sampleBytes, 2);
    out << "data" << littleEndian(dataBytes, 4);
    for (const double sample : samples) {
        const long level = std::lround(std::clamp(sample, -1.0, 1.0) * 32767);
        out << littleEndian(static_cast<std::uint32_t>(level), sampleBytes);
    }
    out.close(); // a full disk may only show when the buffer is flushed
    return !out.fail();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "Usage: make_sounds OUTPUT_FOLDER\n";
        return 2;
    }
    for (const Clip& clip : clips) {
        std::vector<double> samples = render(clip);
        normalise(samples);
        const auto path = std::filesystem::path(argv[1]) / clip.fileName;
        if (!writeWav(path, samples)) {
            std::cerr << "make_sounds: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
