/*
 * Builds a lock whose dials must show several combinations in turn. Each click advances one dial
 * and compares all of them with the stages; a stage met in its turn sets its flag and then moves
 * the indicator on or, if it is the last, opens the box.
 */
#include "engine/puzzles/stageddialock.hpp"

#include <algorithm>

namespace latchwick {

void stageddialock(Room& room, View view, const std::string& box, const StagedDialLock& lock) {
    const Flag solved = lock.reached.back();
    holder(room, view, box, {.end = lock.end, .items = {lock.item}, .open = {solved}});
    const std::string indicator = box + '.' + lock.indicator;
    room.require(view, indicator, static_cast<int>(lock.stages.size()));
    // The last stage is left out, since it opens the box instead of moving the indicator. With
    // three stages the first flag restores frame 2 and the second frame 3.
    for (std::size_t stage = 0; stage + 1 < lock.stages.size(); ++stage) {
        viewrestore(room, view, indicator, static_cast<int>(stage) + 2, {lock.reached[stage]});
    }

    std::vector<std::string> dials;
    for (std::size_t number = 1; number <= lock.stages.front().size(); ++number) {
        dials.push_back(numbered(lock.dials, static_cast<int>(number)));
        room.require(view, box + '.' + dials.back(), 1);
    }

    const auto aolfun = [&room, lock, box, indicator, dials, solved](Clip& dial) {
        if (room.isSet(solved)) return;
        dial.nextFrame();
        const auto shows = [&](const std::vector<int>& combination) {
            return std::ranges::equal(dials, combination, {},
                                      [&](const std::string& name) { return room.scene()[name].currentFrame(); });
        };
        // Finds the first stage that matches, so no two stages may share a combination: the later
        // one would never be found.
        const auto met = std::ranges::find_if(lock.stages, shows);
        if (met == lock.stages.end()) return;
        const auto stage = static_cast<std::size_t>(met - lock.stages.begin());
        // Only the stage whose turn it is counts: the one after the last reached.
        if (room.isSet(lock.reached[stage]) || (stage > 0 && !room.isSet(lock.reached[stage - 1]))) return;
        room.set(lock.reached[stage]);
        if (lock.reached[stage] == solved) {
            room.scene()[box].gotoAndPlay(2);
        } else {
            room.scene()[indicator].gotoAndStop(static_cast<int>(stage) + 2);
        }
    };
    room.onEntry(view, [&room, dials, aolfun] {
        for (const std::string& name : dials) {
            Clip& dial = room.scene()[name];
            armClick(dial, [&dial, aolfun] { aolfun(dial); });
        }
    });
}

}  // namespace latchwick
