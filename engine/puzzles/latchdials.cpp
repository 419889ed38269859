#include "engine/puzzles/latchdials.hpp"

namespace latchwick {

Rule& latchdials(Room& room, View view, Flag clue, const std::vector<LatchDial>& dials) {
    Rule& groupAction = Rule::make(room, view);
    for (const LatchDial& dial : dials) {
        room.require(view, dial.clip, dial.target);
        groupAction.needs(dial.latched);
        room.onEntry(view, [&room, &groupAction, clue, dial] {
            if (!room.isSet(clue)) return;
            Clip& clip = room.scene()[dial.clip];
            armClick(clip, [&room, &groupAction, &clip, dial] {
                clip.nextFrame();
                if (clip.currentFrame() != dial.target) return;
                room.set(dial.latched);
                groupAction.run();
            });
        });
    }
    return groupAction;
}

}  // namespace latchwick
