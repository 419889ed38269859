/*
 * Checks the finished sound files themselves: the effects must be audible, end quietly and fit
 * over the music, and the music must be long, never silent and loop without a seam. Files are
 * decoded to samples for measuring, and the same sounds are also played through the mixer for
 * comparison. Left and right samples alternate throughout, so distances and lengths count both.
 */
#include <cmath>
#include <string>

#include "tests/sound/listening.hpp"

namespace latchwick {
namespace {

using Sounds = Listening;

constexpr int fullScale = 32767;

Samples decode(const std::string& file) {
    // SDL_mixer converts the file to the format of the open device, so the audio must be open
    // first. The samples are copied out before the chunk is freed.
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV((soundsFolder / file).c_str()),
                                                                 Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(Mix_GetError());
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(std::int16_t)};
}

double loudness(std::span<const std::int16_t> samples) {
    // Root mean square as a share of full scale: a steady 16384 gives about 0.5. The span must not
    // be empty, or the division gives NaN.
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size())) / fullScale;
}

/// The sharpest corner in either channel's waveform. A click is a corner far sharper than those around it.
int sharpestCorner(std::span<const std::int16_t> samples) {
    int sharpest = 0;
    for (std::size_t i = 4; i < samples.size(); ++i) {
        // Two places back is the previous sample of the same channel. An even climb of 0, 10, 20
        // gives 20 - 20 + 0 = 0, while a jump of 0, 0, 1000 gives 1000.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
    }
    return sharpest;
}

TEST_F(Sounds, EveryEffectIsAudibleAndFitsOverTheMusicAtDoubledVolume) {
    // What the loudest moment of the music leaves free for an effect on top of it.
    const int headroom = fullScale - peak(decode("bgSound.ogg"));
    int effects = 0;
    for (const auto& score : std::filesystem::directory_iterator(SOURCE_DIR "/assets/sound/effects")) {
        const std::string name = score.path().stem();
        SCOPED_TRACE(name);
        const Samples effect = decode(name + ".wav");
        EXPECT_GT(loudness(effect), 0.01);
        EXPECT_LT(peak(std::span(effect).last(100)), 10) << "it is cut off";

        const int doubled = peak(hear(3, [&] { audio->play(name, 2); }));
        // Clipping would make this less than double.
        EXPECT_EQ(doubled, 2 * peak(effect));
        EXPECT_LT(doubled, headroom);
        ++effects;
    }
    EXPECT_GT(effects, 0);
}

TEST_F(Sounds, TheMusicLastsAMinuteAndNeverFallsSilent) {
    const Samples music = decode("bgSound.ogg");
    EXPECT_GE(music.size(), 60 * samplesASecond);
    for (std::size_t second = 0; second < music.size() / samplesASecond; ++second) {
        EXPECT_GT(loudness(std::span(music).subspan(second * samplesASecond, samplesASecond)), 0.003) << second;
    }
}

TEST_F(Sounds, TheMusicComesRoundWithNoGapAndNoClick) {
    const Samples music = decode("bgSound.ogg");
    // The division drops a part of a second, and the two added seconds cover that and the half
    // second compared after the loop. Music of 60.5 seconds is heard for 62.
    const Samples heard = hear(music.size() / samplesASecond + 2, [&] { audio->loop("bgSound"); });

    const auto opening = std::span(music).first(samplesASecond / 2);
    // The mixer may give silence first, so the opening is searched for.
    const auto start = std::ranges::search(heard, opening).begin();
    ASSERT_NE(start, heard.end());
    const auto seam = start + std::ssize(music);
    ASSERT_TRUE(std::equal(opening.begin(), opening.end(), seam));

    constexpr std::ptrdiff_t tenthOfASecond = samplesASecond / 10;
    const int usual = sharpestCorner({seam - tenthOfASecond, seam});
    // Takes in two samples of each channel on either side of the seam. The limit is twice the
    // usual corner just before it, but at least 32, so that quiet music does not make the test too
    // strict.
    EXPECT_LE(sharpestCorner({seam - 4, seam + 4}), std::max(2 * usual, fullScale / 1000));
}

}  // namespace
}  // namespace latchwick
