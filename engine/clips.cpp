/*
 * Builds the standard clip kinds out of a few parts: scripts at frames, restores on entry, and
 * rules for clicks and drops. Declaring a clip plays nothing; it registers callbacks with the
 * room, which run later, as views are entered and frames reached. The flags link the two halves: a
 * rule sets them when it starts a clip, and the restores read them on the next entry. The richer
 * kinds are combinations of the simpler ones, so a change to twoframeholder() reaches nearly all
 * of them.
 */
#include "engine/clips.hpp"

#include "engine/itemuse.hpp"

namespace latchwick {

void atFrame(Room& room, View view, const std::string& name, int frame, const std::function<void(Clip&)>& script) {
    // Checks the name and the frame while the room is being declared, rather than when the player
    // gets there.
    room.require(view, name, frame);
    // The script is attached anew to each clip created under this name, and is copied into the
    // callbacks because they outlive this call.
    room.onCreate(view, name,
                  [frame, script](Clip& clip) { clip.addFrameScript(frame, [&clip, script] { script(clip); }); });
}

namespace {

void startsAt(Room& room, View view, const std::string& clip, int frame, const std::string& next,
              std::optional<Flag> unless) {
    room.require(view, next, 2);
    atFrame(room, view, clip, frame, [&room, next, unless](Clip&) {
        if (unless && room.isSet(*unless)) return;
        // A copy in another view may stand there without the clip that it starts.
        if (Clip* started = room.scene().find(next)) started->gotoAndPlay(2);
    });
}

// The lock is given back only by the script at `end`, so a clip that locks must be able to play
// that far. A restore straight to `end` runs the unlock with no lock before it.
void locksBetween(Room& room, View view, const std::string& name, int first, int end) {
    atFrame(room, view, name, first, [&room](Clip&) { room.lock(); });
    atFrame(room, view, name, end, [&room](Clip&) { room.unlock(); });
}

}  // namespace

void viewrestore(Room& room, View view, const std::string& clip, int frame, const Flags& flags) {
    room.require(view, clip, frame);
    // Registered for every entry and not just for `view`, because copies of the clip in other
    // views must be restored too. Where the clip is not shown, find() gives null and nothing
    // happens.
    room.onAnyEntry([&room, clip, frame, flags] {
        if (!room.allSet(flags)) return;
        if (Clip* shown = room.scene().find(clip)) shown->gotoAndStop(frame);
    });
}

void shownBy(Room& room, View view, const std::string& clip, Flag flag) {
    room.onCreate(view, clip, [&room, flag](Clip& created) { created.setVisible(room.isSet(flag)); });
}

Declared stopclip(Room& room, View view, const std::string& clip, const std::vector<Rest>& rests) {
    // Each rest registers its own restore, in the order given, and the later one holds. With rests
    // at 5 and 10 and both flags set, an entry sends the clip to 5 and then to 10, hence lowest
    // first.
    for (const Rest& rest : rests) twoframeholder(room, view, clip, {.end = rest.frame, .open = {rest.flag}});
    // Only the first flag goes with the declaration, because a click or drop takes the clip no
    // further than its first rest. The list must not be empty: at() throws then.
    return {room, view, clip, {rests.at(0).flag}};
}

Declared twoframeholder(Room& room, View view, const std::string& clip, const Opening& opening) {
    for (const Item& item : opening.items) {
        room.require(view, clip + '.' + item.clip);
        // Asking for the slot makes it known to the inventory, which hides it until an item is
        // picked up.
        room.inventory().clip(item.slot);
    }
    // Runs whenever the clip arrives at its end, by playing or by a restore, so the items are
    // armed again on each return. Those already taken are hidden by arm().
    atFrame(room, view, clip, opening.end, [&room, items = opening.items](Clip& opened) {
        opened.stop();
        for (const Item& item : items) {
            // A copy in another view need not show the item.
            if (Clip* inside = opened.find(item.clip)) room.inventory().arm(*inside, item);
        }
    });
    if (!opening.open.empty()) viewrestore(room, view, clip, opening.end, opening.open);
    return {room, view, clip, opening.open};
}

Declared holder(Room& room, View view, const std::string& clip, const Opening& opening) {
    locksBetween(room, view, clip, 2, opening.end);
    return twoframeholder(room, view, clip, opening);
}

Declared lockanim(Room& room, View view, const std::string& clip, int end, const Flags& played) {
    return holder(room, view, clip, {.end = end, .open = played});
}

void twostageclip(Room& room, View view, const std::string& clip, Flag firstStage, const Opening& opening, int rest) {
    // The first stage is declared before the holder, so that its restore runs first and the open
    // end wins when both flags are set. With `rest` 2 and an end of 20, the clip stops at 2, locks
    // the room at 3 and unlocks it at 20.
    stopclip(room, view, clip, {{rest, firstStage}});
    locksBetween(room, view, clip, rest + 1, opening.end);
    twoframeholder(room, view, clip, opening);
}

Declared movesOnce(Room& room, View view, const std::string& clip, Motion motion, Flag moved) {
    if (motion.locks) locksBetween(room, view, clip, motion.from, motion.rest);
    return stopclip(room, view, clip, {{motion.rest, moved}});
}

Rule& click(Room& room, View view, const std::string& clip, Cursor cursor) {
    room.require(view, clip);
    Rule& rule = Rule::make(room, view);
    // Entering the view arms the clip again for as long as the rule can run. The callback refers
    // to the rule itself, so effects that the caller adds to the returned rule later still count.
    room.onEntry(view, [&room, &rule, clip, cursor] {
        if (rule.spent()) return;
        Clip& target = room.scene()[clip];
        armClick(target, [&rule, &target] {
            rule.run();
            // Checked after the run, since running is what may spend the rule; a spent one stops
            // taking clicks at once, without waiting for the next entry.
            if (rule.spent()) target.off(Event::click);
        });
        if (cursor == Cursor::plain) target.setHandCursor(false);
    });
    return rule;
}

Rule& Declared::clickopen(Cursor cursor) const {
    Rule& rule = click(room_, view_, clip_, cursor).play(clip_);
    // Each flag both bars the rule and is set by it, so the first click that runs it is also the
    // last.
    for (const Flag flag : flags_) rule.unless(flag).set(flag);
    return rule;
}

Rule& Declared::clickjump(int frame) const {
    Rule& rule = click(room_, view_, clip_).showFrame(clip_, frame);
    for (const Flag flag : flags_) rule.unless(flag).set(flag);
    return rule;
}

Rule& Declared::usedrop(Slot slot) const {
    Rule& rule = droprule(room_, view_, {slot}, clip_).play(clip_).useUp();
    for (const Flag flag : flags_) rule.set(flag);
    return rule;
}

void chainanim(Room& room, View view, const std::string& clip, int frame, const std::string& next) {
    startsAt(room, view, clip, frame, next, std::nullopt);
}

void chainanim(Room& room, View view, const std::string& clip, int frame, const std::string& next, Flag unless) {
    startsAt(room, view, clip, frame, next, unless);
}

void lockhint(Room& room, View view, const std::string& hint, const std::string& lock, Flag open) {
    stopclip(room, view, hint, {{2, open}});
    // When the lock reaches frame 2 it plays the hint from its own frame 2, where the stop clip's
    // script halts it at once. The `open` flag restores the hint to that bare frame later.
    chainanim(room, view, lock, 2, hint);
}

Declared exitdoor(Room& room, Exit exit) {
    const std::string door = room.form().exitDoor;
    atFrame(room, mainview, door, exit.locksAt, [&room](Clip&) { room.lock(); });
    atFrame(room, mainview, door, exit.end, [&room, exit](Clip& clip) {
        clip.stop();
        if (!exit.staysLocked) room.unlock();
        room.endLevel(exit.stopsSounds);
    });
    if (exit.companion) chainanim(room, mainview, door, exit.companionAt, "gh");
    // No flags: a rule made from this declaration sets none, and the door has no restore.
    return {room, mainview, door, {}};
}

std::pair<Rule&, Rule&> exitpair(Room& room, const std::string& zone, const std::array<std::string, 2>& clips,
                                 const std::array<Slot, 2>& slots, const std::array<Flag, 2>& played, int end) {
    const Flags both{played[0], played[1]};
    // The return type must be spelled out, or the lambda would return a copy and the caller's
    // further effects would miss the room's rule.
    const auto rule = [&](std::size_t i) -> Rule& {
        stopclip(room, mainview, clips[i], {{end, played[i]}});
        atFrame(room, mainview, clips[i], end, [&room, both](Clip&) {
            // Both clips carry this test, since either drop may come first. After one drop alone
            // only one flag is set, so the level goes on.
            if (room.allSet(both)) room.endLevel(false);
        });
        return droprule(room, mainview, {slots[i]}, zone).play(clips[i]).set(played[i]);
    };
    Rule& first = rule(0);
    return {first, rule(1)};
}

void endflag(Room& room, View view, const std::string& clip, int frame, Flag flag) {
    atFrame(room, view, clip, frame, [&room, flag](Clip&) { room.set(flag); });
}

}  // namespace latchwick
