// The desert tomb: four scarabs wake the canopic jars, whose shrine gives up the ankh that raises the slab.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level07(Room& room) {
    const Flag pyramidSeen = hit(2), pyramidOpen = hit(3), starFitted = hit(4), starBoxOpen = hit(5);
    const Flag basketOpen = hit(6), sandDug = hit(7), bookOpen = hit(8), pageInked = hit(9), deskOpen = hit(10);
    const Flag bricksBroken = hit(11), mummyCut = hit(12), shrineOpen = hit(17);
    const Flags jarsAwake{hit(13), hit(14), hit(15), hit(16)};
    const Slot star = side(2), spade = side(4), ink = side(5), dagger = side(7), ankh = side(9);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});

    // The mural shows the nine signs of the pyramid casket: the first scarab.
    viewflag(room, img(2), pyramidSeen);
    dialbox(room, img(3), "door1",
            {.dials = "aol",
             .targets = {2, 3, 4, 4, 5, 6, 7, 7, 8},
             .needs = {pyramidSeen},
             .solved = pyramidOpen,
             .item = itm(1)});
    lockhint(room, img(3), "hint3", "door1", pyramidOpen);

    // The fallen star goes back into the sky window. The shapes of its constellations give the second.
    looseItem(room, img(4), itm(2), "click4");
    stopclip(room, img(5), "window", {{2, starFitted}}).usedrop(star);
    hotspotmirror(room, "click5", 2, starFitted);
    dialbox(room, img(6), "door2",
            {.dials = "bol", .targets = {4, 3, 6, 7}, .needs = {starFitted}, .solved = starBoxOpen, .item = itm(3)});
    lockhint(room, img(6), "hint6", "door2", starBoxOpen);

    // The diggers' basket holds a spade, good for two jobs: the ink is under the drift, the dagger behind mud bricks.
    twoframeholder(room, img(7), "door3", {.end = 2, .items = {itm(4)}, .open = {basketOpen}}).clickopen();
    holder(room, img(8), "sand", {.end = 50, .items = {itm(5)}, .open = {sandDug}});
    droprule(room, img(8), {spade}, "sand").unless(sandDug).play("sand").set(sandDug).whenAll({bricksBroken}).useUp();
    holder(room, img(11), "knife", {.end = 45, .items = {itm(7)}, .open = {bricksBroken}});
    droprule(room, img(11), {spade}, "knife")
        .unless(bricksBroken)
        .play("knife")
        .set(bricksBroken)
        .whenAll({sandDug})
        .useUp();

    // Ink brings back the book's faded procession, which opens the scribe's chest: the third scarab.
    stopclip(room, img(9), "book", {{2, bookOpen}, {5, pageInked}}).clickopen();
    droprule(room, img(9), {ink}, "book").needs(bookOpen).play("book", 3).useUp().set(pageInked);
    dialbox(room, img(10), "door4",
            {.dials = "dol", .targets = {6, 9, 10}, .needs = {pageInked}, .solved = deskOpen, .item = itm(6)});
    lockhint(room, img(10), "hint10", "door4", deskOpen);

    // The fourth is bound to the mummy's breast.
    holder(room, img(12), "skull", {.end = 10, .items = {itm(8)}, .open = {mummyCut}}).usedrop(dagger);

    // Each jar, given its scarab, breathes out a sign. Together they open the shrine under the jackal.
    constexpr Motion wakes = locksUntil(22);
    multisocket(room, img(13), "skull1",
                {{{side(1)}, "skull1", jarsAwake[0], wakes},
                 {{side(3)}, "skull2", jarsAwake[1], wakes},
                 {{side(6)}, "skull3", jarsAwake[2], wakes},
                 {{side(8)}, "skull4", jarsAwake[3], wakes}});
    dialbox(room, img(14), "door5",
            {.dials = "mol", .targets = {5, 2, 3, 4}, .needs = jarsAwake, .solved = shrineOpen, .item = itm(9)});
    lockhint(room, img(14), "hint14", "door5", shrineOpen);

    exitdoor(room).usedrop(ankh);
}

}  // namespace latchwick
