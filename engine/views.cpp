/*
 * Ties clicks and slots to changes of view, and flags to what a view shows. The functions run
 * once, while the room is declared: they check the art and leave scripts behind. Handlers on scene
 * clips are armed again on each showing, since the clips are new each time, whereas a slot is
 * armed once because the strip stays. Flags are read when a script or a click runs, so the current
 * state counts.
 */
#include "engine/views.hpp"

namespace latchwick {

void hotspot(Room& room, const std::string& clip, View view) {
    room.require(mainview, clip);
    room.require(view);
    room.onEntry(mainview, [&room, clip, view] { armClick(room.scene()[clip], [&room, view] { room.show(view); }); });
}

void hotspot(Room& room, const std::string& clip, View view, Flag seen) {
    room.require(mainview, clip);
    room.require(view);
    room.onEntry(mainview, [&room, clip, view, seen] {
        armClick(room.scene()[clip], [&room, view, seen] {
            room.show(view);
            // Set after `show`, so the entry scripts of `view` do not yet find `seen` on the first
            // visit. `viewflag` differs: it sets its flag among those scripts, in the order of
            // declaring.
            room.set(seen);
        });
    });
}

void guardedhotspot(Room& room, const std::string& clip, View view, Flag guard) {
    room.require(mainview, clip);
    room.require(view);
    room.onEntry(mainview, [&room, clip, view, guard] {
        armClick(room.scene()[clip], [&room, view, guard] {
            // The guard is asked at the click, so a flag set while the main view is open works
            // without entering it again.
            if (room.isSet(guard)) room.show(view);
        });
    });
}

void innerhotspot(Room& room, const InnerHotspot& hotspot) {
    const std::string child = hotspot.host + '.' + hotspot.child;
    room.require(mainview, hotspot.host, hotspot.armedAt);
    room.require(mainview, child);
    room.require(hotspot.view);
    room.onCreate(mainview, hotspot.host, [&room, hotspot](Clip& host) {
        // The frame script belongs to this one host clip and goes with it, so it is added at each
        // creation. Until the host gets to `armedAt`, the child has no click handler from here.
        host.addFrameScript(hotspot.armedAt, [&room, &host, hotspot] {
            host.stop();
            armClick(host[hotspot.child], [&room, view = hotspot.view] { room.show(view); });
        });
    });
    // After the host's own restore, which arms the child again.
    if (hotspot.hiddenBy) {
        // Entry scripts run after all set-up scripts, which is why this is not another `onCreate`.
        room.onEntry(mainview, [&room, child, hidden = *hotspot.hiddenBy] {
            if (room.isSet(hidden)) room.scene()[child].hide();
        });
    }
}

void hotspots(Room& room, const std::vector<int>& numbers) {
    for (const int number : numbers) hotspot(room, numbered("click", number), img(number));
}

void hotspotmirror(Room& room, const std::string& clip, int frame, Flag flag) {
    viewrestore(room, mainview, clip, frame, {flag});
}

void logolink(Room& room, View view, const std::string& clip) {
    room.onCreate(view, clip, [&room](Clip& logo) { armClick(logo, [&room] { room.visitMaker(); }); });
}

void looseItem(Room& room, View view, const Item& item, const std::string& hotspothide) {
    room.inventory().clip(item.slot);
    room.onCreate(view, item.clip, [&room, item](Clip& clip) { room.inventory().arm(clip, item); });
    // The flag's number is worked out now, from the room's form, so `setForm` has to come first;
    // whether it is set is asked each time the hotspot is created.
    room.onCreate(mainview, hotspothide,
                  [&room, taken = room.takenFlag(item)](Clip& clip) { clip.setVisible(!room.isSet(taken)); });
}

void examineview(Room& room, Slot slot, View view) {
    room.require(view);
    armClick(room.inventory().clip(slot), [&room, view] { room.show(view); });
}

void viewflag(Room& room, View view, Flag seen) {
    room.onEntry(view, [&room, seen] { room.set(seen); });
}

void itemviews(Room& room, View view, Motion motion, const std::vector<Exhibit>& exhibits) {
    for (const Exhibit& exhibit : exhibits) {
        // All exhibits share one view, so whichever slot is tapped, the close-up shows the clips
        // of the others taken so far as well.
        examineview(room, exhibit.slot, view);
        shownBy(room, view, exhibit.clip, room.takenFlag(exhibit.slot));
        movesOnce(room, view, exhibit.clip, motion, exhibit.clicked).clickopen();
    }
}

void itemviews(Room& room, View view, const std::vector<Showpiece>& showpieces, std::optional<Flag> allSeen) {
    Flags taken;
    for (const Showpiece& showpiece : showpieces) {
        examineview(room, showpiece.slot, view);
        shownBy(room, view, showpiece.clip, room.takenFlag(showpiece.slot));
        taken.push_back(room.takenFlag(showpiece.slot));
    }
    if (!allSeen) return;
    room.onEntry(view, [&room, taken, seen = *allSeen] {
        // Tested only on entry: with two of three items taken, `seen` stays unset, and the view
        // must be entered again after the third.
        if (room.allSet(taken)) room.set(seen);
    });
}

}  // namespace latchwick
