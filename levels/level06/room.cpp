// The hunting lodge: a fire shows the tracks that open the bureau, a crossbow shoots the answer to the stair cupboard,
// and a golden horn opens the doors.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level06(Room& room) {
    const Flag parcelCut = hit(2), fireLit = hit(3), bureauOpen = hit(4), bowLoaded = hit(5), boltsShot = hit(6),
               cupboardOpen = hit(7);
    const Slot parcel = side(1), knife = side(2), matches = side(3), bolts = side(4), horn = side(5);

    hotspots(room, {2, 3, 5, 6, 7, 8});

    // The knife from the supper table cuts the string of the parcel from the armchair: matches.
    looseItem(room, img(2), itm(1), "click2");
    looseItem(room, img(3), itm(2), "click3");
    examineview(room, parcel, img(4));
    twoframeholder(room, img(4), "paper", {.end = 2, .items = {itm(3).replacing(parcel)}, .open = {parcelCut}})
        .usedrop(knife);

    // The fire makes four tracks glow on its lintel. Their beasts open the bureau, which holds three bolts.
    stopclip(room, img(5), "firehit", {{2, fireLit}}).usedrop(matches);
    hotspotmirror(room, "click5", 2, fireLit);
    dialbox(room, img(6), "door1",
            {.dials = "aol", .targets = {8, 6, 7, 4}, .needs = {fireLit}, .solved = bureauOpen, .item = itm(4)});
    lockhint(room, img(6), "hint6", "door1", bureauOpen);

    // Loaded and loosed, the crossbow puts a bolt into each of three targets.
    stopclip(room, img(7), "triger", {{2, bowLoaded}, {3, boltsShot}}).usedrop(bolts);
    for (int n = 1; n <= 3; ++n) {
        lockanim(room, img(7), numbered("beem", n), 15, {boltsShot});
    }
    click(room, img(7), "triger")
        .needs(bowLoaded)
        .unless(boltsShot)
        .showFrame("triger", 3)
        .play("beem1")
        .play("beem2")
        .play("beem3")
        .set(boltsShot);

    // Where the bolts struck opens the cupboard under the stairs. Its horn belongs on the doors.
    dialbox(room, img(8), "door2",
            {.dials = "bol", .targets = {2, 5, 4}, .needs = {boltsShot}, .solved = cupboardOpen, .item = itm(5)});
    lockhint(room, img(8), "hint8", "door2", cupboardOpen);
    exitdoor(room).usedrop(horn);
}

}  // namespace latchwick
