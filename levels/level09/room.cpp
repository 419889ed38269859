// The wine cellar: six bottles fill three glasses, the press prints its signs, and the cooper's axe points the way to
// the hatch's key.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level09(Room& room) {
    const Flag tunOpen = hit(2), stoneMoved = hit(3), drawerOpen = hit(10), pressTurned = hit(11);
    const Flag cupboardOpen = hit(12), axeHung = hit(13), kegOpen = hit(14);
    const Flags poured{hit(4), hit(5), hit(6), hit(7), hit(8), hit(9)};
    const Slots green{side(1)}, gold{side(2), side(3)}, red{side(4), side(5), side(6)};
    const Slot wheel = side(7), axe = side(8), key = side(9);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

    // One bottle is inside the great tun, one behind a loose stone, and four stand about the cellar.
    holder(room, img(2), "door1", {.end = 15, .items = {itm(1)}, .open = {tunOpen}}).clickopen();
    holder(room, img(3), "stone2", {.end = 15, .items = {itm(2)}, .open = {stoneMoved}}).clickopen();
    for (int n = 4; n <= 7; ++n) {
        looseItem(room, img(n), itm(n - 1), numbered("click", n));
    }

    // Each wine has its glass, and each bottle fills one measure. The measures open the table's drawer.
    multisocket(room, img(8), "glass1",
                {{green, "glass1", hit(4), playsTo(7)},
                 {gold, "glass2", hit(5), playsTo(7)},
                 {gold, "glass2", hit(6), playsTo(14).startingAt(8)},
                 {red, "glass3", hit(7), playsTo(7)},
                 {red, "glass3", hit(8), playsTo(14).startingAt(8)},
                 {red, "glass3", hit(9), playsTo(21).startingAt(15)}});
    dialbox(room, img(9), "door2",
            {.dials = "aol", .targets = {2, 3, 4}, .needs = poured, .solved = drawerOpen, .item = itm(7)});
    lockhint(room, img(9), "hint9", "door2", drawerOpen);

    // The wheel turns the press, whose juice stains the signs that open the cupboard under the stair.
    lockanim(room, img(10), "art", 10, {pressTurned}).usedrop(wheel);
    hotspotmirror(room, "click10", 10, pressTurned);
    dialbox(room, img(11), "door3",
            {.dials = "bol", .targets = {9, 7, 8}, .needs = {pressTurned}, .solved = cupboardOpen, .item = itm(8)});
    lockhint(room, img(11), "hint11", "door3", cupboardOpen);

    // Back on its pegs, the axe points at two signs with its blade and its haft. They open the cooper's keg.
    stopclip(room, img(12), "axe", {{2, axeHung}}).usedrop(axe);
    dialbox(room, img(13), "door4",
            {.dials = "col", .targets = {5, 6}, .needs = {axeHung}, .solved = kegOpen, .item = itm(9)});
    lockhint(room, img(13), "hint13", "door4", kegOpen);

    // The key undoes the padlock on the hatch.
    exitdoor(room).usedrop(key);
}

}  // namespace latchwick
