// The witch's kitchen: her coin opens the dresser, her shears free a toadstool, and the brew shows the way to the
// horseshoe that unbolts the stable door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level04(Room& room) {
    const Flag coinTurned = hit(2), dresserOpen = hit(3), twineCut = hit(4), brewed = hit(5), ovenOpen = hit(6),
               shoeHung = hit(7);
    const Slot coin = side(1), shears = side(2), toadstool = side(3), horseshoe = side(4);

    hotspots(room, {2, 4, 5, 6, 7});

    // A coin lies by the cat's paw. The creatures on its reverse, counted, open the dresser: the shears.
    looseItem(room, img(2), itm(1), "click2");
    examineview(room, coin, img(3));
    stopclip(room, img(3), "coin", {{2, coinTurned}}).clickopen();
    dialbox(room, img(4), "door1",
            {.dials = "aol",
             .targets = {3, 1, 2, 10},
             .needs = {coinTurned},
             .solved = dresserOpen,
             .usesUp = {coin},
             .item = itm(2)});
    lockhint(room, img(4), "hint4", "door1", dresserOpen);

    // The shears cut the twine round the hamper, which holds the toadstool.
    holder(room, img(5), "door2", {.end = 30, .items = {itm(3)}, .open = {twineCut}}).usedrop(shears);

    // The toadstool brings the pot to the boil. The signs in its bubbles, smallest first, open the bread oven.
    lockanim(room, img(6), "pot", 27, {brewed}).usedrop(toadstool);
    hotspotmirror(room, "click6", 27, brewed);
    dialbox(room, img(7), "door3",
            {.dials = "bol", .targets = {6, 2, 3, 5}, .needs = {brewed}, .solved = ovenOpen, .item = itm(4)});
    lockhint(room, img(7), "hint7", "door3", ovenOpen);

    // The horseshoe from the oven goes back on the door.
    exitdoor(room).usedrop(horseshoe).set(shoeHung);
}

}  // namespace latchwick
