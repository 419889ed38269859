// The wrecked ship's hold: the sea chest's numbered tiles give up the rum, the rum lays the drowned cook to rest, his
// oyster hides the locker key, the locker's crank draws the four bolts of the purser's strongbox, the purser's log
// opens the captain's coffer, and the doubloon, laid in each of the three offering dishes, lights the lamps of the
// shrine that keeps the key of the gunport.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"
#include "engine/token.hpp"

namespace latchwick {

void level31(Room& room) {
    const Flag chestOpen = hit(2), cookAtRest = hit(3), lockerOpen = hit(4), boltsDrawn = hit(5),
               strongboxOpen = hit(6);
    const Flag logRead = hit(7), cofferOpen = hit(8), shrineOpen = hit(18);
    const Slot rum = side(1), oyster = side(2), lockerKey = side(3), crank = side(4), log = side(5), doubloon = side(6),
               gunportKey = side(7);

    hotspots(room, {2, 3, 5, 6, 7, 10, 11});
    hotspot(room, "click8", img(9));

    // The sea chest's sixteen tiles, numbered in the wrong order, are slid back one square at a time: the rum.
    std::vector<std::vector<int>> neighbours(16);
    for (int tile = 1; tile <= 16; ++tile) {
        const int row = (tile - 1) / 4, column = (tile - 1) % 4;
        auto& next = neighbours[static_cast<std::size_t>(tile - 1)];
        if (column > 0) next.push_back(tile - 1);
        if (row > 0) next.push_back(tile - 4);
        if (column < 3) next.push_back(tile + 1);
        if (row < 3) next.push_back(tile + 4);
    }
    Faces reversed, inOrder;
    for (int tile = 1; tile <= 16; ++tile) reversed.push_back(17 - tile), inOrder.push_back(tile);
    tileswap(room, img(2), "door1", {.solved = chestOpen, .items = {itm(1)}},
             {.start = reversed, .goal = inOrder, .genarr = neighbours});
    lockhint(room, img(2), "hint2", "door1", chestOpen);

    // The drowned cook holds out his empty mug. Given the rum, he drinks and goes to rest, and leaves his oyster.
    holder(room, img(3), "ghost", {.end = 15, .items = {itm(2)}, .open = {cookAtRest}}).usedrop(rum);

    // Opened, the oyster holds the locker key.
    examineview(room, oyster, img(4));
    room.inventory().clip(lockerKey);
    room.onCreate(img(4), "itm3",
                  [&room, key = itm(3).replacing(oyster)](Clip& clip) { room.inventory().arm(clip, key); });

    // The key opens the bosun's locker: the crank.
    holder(room, img(5), "door2", {.end = 20, .items = {itm(4)}, .open = {lockerOpen}}).usedrop(lockerKey);

    // The crank draws the first of the strongbox's bolts, and each bolt knocks the next one back. Under each lies a
    // sign of the strongbox's dials.
    const std::vector<std::pair<std::string, int>> bolts{{"bolt1", 42}, {"bolt2", 30}, {"bolt3", 20}, {"bolt4", 35}};
    for (std::size_t n = 0; n < bolts.size(); ++n) {
        lockanim(room, img(6), bolts[n].first, bolts[n].second, {boltsDrawn});
        if (n + 1 < bolts.size()) chainanim(room, img(6), bolts[n].first, bolts[n].second, bolts[n + 1].first);
    }
    droprule(room, img(6), {crank}, "bolt1").play("bolt1").useUp().set(boltsDrawn);
    // The socket shows above the strongbox's dials too, and takes the crank there as well.
    droprule(room, img(7), {crank}, "bolt1").play("bolt1").useUp().set(boltsDrawn);

    // The four signs, in the bolts' order, open the strongbox: the purser's log.
    dialbox(room, img(7), "door3",
            {.dials = "aol", .targets = {4, 2, 1, 3}, .needs = {boltsDrawn}, .solved = strongboxOpen, .item = itm(5)});
    lockhint(room, img(7), "hint7", "door3", strongboxOpen);

    // The log's last page, read, gives the captain's coffer its four counts: the doubloon.
    examineview(room, log, img(8));
    viewflag(room, img(8), logRead);
    dialbox(room, img(9), "door4",
            {.dials = "bol",
             .targets = {9, 8, 7, 10},
             .needs = {logRead},
             .solved = cofferOpen,
             .usesUp = {log},
             .item = itm(6)});
    lockhint(room, img(9), "hint9", "door4", cofferOpen);

    // The doubloon may lie in any of the three offering dishes, and is taken back with a tap. In each it lights a
    // row of the shrine's lamps.
    movabletoken(room, img(10), {doubloon, shrineOpen},
                 {{"bowl1", "gold1", hit(15), hit(10), hit(9)},
                  {"bowl2", "gold2", hit(16), hit(12), hit(11)},
                  {"bowl3", "gold3", hit(17), hit(14), hit(13)}});

    // Once every dish has held it, the three rows of lamps lit as they showed open the shrine: the gunport key.
    dialbox(room, img(11), "door5",
            {.dials = "dol",
             .targets = {1, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2},
             .needs = {hit(15), hit(16), hit(17)},
             .solved = shrineOpen,
             .usesUp = {doubloon},
             .item = itm(7)});
    lockhint(room, img(11), "hint11", "door5", shrineOpen);

    // The key opens the gunport onto the moonlit sea.
    exitdoor(room).usedrop(gunportKey);
}

}  // namespace latchwick
