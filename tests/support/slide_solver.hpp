#pragma once

// Solves sliding-block boards by their rules alone, without clips.

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/puzzles/slideblocks.hpp"

namespace latchwick {

struct Press {
    int block;
    Way way;
};

/// The fewest presses that bring `N1` onto the goal, searched breadth first over the layouts that the rules allow. A
/// layout is known by how many whole steps each block stands from its start, so that rounding never tells one place
/// for two.
inline std::optional<std::vector<Press>> solve(const SlideBlocks& rules) {
    using Layout = SlideBlocks::Layout;
    using Steps = std::string;  // one signed count across and one down for each movable block
    const auto layoutOf = [&rules](const Steps& steps) {
        Layout layout = rules.blocks;
        for (std::size_t block = 0; block < static_cast<std::size_t>(rules.movable); ++block) {
            layout[block].x += static_cast<float>(steps[2 * block]) * rules.step.x;
            layout[block].y += static_cast<float>(steps[2 * block + 1]) * rules.step.y;
        }
        return layout;
    };
    const Steps start(2 * static_cast<std::size_t>(rules.movable), '\0');
    std::unordered_map<Steps, std::pair<Steps, Press>> cameFrom{{start, {start, {}}}};
    std::deque<Steps> queue{start};
    while (!queue.empty()) {
        const Steps steps = queue.front();
        queue.pop_front();
        const Layout here = layoutOf(steps);
        if (rules.won(here)) {
            std::vector<Press> presses;
            for (Steps at = steps; at != start; at = cameFrom.at(at).first) presses.push_back(cameFrom.at(at).second);
            std::reverse(presses.begin(), presses.end());
            return presses;
        }
        for (int block = 1; block <= rules.movable; ++block) {
            for (const Way way : {Way::up, Way::down, Way::left, Way::right}) {
                Layout after = here;
                if (!rules.press(after, block, way)) continue;
                Steps next = steps;
                const auto index = 2 * static_cast<std::size_t>(block - 1);
                next[index] = static_cast<char>(next[index] + (way == Way::left ? -1 : way == Way::right ? 1 : 0));
                next[index + 1] = static_cast<char>(next[index + 1] + (way == Way::up ? -1 : way == Way::down ? 1 : 0));
                if (cameFrom.emplace(next, std::pair{steps, Press{block, way}}).second) queue.push_back(next);
            }
        }
    }
    return std::nullopt;
}

}  // namespace latchwick
