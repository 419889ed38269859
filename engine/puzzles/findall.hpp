#pragma once

#include "engine/clips.hpp"

namespace latchwick {

struct FindAll {
    std::string family;  ///< the hidden clips: "ball" for `ball1` upward, each found at its frame 2
    Flags found;         ///< one for each clip, in order
    Flag solved;         ///< set by the box itself when it comes to rest open
    Item item;
    std::string cover;  ///< a clip of the view that the open box hides, where there is one
    int end = 15;
};

/// A box that opens once every clip hidden in it has been tapped, over any number of visits.
void findall(Room& room, View view, const std::string& box, const FindAll& search);

}  // namespace latchwick
