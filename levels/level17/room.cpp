// The gatehouse: the watch's banner, its shields and its helmets open the guard's lockers one by one, three lamps lit
// with the watch's oil show the numbers of the dispatch box, and the dispatch's watchword opens the warden's strongbox.
// Its candle lights the alcove where the key of the great gate hangs.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level17(Room& room) {
    room.setForm(objslots);

    const Flag bannerCut = hit(), skyChestOpen = hit(1), friezeSeen = hit(2), shieldCabinetOpen = hit(3);
    const Flag helmetsCompared = hit(4), lockerOpen = hit(7);
    const Flag roundLampLit = hit(8), tallLampLit = hit(9), sixSidedLampLit = hit(10), lampBoxOpen = hit(11);
    const Flag dispatchRead = hit(12), strongboxOpen = hit(13), alcoveLit = hit(14);
    const Item axe{"axe", obj(1)}, kettleHat{"capp1", obj(2)}, nasalHelm{"capp2", obj(3)}, morion{"capp3", obj(4)};
    const Item oilJug{"juge", obj(5)}, dispatchCase{"letbox", obj(6)}, candle{"cand", obj(7)}, key{"key", obj(8)};

    hotspot(room, "axe1", img(2));
    for (int n = 1; n <= 3; ++n) hotspot(room, numbered("click", n), img(n + 2));
    hotspot(room, "cap11", img(6));
    for (int n = 4; n <= 6; ++n) hotspot(room, numbered("click", n), img(n + 4));
    for (int n = 7; n <= 8; ++n) hotspot(room, numbered("click", n), img(n + 5));

    // The woodsman's axe in the chopping block cuts the cord of the watch's banner, which unrolls on its device.
    looseItem(room, img(2), axe, "axe1");
    lockanim(room, img(3), "side1", 33, {bannerCut}).usedrop(axe.slot);
    dialbox(room, img(4), "side2",
            {.dials = "sol",
             .targets = {3, 2, 4},
             .needs = {bannerCut},
             .solved = skyChestOpen,
             .item = kettleHat,
             .keepsAnswer = true});

    // Eight shields are painted over the gate, and only there: the armoury cabinet takes their charges in their order.
    hotspot(room, "click9", img(14), friezeSeen);
    dialbox(room, img(5), "side3",
            {.dials = "sym",
             .targets = {6, 5, 3, 4, 9, 2, 7, 8},
             .needs = {friezeSeen},
             .solved = shieldCabinetOpen,
             .item = nasalHelm,
             .keepsAnswer = true});

    // The morion hangs by the bench. Laid side by side, the three helmets count out the guard's locker.
    looseItem(room, img(6), morion, "cap11");
    itemviews(room, img(7), {{kettleHat.slot, "cap1"}, {nasalHelm.slot, "cap2"}, {morion.slot, "cap3"}},
              helmetsCompared);
    dialbox(room, img(8), "side4",
            {.dials = "col",
             .targets = {2, 5, 3},
             .needs = {helmetsCompared},
             .solved = lockerOpen,
             .usesUp = {kettleHat.slot, nasalHelm.slot, morion.slot},
             .item = oilJug,
             .keepsAnswer = true});

    // The jug fills the three cold lamps in any order; each shows its numeral when it burns.
    multiuse(room, img(9), oilJug.slot,
             {{"side5", roundLampLit, locksUntil(15)},
              {"side6", tallLampLit, locksUntil(15)},
              {"side7", sixSidedLampLit, locksUntil(15)}});
    dialbox(room, img(10), "side8",
            {.dials = "no",
             .targets = {7, 8, 10},
             .needs = {roundLampLit, tallLampLit, sixSidedLampLit},
             .solved = lampBoxOpen,
             .item = dispatchCase,
             .keepsAnswer = true});

    // The dispatch in the case gives the night's watchword, which opens the warden's strongbox.
    examineview(room, dispatchCase.slot, img(11));
    stopclip(room, img(11), "side9", {{3, dispatchRead}}).clickjump(3);
    dialbox(room, img(12), "side10",
            {.dials = "let",
             .targets = {5, 2, 9, 7, 8, 6, 10, 10},
             .needs = {dispatchRead},
             .solved = strongboxOpen,
             .usesUp = {dispatchCase.slot},
             .item = candle,
             .keepsAnswer = true});

    // The candle lights the dark alcove's lantern, and the key shows on its hook. It opens the great gate.
    holder(room, img(13), "side11", {.end = 15, .items = {key}, .open = {alcoveLit}}).usedrop(candle.slot);
    exitdoor(room).usedrop(key.slot);
}

}  // namespace latchwick
