#include "shell/music.hpp"

#include <utility>

namespace latchwick {

void Music::start() {
    stop();  // coming back to the game is both an activation and the user's return
    if (!muteVar_) channel_ = audio_.loop("bgSound");
}

void Music::stopAllSounds() {
    stop();
    audio_.stopAll();
}

void Music::toggleMute() {
    muteVar_ = !muteVar_;
    if (muteVar_) {
        stopAllSounds();
    } else {
        start();
    }
}

void Music::stop() {
    audio_.stop(std::exchange(channel_, Audio::Channel::none));
}

}  // namespace latchwick
