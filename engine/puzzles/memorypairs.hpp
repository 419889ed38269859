#pragma once

#include "engine/puzzles/board.hpp"

namespace latchwick {

/// Cards `N1` upward, centred on their origins. Card k pairs with card k + `pairs`.
struct MemoryPairs {
    int pairs;

    int face(int card) const { return (card - 1) % pairs + 1; }
    int faceDown() const { return pairs + 1; }
    bool match(int first, int second) const { return first != second && face(first) == face(second); }
};

/// A board of face-down cards, turned two at a time until every pair lies open.
void memorypairs(Room& room, View view, const std::string& name, const BoardBox& box, MemoryPairs rules);

}  // namespace latchwick
