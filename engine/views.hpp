#pragma once

// The ways from view to view, and what a view shows when it is entered.

#include "engine/clips.hpp"

namespace latchwick {

/// A clip on the main view whose click shows `view`.
void hotspot(Room& room, const std::string& clip, View view);
/// The same, and the click also sets `seen`: a clue that a lock elsewhere needs, and that only this way leads to.
void hotspot(Room& room, const std::string& clip, View view, Flag seen);

/// A hotspot that leads to its view only once `guard` is set; until then it takes the click and does nothing.
void guardedhotspot(Room& room, const std::string& clip, View view, Flag guard);

struct InnerHotspot {
    std::string host;  ///< a clip on the main view, which something else sets going
    std::string child;
    int armedAt;  ///< the host's frame from which on the child leads to `view`
    View view;
    std::optional<Flag> hiddenBy;  ///< on the main view, the child is hidden once this is set
};
/// A part of a clip that becomes a hotspot only when its host has played to a frame.
void innerhotspot(Room& room, const InnerHotspot& hotspot);
/// `clickN` leads to "imgN".
void hotspots(Room& room, const std::vector<int>& numbers);
/// A hotspot that is also the main view's picture of its thing, and shows that frame once `flag` is set.
void hotspotmirror(Room& room, const std::string& clip, int frame, Flag flag);

/// The maker's mark, whose click opens the maker's web site.
void logolink(Room& room, View view, const std::string& clip);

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

struct Showpiece {
    Slot slot;
    std::string clip;
};
/// One close-up for several slots that shows a clip for each item taken. Entering it with them all sets `allSeen`.
void itemviews(Room& room, View view, const std::vector<Showpiece>& showpieces,
               std::optional<Flag> allSeen = std::nullopt);

}  // namespace latchwick
