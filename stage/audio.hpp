#pragma once

#include <string_view>

namespace latchwick {

/// The device's sound, as the game needs it. Sounds are named by their library class ("snd1", "bgSound").
class Audio {
public:
    /// One playing of a sound. Stopping a channel that has ended, or `none`, does nothing.
    enum class Channel { none = 0 };

    virtual ~Audio() = default;

    /// Plays once; a volume of 1 is full volume and 2 twice that.
    virtual Channel play(std::string_view sound, float volume) = 0;
    /// Plays from the beginning, again and again, at full volume.
    virtual Channel loop(std::string_view sound) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

/// For tools, and for a device without sound.
class Silence final : public Audio {
public:
    Channel play(std::string_view /*sound*/, float /*volume*/) override { return Channel::none; }
    Channel loop(std::string_view /*sound*/) override { return Channel::none; }
    void stop(Channel /*channel*/) override {}
    void stopAll() override {}
};

}  // namespace latchwick
