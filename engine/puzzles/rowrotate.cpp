/*
 * Turns each press on an arrow into four moves that push a line of faces round by one place, and
 * hands them to the gliding board, which is given the start and goal faces.
 */
#include "engine/puzzles/rowrotate.hpp"

namespace latchwick {
namespace {

constexpr std::chrono::milliseconds pauseBeforeOpening{200};

class RotatingBoard final : public GlidingBoard {
public:
    RotatingBoard(Room& room, Clip& box, const BoardBox& setup, const RowRotate& rules)
        : GlidingBoard(room, box, setup, rules.start, rules.goal, 4, pauseBeforeOpening), glides_(rules.glides) {
        int number = 0;
        for (const RowRotate::Line& line : rules.genarr) {
            Clip& arrow = mc()[numbered("bt", ++number)];
            arrow.setHandCursor(true);
            arrow.on(Event::press, [this, line] { click_fun(line); });
        }
    }

private:
    void click_fun(const RowRotate::Line& line) {
        const std::vector<Glide> shift{{line[0], line[1]}, {line[1], line[2]}, {line[2], line[3]}, {line[3], line[0]}};
        if (glides_) {
            move(shift);
        } else {
            jump(shift);
        }
    }

    bool glides_;
};

}  // namespace

// The order must follow the numbering of the arrows, as the board gives the first line to `bt1`.
// Arrows at opposite ends of a line undo each other: `bt1` shifts column 1 down and `bt12` shifts
// it up.
std::vector<RowRotate::Line> arrowsAllRound() {
    return {
        {1, 5, 9, 13},    {2, 6, 10, 14},  {3, 7, 11, 15},  {4, 8, 12, 16},    // down
        {4, 3, 2, 1},     {8, 7, 6, 5},    {12, 11, 10, 9}, {16, 15, 14, 13},  // left
        {16, 12, 8, 4},   {15, 11, 7, 3},  {14, 10, 6, 2},  {13, 9, 5, 1},     // up
        {13, 14, 15, 16}, {9, 10, 11, 12}, {5, 6, 7, 8},    {1, 2, 3, 4},      // right
    };
}

void rowrotate(Room& room, View view, const std::string& name, const BoardBox& box, const RowRotate& rules) {
    Board::declare<RotatingBoard>(room, view, name, box, rules);
}

}  // namespace latchwick
