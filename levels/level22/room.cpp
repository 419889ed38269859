// The gem vault: a strongbox of sliding gems gives a clear diamond, a whetted knife shows the cutter's code, and two
// diamonds set beside the round vault door show the code of the safe that keeps its key.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/rowrotate.hpp"

namespace latchwick {

void level22(Room& room) {
    room.setForm(objslots);

    const Flag strongboxOpen = hit(), drawerOpen = hit(1), clearDiamondSet = hit(2), casketOpen = hit(3);
    const Flag bladeWhetted = hit(4), cutterChestOpen = hit(5), blueDiamondSet = hit(6), safeOpen = hit(7);
    const Item clearDiamond{"diamond1", obj(1)}, knife{"knife", obj(2)}, whetstone{"stone", obj(3)};
    const Item blueDiamond{"diamond2", obj(4)}, key{"key", obj(5)};

    hotspot(room, "click1", img(2));
    hotspot(room, "click2", img(3));
    hotspot(room, "click3", img(4));
    hotspot(room, "click4", img(5));
    hotspot(room, "click5", img(7));
    hotspot(room, "click6", img(8));
    hotspot(room, "click7", img(9));
    logolink(room, mainview, "logo");

    // The great strongbox: its rims say which gems belong in which rows. Its rows slide right and its columns down,
    // each press at once.
    rowrotate(room, img(2), "side1", {.solved = strongboxOpen, .items = {clearDiamond}},
              {.start = {2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1},
               .goal = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
               .genarr = {{1, 2, 3, 4},
                          {5, 6, 7, 8},
                          {9, 10, 11, 12},
                          {13, 14, 15, 16},
                          {1, 5, 9, 13},
                          {2, 6, 10, 14},
                          {3, 7, 11, 15},
                          {4, 8, 12, 16}},
               .glides = false});

    // The cutter's bench drawer holds a dull knife; an iron-bound casket holds a whetstone.
    holder(room, img(3), "side2", {.end = 15, .items = {knife}, .open = {drawerOpen}}).clickopen();
    holder(room, img(5), "side4", {.end = 10, .items = {whetstone}, .open = {casketOpen}}).clickopen();

    // Whetted, the blade shows the signs engraved on it: the code of the cutter's chest, which keeps a blue diamond.
    examineview(room, knife.slot, img(6));
    lockanim(room, img(6), "side5", 42, {bladeWhetted}).usedrop(whetstone.slot);
    dialbox(room, img(9), "side8",
            {.dials = "sol",
             .targets = {5, 4, 2},
             .needs = {bladeWhetted},
             .solved = cutterChestOpen,
             .usesUp = {knife.slot},
             .item = blueDiamond,
             .keepsAnswer = true});

    // Each diamond lights its setting beside the vault door, which shows one sign of the key safe's code.
    lockanim(room, img(4), "side3", 13, {clearDiamondSet}).usedrop(clearDiamond.slot);
    lockanim(room, img(7), "side6", 13, {blueDiamondSet}).usedrop(blueDiamond.slot);
    dialbox(room, img(8), "side7",
            {.dials = "sl",
             .targets = {4, 3},
             .needs = {clearDiamondSet, blueDiamondSet},
             .solved = safeOpen,
             .item = key,
             .keepsAnswer = true});

    // The key turns the great wheel, and the vault door swings open on the stair to the night.
    droprule(room, mainview, {key.slot}, "door").play("door").useUp();
    exitdoor(room);
}

}  // namespace latchwick
