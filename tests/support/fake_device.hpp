#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/links.hpp"
#include "shell/services.hpp"
#include "shell/settings.hpp"

namespace latchwick {

/// Remembers what each write put into storage.
struct MemoryStore final : Store {
    using Contents = std::map<std::string, Value>;

    std::optional<Value> get(const std::string& key) const override {
        return working.contains(key) ? std::optional(working.at(key)) : std::nullopt;
    }
    void setNumber(const std::string& key, double value) override { working[key] = value; }
    void setFlag(const std::string& key, bool value) override { working[key] = value; }
    void flush() override {
        written = working;
        if (onWrite) onWrite();
    }

    double number(const std::string& key) const { return std::get<double>(written.at(key)); }
    bool flag(const std::string& key) const { return std::get<bool>(written.at(key)); }

    Contents working;
    Contents written;
    Action onWrite;
};

/// Plays any number of loops at once, as a careless caller would find a real device to do.
struct FakeAudio final : Audio {
    Channel play(std::string_view sound, float volume) override {
        effects.emplace_back(sound, volume);
        return Channel::none;
    }
    Channel loop(std::string_view sound) override {
        const auto channel = static_cast<Channel>(++loopsStarted);
        loops[channel] = sound;
        return channel;
    }
    void stop(Channel channel) override { loops.erase(channel); }
    void stopAll() override { loops.clear(); }

    std::vector<std::pair<std::string, float>> effects;
    std::map<Channel, std::string> loops;  ///< those now playing
    int loopsStarted = 0;
};

struct FakeApplication final : Application {
    void exit() override { exited = true; }
    void allowSleep() override { maySleep = true; }

    bool exited = false;
    bool maySleep = false;
};

/// All that a game needs of a device. It outlasts a restart of the game.
struct FakeDevice {
    Services services(Store& storage, AdService& ads) {
        return {storage, browser, ads, application, today, [this] { return chance; }, trace, log};
    }

    int today = 12;
    double chance = 0.5;  ///< what the random source gives
    Settings settings{.operatingSystem = "Linux"};

    MemoryStore store;
    FakeAudio audio;
    FakeApplication application;
    std::ostringstream trace;
    std::ostringstream log;
    std::vector<std::string> openedLinks;
    CheckedBrowser browser{[this](const std::string& link) {
                               openedLinks.push_back(link);
                               return std::nullopt;
                           },
                           log};
};

}  // namespace latchwick
