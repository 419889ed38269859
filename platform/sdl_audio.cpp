#include "platform/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <utility>

namespace latchwick {
namespace {

/// The rate at which the sounds are rendered, so the mixer never resamples across the music's seam.
constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// 46 ms: soon enough after a tap, and few enough wake-ups for an idle game.
constexpr int bufferFrames = 2048;
constexpr int effectVoices = 16;
constexpr int anyVoice = -1;
constexpr int forever = -1;

/// The mixer can only turn a sound down, so effects are kept in memory at this volume.
constexpr int loudest = 2;

struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Effect = std::unique_ptr<Mix_Chunk, Free>;
using Music = std::unique_ptr<Mix_Music, Free>;

/// Discards standard error for as long as it lives.
class Hush {
public:
    Hush() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = saved_ < 0 ? -1 : open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

/// SDL's sound system and the mixer on it, open for as long as this lives.
class Device {
public:
    Device() {
        const Hush hush;  // ALSA prints eight lines of its own about a missing card.
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // After a failure the sound system is left to SDL_Quit: closing it takes 100 ms, ahead of the first frame.
        if (!open_) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    [[nodiscard]] bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

/// Names come from packages. Without dots and separators they cannot lead out of the folder.
bool isPlainName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return SDL_isalnum(c) != 0 || c == '_' || c == '-'; });
}

Effect loadEffect(const std::filesystem::path& file) {
    Effect effect(Mix_LoadWAV(file.string().c_str()));
    if (!effect) return nullptr;
    using Limits = std::numeric_limits<std::int16_t>;
    for (auto& sample : std::span(reinterpret_cast<std::int16_t*>(effect->abuf), effect->alen / sizeof(std::int16_t))) {
        sample = static_cast<std::int16_t>(std::clamp<int>(sample * loudest, Limits::min(), Limits::max()));
    }
    return effect;
}

Music loadMusic(const std::filesystem::path& file) {
    return Music(Mix_LoadMUS(file.string().c_str()));
}

/// The sounds of one kind, each loaded on first use. A failure is remembered too, so that it is reported once.
template <typename Sound>
class Library {
public:
    using Loader = Sound (*)(const std::filesystem::path&);

    Library(std::filesystem::path folder, std::string extension, Loader loader)
        : folder_(std::move(folder)), extension_(std::move(extension)), loader_(loader) {}

    /// Null for a sound that cannot be played.
    typename Sound::pointer find(std::string_view name) {
        const auto [entry, isNew] = sounds_.try_emplace(std::string(name));
        if (isNew) entry->second = load(entry->first);
        return entry->second.get();
    }

private:
    [[nodiscard]] Sound load(const std::string& name) const {
        if (!isPlainName(name)) {
            std::cerr << "latchwick: \"" << name << "\" is not the name of a sound\n";
            return nullptr;
        }
        const auto file = folder_ / (name + extension_);
        Sound sound = loader_(file);
        if (!sound) std::cerr << "latchwick: cannot play " << file.string() << ": " << Mix_GetError() << '\n';
        return sound;
    }

    std::filesystem::path folder_;
    std::string extension_;
    Loader loader_;
    std::map<std::string, Sound> sounds_;
};

/// Every playing gets a new channel number, which tags the mixer's voice: an old channel cannot stop a newer sound.
class SdlAudio final : public Audio {
public:
    SdlAudio(std::unique_ptr<Device> device, const std::filesystem::path& folder)
        : device_(std::move(device)), effects_(folder, ".wav", loadEffect), loops_(folder, ".ogg", loadMusic) {
        Mix_AllocateChannels(effectVoices);
    }

    Channel play(std::string_view sound, float volume) override {
        Mix_Chunk* effect = effects_.find(sound);
        if (effect == nullptr) return Channel::none;
        int voice = Mix_GroupAvailable(anyVoice);
        if (voice < 0) voice = std::max(0, Mix_GroupOldest(anyVoice));
        Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume / loudest, 0.0F, 1.0F) * MIX_MAX_VOLUME)));
        if (Mix_PlayChannel(voice, effect, 0) < 0) return Channel::none;
        Mix_GroupChannel(voice, ++playings_);
        return Channel{playings_};
    }

    Channel loop(std::string_view sound) override {
        Mix_Music* music = loops_.find(sound);
        if (music == nullptr || Mix_PlayMusic(music, forever) < 0) return Channel::none;
        looping_ = Channel{++playings_};
        return looping_;
    }

    void stop(Channel channel) override {
        if (channel == Channel::none) return;
        if (channel == looping_) {
            Mix_HaltMusic();
        } else {
            Mix_HaltGroup(static_cast<int>(channel));
        }
    }

    void stopAll() override {
        Mix_HaltMusic();
        Mix_HaltChannel(anyVoice);
    }

private:
    std::unique_ptr<Device> device_;  // First, so that it closes after the sounds are freed.
    Library<Effect> effects_;
    Library<Music> loops_;
    int playings_ = 0;
    Channel looping_ = Channel::none;
};

}  // namespace

std::unique_ptr<Audio> openAudio(const std::filesystem::path& soundsFolder) {
    auto device = std::make_unique<Device>();
    if (!device->isOpen()) {
        std::cerr << "latchwick: no sound device, so the game runs silent (" << SDL_GetError() << ")\n";
        return std::make_unique<Silence>();
    }
    return std::make_unique<SdlAudio>(std::move(device), soundsFolder);
}

}  // namespace latchwick
