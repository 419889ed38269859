#pragma once

// The ways from view to view, and what a view shows when it is entered.

#include "engine/clips.hpp"

namespace latchwick {

/// A clip on the main view whose click shows `view`.
void hotspot(Room& room, const std::string& clip, View view);
/// `clickN` leads to "imgN".
void hotspots(Room& room, const std::vector<int>& numbers);
/// A hotspot that is also the main view's picture of its thing, and shows that frame once `flag` is set.
void hotspotmirror(Room& room, const std::string& clip, int frame, Flag flag);

/// An item that lies open in `view`. Once it is taken, the hotspot that leads there is hidden.
void looseItem(Room& room, View view, const Item& item, const std::string& hotspothide);

/// Every tap or drag of the slot ends by showing its close-up.
void examineview(Room& room, Slot slot, View view);
/// Entering the view is seeing its clue.
void viewflag(Room& room, View view, Flag seen);

struct Exhibit {
    Slot slot;
    std::string clip;
    Flag clicked;
};
/// One close-up for several slots. It shows a clip for each item taken, which moves once when it is clicked.
void itemviews(Room& room, View view, Motion motion, const std::vector<Exhibit>& exhibits);

}  // namespace latchwick
