#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sdl_audio.hpp"

namespace latchwick {

/// Left and right by turns.
using Samples = std::vector<std::int16_t>;
constexpr std::size_t samplesASecond = 2 * std::size_t{44100};

inline const std::filesystem::path soundsFolder = std::filesystem::path(GAME_DIR) / "sounds";

inline int peak(std::span<const std::int16_t> samples) {
    int highest = 0;
    for (const int sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

/// Opens the game's audio on a device that needs no sound card and runs far faster than the clock, and listens to it.
class Listening : public testing::Test {
protected:
    void SetUp() override { open(soundsFolder); }
    void TearDown() override { audio.reset(); }

    void open(const std::filesystem::path& folder) {
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
        audio.reset();
        audio = openAudio(folder);
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    }

    /// What comes out of the mixer during `act` and for `seconds` of sound after it.
    template <typename Act>
    Samples hear(std::size_t seconds, Act act) {
        heard_.clear();
        Mix_SetPostMix(&Listening::record, this);
        act();
        std::unique_lock lock(mutex_);
        const std::size_t enough = heard_.size() + seconds * samplesASecond;
        EXPECT_TRUE(grown_.wait_for(lock, std::chrono::minutes(2), [&] { return heard_.size() >= enough; }));
        lock.unlock();
        Mix_SetPostMix(nullptr, nullptr);
        return heard_;
    }

    int peakOfNextSecond() {
        return peak(hear(1, [] {}));
    }

    std::unique_ptr<Audio> audio;

private:
    static void record(void* listener, Uint8* stream, int bytes) {
        auto& self = *static_cast<Listening*>(listener);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        const std::scoped_lock lock(self.mutex_);
        self.heard_.insert(self.heard_.end(), samples, samples + bytes / sizeof(std::int16_t));
        self.grown_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable grown_;
    Samples heard_;
};

}  // namespace latchwick
