#pragma once

#include "engine/clips.hpp"

namespace latchwick {

struct KnockLock {
    std::vector<int> sequence;  ///< of the exit door's push buttons `s1` upward
    Flag guard;                 ///< read when the sequence is complete: without it the door stays shut
};

/// Push buttons on the exit door, pressed in a sequence that may have wrong presses between its steps. The complete
/// sequence disarms them and opens the door if the guard is set; otherwise they are live again on the next visit.
/// The door itself is declared beside, as an exit door.
void knocklock(Room& room, const KnockLock& lock);

}  // namespace latchwick
