/*
 * Plays clips through SDL drivers chosen by environment variables, which have to be set before the
 * speaker starts SDL. One driver writes to a file, the other finds no device.
 */
#include "forms/sound/sdl_speaker.h"

#include "game/sounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace forms {
namespace {

constexpr int wavHeaderSize = 44;

TEST(SdlSpeaker, ReturnsWhenTheWholeClipHasReachedTheDevice) {
    const QTemporaryDir folder;
    QFile device(folder.filePath("device.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(device.fileName()));
    qputenv("SDL_DISKAUDIODELAY", "1");
    const QByteArray wav = quillow::loadClip(quillow::clipMiss);

    SdlSpeaker().play(wav);

    ASSERT_TRUE(device.open(QFile::ReadOnly));
    // Looks for the samples anywhere in the output, as the device may add silence around them.
    EXPECT_TRUE(device.readAll().contains(wav.sliced(wavHeaderSize)));
    // signal() returns the former handler, which shows that SDL put none of its own on SIGTERM.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

TEST(SdlSpeaker, SaysNothingOfABadClipOrAMissingDevice) {
    qputenv("SDL_AUDIODRIVER", "alsa");
    qputenv("AUDIODEV", "no-such-device");
    testing::internal::CaptureStderr();
    SdlSpeaker speaker;
    speaker.play({});
    speaker.play("RIFF, and then nonsense");
    speaker.play(quillow::loadClip(quillow::clipMiss));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace forms
