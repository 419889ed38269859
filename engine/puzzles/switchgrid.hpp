#pragma once

#include "engine/puzzles/board.hpp"

namespace latchwick {

/// Switches that only turn on, and lights that tell which lines of them hold as many switches on as they need.
struct SwitchGrid {
    struct Line {
        std::vector<int> switches;
        int needs;
        std::vector<int> lights;  ///< lit while the line holds exactly `needs` switches on
    };
    int switches;  ///< `s1` upward; as many lights `l1` upward as the lines have
    std::vector<Line> lines;
    int tracedLine = 4;  ///< its count is written as a trace line after every press

    /// Which lights the switches that are on light, light by light from `l1`.
    std::vector<bool> lit(const std::vector<bool>& on) const;
    /// The switches of a line that are on.
    static int count(const std::vector<bool>& on, const Line& line);
};

/// A box of switches `s1` upward, lights `l1` upward and the reset button `ref`. It opens when every light is lit.
void switchgrid(Room& room, View view, const std::string& name, const BoardBox& box, const SwitchGrid& rules);

}  // namespace latchwick
