// The woodcutter's cabin: five whittled animals wake the cuckoo, an axe finds the ladybirds, and the carved bear trades
// the door's star for honey.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level08(Room& room) {
    const Flags animalsHome{hit(2), hit(3), hit(4), hit(5), hit(6)};
    const Flag barkRead = hit(7), drawerOpen = hit(8), logSplit = hit(9), pineOpen = hit(10);
    const Flag cupboardOpen = hit(11), bearFed = hit(12);
    const Slot bark = side(6), axe = side(7), key = side(8), honey = side(9), star = side(10);

    hotspots(room, {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13});

    // Each animal has its own hollow on the clock. When all are home, the cuckoo brings out a roll of birch bark.
    std::vector<Socket> hollows;
    for (int n = 1; n <= 5; ++n) {
        looseItem(room, img(n + 1), itm(n), numbered("click", n + 1));
        hollows.push_back({{side(n)}, numbered("b", n), hit(n + 1)});
    }
    multisocket(room, img(7), "anim1", hollows).play("anim1");
    holder(room, img(7), "anim1", {.end = 15, .items = {itm(6)}, .open = animalsHome});

    // The trails on the bark show what each animal is after. That opens the bunk's drawer, which holds the axe.
    examineview(room, bark, img(8));
    stopclip(room, img(8), "paper", {{2, barkRead}}).clickopen();
    dialbox(room, img(9), "door1",
            {.dials = "aol",
             .targets = {6, 5, 3, 6, 4},
             .needs = {barkRead},
             .solved = drawerOpen,
             .usesUp = {bark},
             .item = itm(7)});
    lockhint(room, img(9), "hint9", "door1", drawerOpen);

    // The log splits in three. The ladybirds on each piece give the numbers for the door in the pine: a key.
    lockanim(room, img(10), "wood", 37, {logSplit}).usedrop(axe);
    hotspotmirror(room, "click10", 37, logSplit);
    dialbox(room, img(11), "door2",
            {.dials = "col", .targets = {2, 4, 5}, .needs = {logSplit}, .solved = pineOpen, .item = itm(8)});
    lockhint(room, img(11), "hint11", "door2", pineOpen);

    // The key opens the honey cupboard, and for honey the bear lets go of the star.
    holder(room, img(12), "box", {.end = 6, .items = {itm(9)}, .open = {cupboardOpen}}).usedrop(key);
    twoframeholder(room, img(13), "keeper", {.end = 2, .items = {itm(10)}, .open = {bearFed}}).usedrop(honey);

    // The star draws the door's bar.
    exitdoor(room).usedrop(star).showFrame("star");
}

}  // namespace latchwick
