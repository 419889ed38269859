#include "platform/system.hpp"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace latchwick {
namespace {

/// The working directory when SDL has no answer.
std::filesystem::path takePath(char* fromSdl) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(fromSdl, SDL_free);
    return owned ? std::filesystem::path(owned.get()) : std::filesystem::current_path();
}

std::optional<std::filesystem::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return value;
}

}  // namespace

std::filesystem::path executableFolder() {
    return takePath(SDL_GetBasePath());
}

std::filesystem::path dataFolder() {
    // SDL names no folder that it cannot make, and the player should hear which one that is.
    if (const auto data = folderIn("XDG_DATA_HOME")) return *data / "latchwick";
    if (const auto home = folderIn("HOME")) return *home / ".local/share/latchwick";
    return takePath(SDL_GetPrefPath("", "latchwick"));
}

std::string operatingSystem() {
    return SDL_GetPlatform();
}

int dayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

std::optional<std::string> launchBrowser(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) == 0) return std::nullopt;
    return SDL_GetError();
}

void allowScreenSaver() {
    SDL_EnableScreenSaver();
}

}  // namespace latchwick
