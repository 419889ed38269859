#pragma once

#include <optional>
#include <set>

#include "engine/puzzles/board.hpp"

namespace latchwick {

/// Tiles in groups of six: group g has the keys 6g - 5 and 6g - 4 and the targets 6g - 3 to 6g. Both keys of a group
/// picked with one of its targets mark that target done.
struct GroupTriples {
    int groups;

    int tiles() const { return 6 * groups; }
    static bool isTarget(int tile) { return (tile - 1) % 6 >= 2; }
    /// The target that the picked tiles mark done: the first, group by group, picked with both keys of its group.
    std::optional<int> marks(const std::set<int>& picked) const;
};

/// A box of tiles `a1` upward, picked three at a time by a press. Shortly after each third pick the tiles that are not
/// done turn back; the last target done opens the box. A done tile takes no press.
void grouptriples(Room& room, View view, const std::string& name, const BoardBox& box, const GroupTriples& rules);

}  // namespace latchwick
