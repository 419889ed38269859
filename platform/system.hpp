#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace latchwick {

/// Where the game's own files lie.
std::filesystem::path executableFolder();
/// Where this user's saved game and settings lie. It may not exist yet.
std::filesystem::path dataFolder();
/// "Linux", "Android" and so on.
std::string operatingSystem();
int dayOfMonth();
/// Hands a link to the system's browser, and gives the reason if that fails.
std::optional<std::string> launchBrowser(const std::string& link);
void allowScreenSaver();

}  // namespace latchwick
