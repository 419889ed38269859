// The vampire hunter's lodging: his notebook's five marks open his trunk on a silver crucifix; the reliquary's nine
// tiles, turned round its heart, give holy water; the crock keeps a braid of garlic. A hip flask, a tin and a sealed
// pouch each hide a phial of lamp oil, and the oils, poured into the feeder lamp, light its three glasses: their signs
// open the match safe. The match lights the candle whose shadows open the stake case. The four tools of the trade,
// turned over on the table, show the signs of the hunter's case, which keeps the key of the door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level43(Room& room) {
    const Flag notebookSeen = hit(2), trunkOpen = hit(3), reliquaryWon = hit(4), crockOpen = hit(5),
               satchelOpen = hit(6), greenLit = hit(10), redLit = hit(11), blueLit = hit(12), matchSafeOpen = hit(13),
               candleLit = hit(14), stakeCaseOpen = hit(15), huntersCaseOpen = hit(20);
    const Flags toolsTurned{hit(16), hit(17), hit(18), hit(19)};
    const Slot crucifix = side(1), holyWater = side(2), garlic = side(3), flask = side(4), tin = side(5),
               pouch = side(6), greenOil = side(7), redOil = side(8), blueOil = side(9), match = side(10),
               stake = side(11);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 17});

    // The notebook pinned by the door draws the five marks of the beast that open the hunter's trunk.
    viewflag(room, img(2), notebookSeen);
    dialbox(room, img(3), "door1",
            {.dials = "aol", .targets = {4, 2, 3, 5, 6}, .needs = {notebookSeen}, .solved = trunkOpen, .item = itm(1)});
    lockhint(room, img(3), "hint3", "door1", trunkOpen);

    // The reliquary's nine tiles: each of the ring of eight changes places only with the heart. In their numbers'
    // order from the marked corner, the heart last, they open it on the holy water.
    std::vector<std::vector<int>> throughTheHeart(9, {9});
    throughTheHeart[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    tileswap(room, img(4), "door2", {.solved = reliquaryWon, .items = {itm(2)}},
             {.start = {6, 7, 8, 9, 1, 2, 3, 4, 5}, .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9}, .genarr = throughTheHeart});
    lockhint(room, img(4), "hint4", "door2", reliquaryWon);

    // The crock keeps a braid of garlic and the satchel a hip flask; a tin lies on the sill, a sealed pouch on the
    // night table.
    holder(room, img(5), "pot", {.end = 15, .items = {itm(3)}, .open = {crockOpen}}).clickopen();
    holder(room, img(6), "pot1", {.end = 15, .items = {itm(4)}, .open = {satchelOpen}}).clickopen();
    looseItem(room, img(7), itm(5), "click7");
    looseItem(room, img(8), itm(6), "click8");

    // Looked at closely, the flask, the tin and the pouch open on phials of green, red and blue oil.
    const std::array<std::tuple<Slot, View, const char*, Flag, Item>, 3> containers{{
        {flask, img(9), "candy1", hit(7), itm(7).replacing(flask)},
        {tin, img(10), "candy2", hit(8), itm(8).replacing(tin)},
        {pouch, img(11), "candy3", hit(9), itm(9).replacing(pouch)},
    }};
    for (const auto& [slot, view, candy, opened, oil] : containers) {
        examineview(room, slot, view);
        twoframeholder(room, view, candy, {.end = 2, .items = {oil}, .open = {opened}}).clickopen();
    }

    // Each oil poured into the feeder's funnel runs to the glass of its own colour and lights it with a sign. The
    // three signs, left to right, open the match safe.
    multisocket(room, img(12), "lamp1",
                {{.takes = {greenOil}, .clip = "lamp3", .filled = greenLit, .motion = playsTo(5)},
                 {.takes = {redOil}, .clip = "lamp1", .filled = redLit, .motion = playsTo(5)},
                 {.takes = {blueOil}, .clip = "lamp2", .filled = blueLit, .motion = playsTo(5)}});
    dialbox(room, img(13), "door3",
            {.dials = "bol",
             .targets = {2, 3, 4},
             .needs = {greenLit, redLit, blueLit},
             .solved = matchSafeOpen,
             .item = itm(10)});
    lockhint(room, img(13), "hint13", "door3", matchSafeOpen);

    // The match lights the candle, and its flame throws three shadows on the wall: the stake case's signs.
    lockanim(room, img(14), "candle", 20, {candleLit}).usedrop(match);
    dialbox(room, img(15), "door4",
            {.dials = "col", .targets = {2, 4, 3}, .needs = {candleLit}, .solved = stakeCaseOpen, .item = itm(11)});
    lockhint(room, img(15), "hint15", "door4", stakeCaseOpen);

    // Laid out on the table, each of the four tools turns over once and shows a sign under it. The four signs open
    // the hunter's case, which takes the tools back and gives up the key of the door.
    itemviews(room, img(16), jumps,
              {{crucifix, "garlic1", toolsTurned[0]},
               {holyWater, "garlic2", toolsTurned[1]},
               {garlic, "garlic3", toolsTurned[2]},
               {stake, "garlic4", toolsTurned[3]}});
    dialbox(room, img(17), "door5",
            {.dials = "rol",
             .targets = {5, 4, 4, 3},
             .needs = toolsTurned,
             .solved = huntersCaseOpen,
             .usesUp = {crucifix, holyWater, garlic, stake},
             .item = itm(12)});
    lockhint(room, img(17), "hint17", "door5", huntersCaseOpen);

    exitdoor(room).usedrop(side(12));
}

}  // namespace latchwick
