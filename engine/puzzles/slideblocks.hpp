#pragma once

#include "engine/puzzles/board.hpp"

namespace latchwick {

enum class Way { up, down, left, right };

/// Blocks on a board, moved one step at a time by four arrows, where none may run into another. The layout is a value,
/// in the box's own units, and the box places its blocks by it.
struct SlideBlocks {
    using Layout = std::vector<Rect>;

    Layout blocks;  ///< `N1` upward as they start: the movable ones first, then the fixed
    int movable;
    Point step;  ///< across and down
    Rect goal;   ///< where `pipe` lies; `N1` touching it wins
    /// Each block's collision box lies this far inside its picture, so that blocks side by side never meet.
    float inset = 2;

    /// Moves the block one step that way, and takes the step back if it ran into another. Gives whether it moved.
    bool press(Layout& layout, int block, Way way) const;
    bool won(const Layout& layout) const { return layout.front().overlaps(goal); }
};

/// A floor of whole steps with its centre at the box's, on which a layout is drawn up.
struct SlideFloor {
    Point step;
    int columns;
    int rows;

    constexpr Point size() const { return {static_cast<float>(columns) * step.x, static_cast<float>(rows) * step.y}; }
    /// The floor's top left.
    constexpr Point corner() const { return {-size().x / 2, -size().y / 2}; }
    /// A block lying on whole steps.
    constexpr Rect cell(int column, int row, int across, int down) const {
        return {corner().x + static_cast<float>(column) * step.x, corner().y + static_cast<float>(row) * step.y,
                static_cast<float>(across) * step.x, static_cast<float>(down) * step.y};
    }
    /// Fixed bars this thick all round, each side in as many lengths: the top ones, the bottom, the left, the right.
    /// The top and bottom bars reach over the corners.
    std::vector<Rect> walls(float thickness, int lengths) const;
};

/// A box of blocks `N1` upward, the arrows `u`, `d`, `l` and `r` and the goal `pipe`. A press on a movable block picks
/// it, a press on an arrow moves the picked block, and `N1` on the goal opens the box.
void slideblocks(Room& room, View view, const std::string& name, const BoardBox& box, const SlideBlocks& rules);

}  // namespace latchwick
