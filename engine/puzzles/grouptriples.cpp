/*
 * Runs a board of tiles picked three at a time, where two key tiles and one target of the same
 * group mark that target as done. The tiles' frames hold the state and picks_ counts only the
 * triple under way. The third pick is judged at once; then either the box opens or, after a short
 * pause, startfun() turns the tiles that are not done back to unpicked. Once the box is opening or
 * already solved, disarm() takes the presses away.
 */
#include "engine/puzzles/grouptriples.hpp"

#include <chrono>

namespace latchwick {
namespace {

constexpr std::chrono::milliseconds pauseBeforeTurningBack{100};
constexpr int unpickedFrame = 1, pickedFrame = 2, doneFrame = 3;

/// Lives in the box as long as its view is shown: the tiles start unpicked on each visit.
class TripleBoard {
public:
    TripleBoard(Room& room, Clip& box, const BoardBox& setup, const GroupTriples& rules)
        : room_(room), box_(box), setup_(setup), rules_(rules) {
        for (const int frame : {2, setup.end}) box.addFrameScript(frame, [this] { disarm(); });
        for (int number = 1; number <= rules.tiles(); ++number)
            tile(number).on(Event::press, [this, number] { click_fun(number); });
        startfun();
        // Comes last, because it has to undo the presses and hand cursors that were just set up.
        if (room.isSet(setup.solved)) disarm();
    }

private:
    Clip& tile(int number) const { return box_[numbered("a", number)]; }

    void startfun() {
        for (int number = 1; number <= rules_.tiles(); ++number) {
            Clip& each = tile(number);
            if (each.currentFrame() != doneFrame) each.gotoAndStop(unpickedFrame);
            each.setHandCursor(each.currentFrame() != doneFrame);
        }
    }

    void click_fun(int number) {
        if (tile(number).currentFrame() == doneFrame) return;
        tile(number).gotoAndStop(pickedFrame);
        picks_.push_back(number);
        if (picks_.size() < 3) return;
        // A tile pressed twice still uses up a pick. Presses 1, 1, 2 pass this test but show only
        // two tiles, so marks() finds no target among them.
        if (picks_[2] != picks_[0] && picks_[2] != picks_[1]) {
            std::set<int> shown;
            for (int each = 1; each <= rules_.tiles(); ++each) {
                if (tile(each).currentFrame() == pickedFrame) shown.insert(each);
            }
            // Only the target is marked. The two keys are turned back with the rest, ready to be
            // used for the group's next target.
            if (const std::optional<int> target = rules_.marks(shown)) tile(*target).gotoAndStop(doneFrame);
        }
        picks_.clear();
        // Tested before the tiles are turned back, so a board that is complete keeps its last keys
        // on show.
        if (allDone()) {
            finopen1();
            return;
        }
        box_.after(pauseBeforeTurningBack, [this] { startfun(); });
    }

    bool allDone() const {
        for (int number = 1; number <= rules_.tiles(); ++number) {
            if (GroupTriples::isTarget(number) && tile(number).currentFrame() != doneFrame) return false;
        }
        return true;
    }

    void finopen1() {
        // With a clue missing the board stays as it is, and the next three picks bring the test
        // round again.
        if (!room_.allSet(setup_.needs)) return;
        box_.gotoAndPlay(2);
        room_.set(setup_.solved);
        for (const Slot slot : setup_.usesUp) room_.inventory().useUp(slot);
    }

    /// An opened box takes no press, so nothing left on it can play the opening again. Its open frames may no longer
    /// draw the tiles at all.
    void disarm() {
        for (int number = 1; number <= rules_.tiles(); ++number) {
            // The lookup may find nothing here, so it goes through find() and a null check instead
            // of tile().
            if (Clip* gone = box_.find(numbered("a", number))) {
                gone->off(Event::press);
                gone->setHandCursor(false);
            }
        }
    }

    Room& room_;
    Clip& box_;
    BoardBox setup_;
    GroupTriples rules_;
    std::vector<int> picks_;  ///< of the triple under way
};

}  // namespace

std::optional<int> GroupTriples::marks(const std::set<int>& picked) const {
    for (int group = 1; group <= groups; ++group) {
        // Groups are runs of six tiles, two keys and then four targets: group 1 has keys 1 and 2
        // and targets 3 to 6, group 2 has keys 7 and 8 and targets 9 to 12. The order of picking
        // does not matter, as the set holds only which tiles are picked.
        const int firstKey = 6 * group - 5;
        if (!picked.contains(firstKey) || !picked.contains(firstKey + 1)) continue;
        for (int target = firstKey + 2; target <= 6 * group; ++target) {
            if (picked.contains(target)) return target;
        }
    }
    return std::nullopt;
}

void grouptriples(Room& room, View view, const std::string& name, const BoardBox& box, const GroupTriples& rules) {
    holder(room, view, name, {.end = box.end, .items = box.items, .open = {box.solved}});
    const std::string inBox = name + '.';
    // Every tile needs its frame 3, the done frame, keys included.
    for (int number = 1; number <= rules.tiles(); ++number) room.require(view, inBox + numbered("a", number), 3);
    room.onCreate(view, name, [&room, box, rules](Clip& clip) { clip.own<TripleBoard>(room, clip, box, rules); });
}

}  // namespace latchwick
