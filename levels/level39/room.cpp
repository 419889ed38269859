// The ossuary: three bones carved with notches, from the niche, the floor and the urn, laid on their slab open the
// first chest on a water jug and a panel. The jug fills the stone font, and the candles from the three pumpkins on
// the ledge, floated on it one by one, throw three shadows on its back: the second chest's, which gives the other
// panel. Hung in the two frames on the wall, the panels show the third chest's shapes, and it gives the key of the
// gate up the stair.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level39(Room& room) {
    const Flag bonesChestOpen = hit(7), fontFull = hit(14), shadowChestOpen = hit(15), leftFrameFilled = hit(16),
               rightFrameFilled = hit(17), shapesChestOpen = hit(18);
    const Slot jug = side(5), rightPanel = side(4), leftPanel = side(9), gateKey = side(10);
    const Slots candles{side(6), side(7), side(8)};

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

    // A bone lies in the niche behind its stone, one by the wall, one in the urn.
    holder(room, img(2), "door1", {.end = 15, .items = {itm(1)}, .open = {hit(2)}}).clickopen();
    looseItem(room, img(3), itm(2), "click3");
    holder(room, img(4), "door2", {.end = 15, .items = {itm(3)}, .open = {hit(3)}}).clickopen();

    // Laid on the slab, each in its own place, the bones show their notches to the first chest.
    multisocket(room, img(5), "bone1",
                {{.takes = {side(1)}, .clip = "bone1", .filled = hit(4), .motion = appears},
                 {.takes = {side(2)}, .clip = "bone2", .filled = hit(5), .motion = appears},
                 {.takes = {side(3)}, .clip = "bone3", .filled = hit(6), .motion = appears}});
    dialbox(room, img(6), "door3",
            {.dials = "aol",
             .targets = {8, 5, 6},
             .needs = {hit(4), hit(5), hit(6)},
             .solved = bonesChestOpen,
             .item = itm(5),
             .others = {itm(4)}});
    lockhint(room, img(6), "hint6", "door3", bonesChestOpen);

    // Each pumpkin on the ledge holds a floating candle.
    for (int pumpkin = 1; pumpkin <= 3; ++pumpkin) {
        holder(room, img(6 + pumpkin), numbered("pump", pumpkin),
               {.end = 15, .items = {itm(5 + pumpkin)}, .open = {hit(7 + pumpkin)}})
            .clickopen();
    }

    // The jug fills the font; the candles float on it in any order, each lighting one shadow on its back.
    stagedtarget(room, img(10), "pot",
                 {{{jug}, hit(11), 2}, {candles, hit(12), 11}, {candles, hit(13), 23}, {candles, fontFull, 34}});
    dialbox(room, img(11), "door4",
            {.dials = "col", .targets = {5, 2, 4}, .needs = {fontFull}, .solved = shadowChestOpen, .item = itm(9)});
    lockhint(room, img(11), "hint11", "door4", shadowChestOpen);

    // The two panels hang in the frames on the wall, each showing a shape; the third chest opens on them.
    stopclip(room, img(12), "wood1", {{2, leftFrameFilled}}).usedrop(leftPanel);
    stopclip(room, img(12), "wood2", {{2, rightFrameFilled}}).usedrop(rightPanel);
    dialbox(room, img(13), "door5",
            {.dials = "dol",
             .targets = {4, 5},
             .needs = {leftFrameFilled, rightFrameFilled},
             .solved = shapesChestOpen,
             .item = itm(10)});
    lockhint(room, img(13), "hint13", "door5", shapesChestOpen);

    // The gate swings open on the stair up to the moonlit churchyard.
    exitdoor(room, {.end = 80}).usedrop(gateKey);
}

}  // namespace latchwick
