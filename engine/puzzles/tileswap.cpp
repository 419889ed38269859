/*
 * Presses on the board come in pairs: the first remembers a tile and makes it glow, and the second
 * ends the pick and, if the rules allow the two in that order, exchanges them.
 */
#include "engine/puzzles/tileswap.hpp"

#include <algorithm>
#include <utility>

namespace latchwick {
namespace {

constexpr std::chrono::milliseconds pauseBeforeOpening{300};

class SwapBoard final : public GlidingBoard {
public:
    SwapBoard(Room& room, Clip& box, const BoardBox& setup, const TileSwap& rules)
        : GlidingBoard(room, box, setup, rules.start, rules.goal, 2, pauseBeforeOpening), rules_(rules) {
        for (int tile = 1; tile <= std::ssize(pieces()); ++tile) {
            piece(tile).setHandCursor(true);
            piece(tile).on(Event::press, [this, tile] { click_fun(tile); });
        }
    }

private:
    void click_fun(int tile) {
        if (showsGoal()) return;
        mc().stage().trace(std::to_string(tile));
        if (!firstPick_) {
            firstPick_ = tile;
            piece(tile).setGlow(true);
            return;
        }
        const int first = *firstPick_;
        // The pick is cleared before the rules are asked, so after a refused pair the next press
        // starts a new one.
        firstPick_.reset();
        piece(first).setGlow(false);
        if (rules_.allows(first, tile)) move({{tile, first}, {first, tile}});
    }

    TileSwap rules_;
    std::optional<int> firstPick_;
};

}  // namespace

// Only the row of the tile picked first counts: with rows {2} and {}, 1 then 2 is allowed, 2 then
// 1 is not. A list that is not empty needs a row for each tile, or `at` throws.
bool TileSwap::allows(int first, int second) const {
    return genarr.empty() || std::ranges::count(genarr.at(static_cast<std::size_t>(first - 1)), second) > 0;
}

void tileswap(Room& room, View view, const std::string& name, const BoardBox& box, const TileSwap& rules) {
    Board::declare<SwapBoard>(room, view, name, box, rules);
}

}  // namespace latchwick
