#pragma once

// Drop rules. A slot counts when it is let go in the rule's view with its bounds over the target's, shown or not.

#include "engine/clips.hpp"

namespace latchwick {

/// Any of the slots runs the rule.
Rule& droprule(Room& room, View view, const Slots& slots, const std::string& target);

/// In place of a motion: the socket's clip is hidden until it is filled.
inline constexpr std::nullopt_t appears = std::nullopt;

struct Socket {
    Slots takes;
    std::string clip;
    Flag filled;
    std::optional<Motion> motion = jumps;
};
/// Sockets that share one drop zone. A drop fills the first empty socket that takes its slot, and uses the slot up; the
/// sockets are restored from their flags. Gives the rule that runs when the last of them is filled.
Rule& multisocket(Room& room, View view, const std::string& zone, const std::vector<Socket>& sockets);

}  // namespace latchwick
