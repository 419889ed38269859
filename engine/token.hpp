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

/// A receiver that takes the token once, as the first stage of a staged target of its own view, and gives it back
/// from its child only at the rest of its last stage.
struct Station {
    View view;
    std::string clip;
    std::string child;  ///< shows the token lying there, and gives it back when tapped
    Flag had;           ///< the token has been laid there
    Flag back;          ///< the token was taken back out of it
    int rest;           ///< where the child can give the token back
};
/// The token whose slot comes back: laid on each station in turn, it is freed for the next only once that station's
/// stages are done. Once every station has had it, `frozen` is set and it stays where it lies.
void returningtoken(Room& room, const Token& token, const std::vector<Station>& stations);

}  // namespace latchwick
