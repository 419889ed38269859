// The fruit-seller's wagon: four price tags each give one window of the till, the till gives a paper bag whose folds
// open the fruit drawer on a banana, the monkey trades the banana for its tea tin, the number rail gives the tin's
// little key, the tin holds the crank of the hoist, and the basket that the hoist lowers from the roof holds the key
// of the wagon's back door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level29(Room& room) {
    room.setForm(objslots);

    const Flag appleTagRead = hit(), pearTagRead = hit(1), plumTagRead = hit(2), lemonTagRead = hit(3);
    const Flag tillOpen = hit(4), firstFoldOpen = hit(5), bagOpen = hit(6), drawerOpen = hit(7), monkeyFed = hit(8);
    const Flag railInOrder = hit(9), tinOpen = hit(10), basketLowered = hit(11);
    const Item bag{"bad", obj(1)}, banana{"bana", obj(2)}, tin{"bana1", obj(3)}, tinKey{"oosi", obj(4)};
    const Item crank{"oosi1", obj(5)}, key{"key", obj(6)};

    hotspot(room, "click1", img(2));
    hotspot(room, "click2", img(3));
    hotspot(room, "click3", img(4));
    hotspot(room, "click4", img(5));
    hotspot(room, "click5", img(6));
    hotspot(room, "click6", img(8));
    hotspot(room, "click9", img(9));
    hotspot(room, "click7", img(10));

    // Four crates of fruit, each with the seller's price tag tied on. A tag draws the till with one window filled: the
    // pips that window must show.
    viewflag(room, img(2), appleTagRead);
    viewflag(room, img(3), pearTagRead);
    viewflag(room, img(4), plumTagRead);
    viewflag(room, img(5), lemonTagRead);

    // The till on the counter opens on the four counts, once all four tags have been read, on a folded paper bag.
    dialbox(room, img(6), "side1",
            {.dials = "sol",
             .targets = {6, 8, 2, 4},
             .needs = {appleTagRead, pearTagRead, plumTagRead, lemonTagRead},
             .solved = tillOpen,
             .item = bag});
    lockhint(room, img(6), "hint6", "side1", tillOpen);

    // The bag unfolds in two steps, each showing the fruit for one window of the drawer. Every tap after the first
    // shows the bag wide open.
    examineview(room, bag.slot, img(7));
    stopclip(room, img(7), "side2", {{2, firstFoldOpen}, {3, bagOpen}});
    room.onEntry(img(7), [&room, firstFoldOpen, bagOpen] {
        Clip& paper = room.scene()["side2"];
        armClick(paper, [&room, &paper, firstFoldOpen, bagOpen] {
            const bool unfolded = room.isSet(firstFoldOpen);
            paper.gotoAndStop(unfolded ? 3 : 2);
            room.set(unfolded ? bagOpen : firstFoldOpen);
        });
    });

    // The fruit drawer turns to the two fruits and keeps the bag; inside lies a banana.
    dialbox(room, img(8), "side3",
            {.dials = "sl",
             .targets = {3, 5},
             .needs = {bagOpen},
             .solved = drawerOpen,
             .usesUp = {bag.slot},
             .item = banana});
    lockhint(room, img(8), "hint8", "side3", drawerOpen);

    // The monkey on the barrel hugs its tea tin. Given the banana, it sets the tin down to eat.
    holder(room, img(9), "side6", {.end = 60, .items = {tin}, .open = {monkeyFed}}).usedrop(banana.slot);
    hotspotmirror(room, "click9", 60, monkeyFed);
    // The main view's monkey is a picture of the close-up's, under another name: it lets the tin go once it is taken.
    room.onEntry(mainview, [&room, tinTaken = room.takenFlag(tin.slot)] {
        room.scene()["click9.bana1"].setVisible(!room.isSet(tinTaken));
    });

    // The number rail over the counter: nine plates, each changing places only with its neighbours, put in the order
    // cut into the rail beneath them. In order, the rail's drawer slides out on a little brass key.
    tileswap(room, img(10), "side4", {.solved = railInOrder, .items = {tinKey}},
             {.start = {6, 7, 8, 9, 1, 2, 3, 4, 5},
              .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9},
              .genarr = {{2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8}}});
    lockhint(room, img(10), "hint10", "side4", railInOrder);

    // The key opens the tin, and the hoist's crank inside takes the tin's place in the pocket.
    examineview(room, tin.slot, img(11));
    holder(room, img(11), "side5", {.end = 27, .items = {crank.replacing(tin.slot)}, .open = {tinOpen}})
        .usedrop(tinKey.slot);

    // The crank winds the hoist by the door, and the basket comes down from the roof with the key in it.
    holder(room, mainview, "side7", {.end = 23, .items = {key}, .open = {basketLowered}}).usedrop(crank.slot);

    // The key opens the back door onto the lit night; nothing takes a tap while it swings.
    exitdoor(room).usedrop(key.slot);
}

}  // namespace latchwick
