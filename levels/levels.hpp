#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/room.hpp"

namespace latchwick {

/// The rules of every room that is built, by the number of its level.
using Catalogue = std::map<int, void (*)(Room&)>;
const Catalogue& catalogue();

std::vector<int> levelNumbers();

/// Loads the level's package from the game's folder and starts its room, as a child of `container`. Throws
/// PackageError with the path and the reason.
Room& loadLevel(Clip& container, const std::filesystem::path& gameDir, int number, Outside outside = {});

}  // namespace latchwick
