/*
 * Declares two kinds of dial puzzle whose solved dials are remembered in room flags. Each builds
 * one rule that needs every dial's flag, arms the clips on entry to the view and runs the rule
 * after a dial sets its flag, so the last dial to do so sets the action off.
 */
#include "engine/puzzles/latchdials.hpp"

#include <algorithm>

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
                // Set before the rule runs, because the rule needs this very flag. Turning the
                // dial past its target later does not clear it.
                room.set(dial.latched);
                groupAction.run();
            });
        });
    }
    return groupAction;
}

Rule& bells(Room& room, View view, Flag clue, const std::vector<Bell>& bells, Peal peal) {
    Rule& groupAction = Rule::make(room, view);
    for (const Bell& bell : bells) {
        room.require(view, bell.clip, std::max({bell.target, peal.wrapsAt, peal.end}));
        twoframeholder(room, view, bell.clip, {.end = peal.end, .items = {bell.item}, .open = {bell.rung}});
        room.onCreate(view, bell.clip, [wrapsAt = peal.wrapsAt](Clip& clip) {
            // The wrap frame is left at once: with the default 11 a bell rests on frames 1 to 10,
            // and its target must be one of them.
            clip.addFrameScript(wrapsAt, [&clip] { clip.gotoAndStop(1); });
        });
        groupAction.needs(bell.rung);
    }

    const auto ring = [&room, &groupAction, bells, clue, opensFrom = peal.opensFrom] {
        if (!room.isSet(clue)) return;
        for (const Bell& bell : bells) {
            Clip& clip = room.scene()[bell.clip];
            // Only one bell opens per turn. If bells 1 and 2 already stand on their targets when
            // the clue is set, one turn of bell 3 opens bell 1 and the next opens bell 2.
            if (room.isSet(bell.rung) || clip.currentFrame() != bell.target) continue;
            clip.gotoAndPlay(opensFrom);
            room.set(bell.rung);
            groupAction.run();
            return;
        }
    };
    room.onEntry(view, [&room, bells, ring] {
        for (const Bell& bell : bells) {
            Clip& clip = room.scene()[bell.clip];
            armClick(clip, [&room, &clip, rung = bell.rung, ring] {
                // A bell that has opened, or is opening, keeps its place.
                if (room.isSet(rung)) return;
                clip.nextFrame();
                ring();
            });
        }
    });
    return groupAction;
}

}  // namespace latchwick
