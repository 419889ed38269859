/*
 * Lets the player push blocks about until the first one touches the goal. A press on a block picks
 * it; a press on an arrow tries one step on the layout, and the clip is moved only if that step
 * succeeds, so the layout leads and the clips follow. A win sets the solved flag and plays the
 * opening, whose frame scripts take the press handlers off again.
 */
#include "engine/puzzles/slideblocks.hpp"

#include <array>
#include <vector>

namespace latchwick {
namespace {

constexpr std::array<std::pair<const char*, Way>, 4> arrows{
    {{"u", Way::up}, {"d", Way::down}, {"l", Way::left}, {"r", Way::right}}};

// y grows downward, so up is the negative step.
Point offset(Way way, Point step) {
    switch (way) {
        case Way::up:
            return {0, -step.y};
        case Way::down:
            return {0, step.y};
        case Way::left:
            return {-step.x, 0};
        case Way::right:
            return {step.x, 0};
    }
    // Reached only by a value outside the enumeration, and then means no movement.
    return {};
}

Rect moved(Rect rect, Point by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// Lives in the box as long as its view is shown. The picked block and the places are lost with it.
class BlockBoard {
public:
    BlockBoard(Room& room, Clip& box, const BoardBox& setup, const SlideBlocks& rules)
        : room_(room), box_(box), setup_(setup), rules_(rules), layout_(rules.blocks) {
        // Fixed blocks are placed as well; only the movable ones, which come first in the layout,
        // are armed below.
        for (int number = 1; number <= std::ssize(layout_); ++number) place(number);
        box["pipe"].setPosition({rules.goal.x, rules.goal.y});
        // An opened box takes no press, so nothing left on it can play the opening again.
        for (const int frame : {2, setup.end}) box.addFrameScript(frame, [this] { disarm(); });
        // The frame scripts are added before this return, so a box that is already solved has them
        // too.
        if (room.isSet(setup.solved)) return;
        for (int number = 1; number <= rules.movable; ++number)
            block(number).on(Event::press, [this, number] { pick(number); });
        for (const auto& [arrow, way] : arrows) {
            Clip& button = box[arrow];
            button.on(Event::press, [this, &button, towards = way] {
                // An arrow drawn as a push button shows itself pressed while the finger is down.
                if (button.totalFrames() > 1) button.gotoAndStop(2);
                move(towards);
            });
            // Cancel counts as a release, or an arrow would stay drawn as pressed when the press
            // is broken off.
            for (const Event up : {Event::release, Event::cancel}) {
                button.on(up, [&button] {
                    if (button.totalFrames() > 1) button.gotoAndStop(1);
                });
            }
        }
    }

private:
    Clip& block(int number) const { return box_[numbered("N", number)]; }

    void place(int number) {
        const Rect& at = layout_.at(static_cast<std::size_t>(number - 1));
        block(number).setPosition({at.x, at.y});
    }

    void pick(int number) {
        picked_ = number;
        for (int other = 1; other <= rules_.movable; ++other)
            block(other).setGlow(other == number ? Glow::white : Glow::none);
    }

    void move(Way way) {
        // Blocks are numbered from 1, so 0 means that none has been picked on this visit.
        if (picked_ == 0) return;
        if (rules_.press(layout_, picked_, way)) place(picked_);
        // Tested even after a refused step: if `N1` reached the goal before the needed flags were
        // set, a later press on an arrow can still open the box, whether or not the block moves.
        if (!rules_.won(layout_) || !room_.allSet(setup_.needs)) return;
        room_.set(setup_.solved);
        for (const Slot slot : setup_.usesUp) room_.inventory().useUp(slot);
        for (int number = 1; number <= rules_.movable; ++number) block(number).hide();
        box_.gotoAndPlay(2);
    }

    /// The open frames may no longer draw the blocks and arrows at all.
    void disarm() {
        for (int number = 1; number <= rules_.movable; ++number) {
            if (Clip* gone = box_.find(numbered("N", number))) gone->off(Event::press);
        }
        for (const auto& [name, way] : arrows) {
            if (Clip* arrow = box_.find(name)) arrow->off(Event::press);
        }
    }

    Room& room_;
    Clip& box_;
    BoardBox setup_;
    SlideBlocks rules_;
    SlideBlocks::Layout layout_;
    int picked_ = 0;
};

}  // namespace

// Gives four times `lengths` bars. A floor of 60 by 40 with thickness 5 and 2 lengths has its
// corner at -30, -20: the top bars lie at y -25, start at x -35 and 0 and are 35 wide; the left
// ones lie at x -35, start at y -20 and 0 and are 20 high.
std::vector<Rect> SlideFloor::walls(float thickness, int lengths) const {
    const Point length{size().x / static_cast<float>(lengths), size().y / static_cast<float>(lengths)};
    std::vector<Rect> walls;
    for (const float y : {corner().y - thickness, corner().y + size().y}) {
        for (int piece = 0; piece < lengths; ++piece) {
            // A single length is both the first and the last piece, so it reaches over both
            // corners.
            const float before = piece == 0 ? thickness : 0;
            const float after = piece == lengths - 1 ? thickness : 0;
            walls.push_back(
                {corner().x + static_cast<float>(piece) * length.x - before, y, length.x + before + after, thickness});
        }
    }
    for (const float x : {corner().x - thickness, corner().x + size().x}) {
        for (int piece = 0; piece < lengths; ++piece)
            walls.push_back({x, corner().y + static_cast<float>(piece) * length.y, thickness, length.y});
    }
    return walls;
}

// Tests only where the step ends, not the way there. With an inset of 2, a block 10 wide that
// steps from x 0 to 10 is tested as 12 to 18, so a neighbour at 10 in the same row stops it and
// one at 20 does not.
bool SlideBlocks::press(Layout& layout, int block, Way way) const {
    Rect& picked = layout.at(static_cast<std::size_t>(block - 1));
    const Rect before = picked;
    picked = moved(picked, offset(way, step));
    const Rect collision = picked.grown(-inset);
    for (int other = 1; other <= std::ssize(layout); ++other) {
        if (other != block && collision.overlaps(layout.at(static_cast<std::size_t>(other - 1)))) {
            // Putting the copy back restores the exact position, with no rounding from a step in
            // reverse.
            picked = before;
            return false;
        }
    }
    return true;
}

void slideblocks(Room& room, View view, const std::string& name, const BoardBox& box, const SlideBlocks& rules) {
    holder(room, view, name, {.end = box.end, .items = box.items, .open = {box.solved}});
    const std::string inBox = name + '.';
    for (int number = 1; number <= std::ssize(rules.blocks); ++number)
        room.require(view, inBox + numbered("N", number));
    for (const char* part : {"u", "d", "l", "r", "pipe"}) room.require(view, inBox + part);
    room.onCreate(view, name, [&room, box, rules](Clip& clip) { clip.own<BlockBoard>(room, clip, box, rules); });
}

}  // namespace latchwick
