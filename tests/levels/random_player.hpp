#pragma once

#include <optional>
#include <string>

namespace latchwick {

/// Plays part of the room's solution, meddles at any moment, and then tries to finish. Gives nothing if the room came
/// to rest unlocked, with every slot at home, and could be finished; otherwise what went wrong, followed by a play
/// script that does it again.
std::optional<std::string> playAtRandom(int level, unsigned seed);

}  // namespace latchwick
