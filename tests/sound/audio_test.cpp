/*
 * Listens to the real mixer through a device that needs no sound card, and checks volume,
 * stopping, running out of voices and error reports. The tests start sounds by name, keep the
 * channel they get back, and judge by the highest sample heard afterwards. The last test opens the
 * audio by itself with a card that does not exist, and expects silence with a single message.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "tests/sound/listening.hpp"

namespace latchwick {
namespace {

using Mixer = Listening;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST_F(Mixer, VolumeTwoIsTwiceVolumeOne) {
    const int once = peak(hear(2, [&] { audio->play("snd2", 1); }));
    const int twice = peak(hear(2, [&] { audio->play("snd2", 2); }));
    EXPECT_GT(once, 0);
    // Exactly double, which also shows that the louder playing is not clipped.
    EXPECT_EQ(twice, 2 * once);
}

TEST_F(Mixer, AChannelStopsItsOwnPlayingAndNoLaterOne) {
    const auto earlier = audio->loop("bgSound");
    const auto music = audio->loop("bgSound");
    // Neither the older loop's channel, nor that of another sound, nor none may silence the second
    // loop.
    audio->stop(earlier);
    audio->stop(audio->play("ghost", 1));
    audio->stop(Audio::Channel::none);
    EXPECT_GT(peakOfNextSecond(), 0);
    audio->stop(music);
    EXPECT_EQ(peakOfNextSecond(), 0);

    const auto ended = audio->play("dial", 1);
    // Lets a second of sound pass so that dial ends and its voice can be used again.
    peakOfNextSecond();
    const auto inItsPlace = hear(1, [&] {
        audio->play("ghost", 1);
        // The channel is out of date by now. If it stood for the voice alone, this would cut off
        // ghost, which may have taken over that voice.
        audio->stop(ended);
    });
    EXPECT_GT(peak(inItsPlace), 3000);
}

TEST_F(Mixer, PlaysMoreEffectsThanItHasVoicesAndStopsThemAll) {
    audio->loop("bgSound");
    // Each of the forty must get a channel, even with the music running.
    for (int i = 0; i < 40; ++i) EXPECT_NE(audio->play("ghost", 1), Audio::Channel::none);
    audio->stopAll();
    EXPECT_EQ(peakOfNextSecond(), 0);
}

TEST_F(Mixer, ReportsOnceWhatIsMissingDamagedOrOutsideTheFolder) {
    // The process number keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("latchwick-sounds-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "inner");
    // The first bytes look right, so the files fail on their contents and not on their type.
    std::ofstream(folder / "inner/damaged.wav") << "RIFF and then nonsense";
    std::ofstream(folder / "inner/damaged.ogg") << "OggS and then nonsense";
    // These are good sounds, so only their place outside the folder can be the reason for refusing
    // them.
    std::filesystem::copy(soundsFolder / "snd1.wav", folder / "outside.wav");
    std::filesystem::copy(soundsFolder / "bgSound.ogg", folder / "outside.ogg");
    open(folder / "inner");

    const std::vector<std::string> names{"missing", "damaged", "../outside", folder / "outside"};
    for (const std::string& name : names) {
        for (const bool looped : {false, true}) {
            CaptureStderr();
            // The second attempt must fail without another line.
            for (int attempt = 0; attempt < 2; ++attempt) {
                EXPECT_EQ(looped ? audio->loop(name) : audio->play(name, 1), Audio::Channel::none) << name;
            }
            const std::string said = GetCapturedStderr();
            EXPECT_THAT(said, HasSubstr(name));
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(NoSoundDevice, IsSaidOnceAndTheGameRunsSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
    SDL_setenv("AUDIODEV", "no-such-card", 1);
    CaptureStderr();
    const auto audio = openAudio(soundsFolder);
    EXPECT_EQ(audio->play("snd1", 1), Audio::Channel::none);
    EXPECT_EQ(audio->loop("bgSound"), Audio::Channel::none);
    const std::string said = GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("no sound device"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    SDL_Quit();
}

}  // namespace
}  // namespace latchwick
