#pragma once

#include "engine/clips.hpp"

namespace latchwick {

struct StagedDialLock {
    std::string dials;  ///< their family: "aol" for `aol1` upward
    /// The frames that the dials must show, stage by stage; the last stage opens the box.
    std::vector<std::vector<int>> stages;
    Flags reached;          ///< one for each stage; the last is the box's solved flag
    std::string indicator;  ///< shows frame 1 + the number of stages reached
    Item item;
    int end = 15;
};

/// One set of dials that must be set to several combinations, each in its turn. Dials do not wrap, so each stage is
/// dialled afresh on a new visit; the box remembers the stages reached.
void stageddialock(Room& room, View view, const std::string& box, const StagedDialLock& lock);

}  // namespace latchwick
