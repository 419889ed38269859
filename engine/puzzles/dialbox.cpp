/*
 * Ties a row of numbered dials to a holder that opens when they all show their targets. Each entry
 * to the view arms the dials afresh, and each click turns one dial and then reads the whole row,
 * so no separate record of the dials is kept.
 */
#include "engine/puzzles/dialbox.hpp"

#include <algorithm>

namespace latchwick {

void dialbox(Room& room, View view, const std::string& box, const DialBox& lock) {
    Items items = lock.others;
    if (!lock.item.clip.empty()) items.insert(items.begin(), lock.item);
    holder(room, view, box, {.end = lock.end, .items = items, .open = {lock.solved}});

    Rule& success = Rule::make(room, view).play(box).set(lock.solved);
    for (const Flag clue : lock.needs) success.needs(clue);
    for (const Slot slot : lock.usesUp) success.useUp(slot);

    std::vector<std::pair<std::string, int>> answer;
    for (const int target : lock.targets) {
        // The number comes from the answers gathered so far, so targets {3, 0, 5} with the family
        // "aol" give aol1, aol2 and aol3, and aol2 may show anything.
        const std::string dial = numbered(lock.dials, static_cast<int>(answer.size()) + 1);
        room.require(view, dial, target);
        if (lock.keepsAnswer && target != turnsFreely) viewrestore(room, view, dial, target, {lock.solved});
        answer.emplace_back(dial, target);
    }

    const bool freezes = lock.freezes || !room.form().dialsStayLive;
    // The answer is captured by value because the handlers that use this outlive the call.
    const auto turn = [&room, &success, answer, solved = lock.solved, freezes](Clip& dial) {
        if (freezes && room.isSet(solved)) return;
        dial.nextFrame();
        const auto onTarget = [&](const auto& wanted) {
            return wanted.second == turnsFreely || room.scene()[wanted.first].currentFrame() == wanted.second;
        };
        if (std::ranges::all_of(answer, onTarget)) success.run();
    };
    room.onEntry(view, [&room, answer, turn] {
        for (const auto& [name, target] : answer) {
            Clip& dial = room.scene()[name];
            armClick(dial, [&dial, turn] { turn(dial); });
        }
    });
}

}  // namespace latchwick
