// The observatory: the lens cabinet's cases are slid aside until the lens case sits on the eyepiece socket, and the
// cabinet gives the star atlas. The constellation chart opens the instrument box on a silver moon; oil lights the
// orrery's sun lamp, whose drawer keeps a sextant engraved with the signs of the chart chest: a red planet. Under the
// star rug lies a golden sun. The three discs in the atlas's orbits show the numbers of the key cupboard.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/slideblocks.hpp"
#include "levels/level46/lens_cabinet.hpp"

namespace latchwick {

void level46(Room& room) {
    const Flag cabinetSolved = hit(2), chartSeen = hit(3), instrumentBoxOpen = hit(4), lampLit = hit(5),
               sextantSeen = hit(6), chartChestOpen = hit(7), rugLifted = hit(8), atlasOpen = hit(9), moonSet = hit(10),
               planetSet = hit(11), sunSet = hit(12), keyCupboardOpen = hit(13);
    const Slot atlas = side(1), moonDisc = side(2), oilFlask = side(3), sextant = side(4), planetDisc = side(5),
               sunDisc = side(6), doorKey = side(7);

    hotspots(room, {2, 3, 4, 5, 6, 8, 9, 11});

    // The lens cabinet: a case is picked with a tap and moved a step by the brass buttons. On the socket, the lens
    // case lets the cabinet open on the star atlas.
    slideblocks(room, img(2), "door1", {.solved = cabinetSolved, .items = {itm(1)}}, lensCabinet);
    lockhint(room, img(2), "hint2", "door1", cabinetSolved);

    // The chart of three constellations opens the instrument box: a silver moon.
    viewflag(room, img(3), chartSeen);
    dialbox(room, img(4), "door2",
            {.dials = "aol", .targets = {4, 5, 2}, .needs = {chartSeen}, .solved = instrumentBoxOpen, .item = itm(2)});
    lockhint(room, img(4), "hint4", "door2", instrumentBoxOpen);

    // Oil in the orrery's sun lamp lights it, and its drawer slides out on a sextant; the sextant's arc bears the
    // chart chest's three signs. The chest keeps the sextant and gives a red planet.
    looseItem(room, img(5), itm(3), "click5");
    holder(room, img(6), "fire", {.end = 15, .items = {itm(4)}, .open = {lampLit}}).usedrop(oilFlask);
    examineview(room, sextant, img(7));
    viewflag(room, img(7), sextantSeen);
    dialbox(room, img(8), "door3",
            {.dials = "bol",
             .targets = {4, 3, 5},
             .needs = {sextantSeen},
             .solved = chartChestOpen,
             .usesUp = {sextant},
             .item = itm(5)});
    lockhint(room, img(8), "hint8", "door3", chartChestOpen);

    // Under a corner of the star rug lies a golden sun.
    twoframeholder(room, img(9), "mat", {.end = 2, .items = {itm(6)}, .open = {rugLifted}}).clickopen();

    // The atlas, opened, has three empty orbits; each disc goes into its own, wherever it is let go on the pages, and
    // shows a number there. The numbers open the key cupboard, which keeps the atlas.
    examineview(room, atlas, img(10));
    twoframeholder(room, img(10), "book", {.end = 2, .open = {atlasOpen}}).clickopen();
    multisocket(
        room, img(10), "book",
        {{.takes = {moonDisc}, .clip = "scale1", .filled = moonSet, .motion = appears, .needs = {atlasOpen}},
         {.takes = {planetDisc}, .clip = "scale2", .filled = planetSet, .motion = appears, .needs = {atlasOpen}},
         {.takes = {sunDisc}, .clip = "scale3", .filled = sunSet, .motion = appears, .needs = {atlasOpen}}});
    dialbox(room, img(11), "door4",
            {.dials = "col",
             .targets = {7, 10, 8},
             .needs = {moonSet, planetSet, sunSet},
             .solved = keyCupboardOpen,
             .usesUp = {atlas},
             .item = itm(7)});
    lockhint(room, img(11), "hint11", "door4", keyCupboardOpen);

    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
