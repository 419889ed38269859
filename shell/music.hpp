#pragma once

#include "stage/audio.hpp"

namespace latchwick {

/// The background music and its mute switch, which lasts for the run and leaves sound effects alone.
class Music {
public:
    explicit Music(Audio& audio) : audio_(audio) {}

    /// From the beginning, unless it is muted.
    void start();
    /// Stops the music and every other sound now playing.
    void stopAllSounds();
    void toggleMute();
    bool muted() const { return muteVar_; }

private:
    void stop();

    Audio& audio_;
    Audio::Channel channel_ = Audio::Channel::none;
    bool muteVar_ = false;
};

}  // namespace latchwick
