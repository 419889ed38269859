// The barrow: a loose stone in the wall hides a bronze blade, which cuts the clay seal of the cist; in the cist, a
// roll of bark draws the standing stone's eight signs. Set, the stone's foot slides aside on four signs of the sky
// that open the first chest on a bronze axe. The axe splits the oak coffin, carved inside with five creatures: the
// second chest's, which holds a drinking horn. Set on the king's box, the horn opens it on the key of the round door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level40(Room& room) {
    const Flag stonePushed = hit(2), cistOpen = hit(3), barkRead = hit(4), standingStoneSet = hit(5),
               skyChestOpen = hit(6), coffinSplit = hit(7), creatureChestOpen = hit(8), kingsBoxOpen = hit(9);
    const Slot blade = side(1), bark = side(2), axe = side(3), horn = side(4), doorKey = side(5);

    hotspots(room, {2, 3, 5, 6, 7, 8, 9});

    // A loose stone in the wall slides out at a push, on a bronze blade; the blade cuts the seal of the cist.
    holder(room, img(2), "stone1", {.end = 15, .items = {itm(1)}, .open = {stonePushed}}).clickopen();
    holder(room, img(3), "stone2", {.end = 35, .items = {itm(2)}, .open = {cistOpen}}).usedrop(blade);

    // Unrolled, the bark draws the standing stone with its eight signs.
    examineview(room, bark, img(4));
    stopclip(room, img(4), "paper", {{2, barkRead}}).clickjump(2);

    // The standing stone opens nothing itself: its foot slides aside on four signs of the sky, and it keeps the bark.
    dialbox(room, img(5), "door1",
            {.dials = "aol",
             .targets = {3, 4, 4, 5, 2, 3, 5, 2},
             .needs = {barkRead},
             .solved = standingStoneSet,
             .usesUp = {bark},
             .end = 20,
             .keepsAnswer = true});
    lockhint(room, img(5), "hint5", "door1", standingStoneSet);

    dialbox(
        room, img(6), "door3",
        {.dials = "bol", .targets = {3, 6, 5, 4}, .needs = {standingStoneSet}, .solved = skyChestOpen, .item = itm(3)});
    lockhint(room, img(6), "hint6", "door3", skyChestOpen);

    // The axe splits the coffin's lid; five creatures are carved inside, and the second chest opens on them.
    lockanim(room, img(7), "wood", 40, {coffinSplit}).usedrop(axe);
    dialbox(room, img(8), "door4",
            {.dials = "col",
             .targets = {4, 3, 2, 5, 6},
             .needs = {coffinSplit},
             .solved = creatureChestOpen,
             .item = itm(4)});
    lockhint(room, img(8), "hint8", "door4", creatureChestOpen);

    // The horn sits in its mount on the king's box, which opens on the key of the round door.
    holder(room, img(9), "door2", {.end = 20, .items = {itm(5)}, .open = {kingsBoxOpen}}).usedrop(horn);

    // The round door rolls aside onto the moonlit downs.
    exitdoor(room, {.end = 70}).usedrop(doorKey);
}

}  // namespace latchwick
