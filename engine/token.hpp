#pragma once

// A movable token: one slot that can be laid in any of several receivers and taken back from each.

#include "engine/clips.hpp"

namespace latchwick {

struct Receiver {
    std::string clip;
    std::string child;  ///< shows the token lying there, and gives it back when tapped
    Flag held;          ///< it has held the token once
    Flag lies;          ///< the token lies there now
    Flag back;          ///< the token was taken back out of it
};

struct Token {
    Slot slot;
    Flag frozen;  ///< set by the lock that needs every receiver's record; the token then stays where it is
};

/// Receivers that show the token as a child of theirs. A drop lays it in the first receiver under the slot.
void movabletoken(Room& room, View view, const Token& token, const std::vector<Receiver>& receivers);

/// Receivers that play from frame 2 to `rest`, where the token shows; a take-back sends them back to frame 1.
void movabletoken(Room& room, View view, const Token& token, const std::vector<Receiver>& receivers, int rest);

}  // namespace latchwick
