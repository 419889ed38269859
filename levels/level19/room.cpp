// The fisher's grotto: five tally sticks give the tackle chest its notches, the glowing floats in the old net light
// the float chest, the ship's lantern shows the strongbox its signs, three fish in the tide pool wake the boat's fish
// box, and the soundings on the sea chart open the brass sea chest that holds the key of the sea gate.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level19(Room& room) {
    room.setForm(objslots);

    const Flag potOpen = hit(), bucketOpen = hit(1);
    const Flag fishStickIn = hit(2), shellStickIn = hit(3), anchorStickIn = hit(4), starStickIn = hit(5);
    const Flag hookStickIn = hit(6), tackleChestOpen = hit(7), floatsSeen = hit(8), floatChestOpen = hit(9);
    const Flag lanternLit = hit(10), strongboxOpen = hit(11), poolAwake = hit(15), fishBoxOpen = hit(16);
    const Flag chartUnfolded = hit(17), seaChestOpen = hit(18);
    const Item fishStick{"stick1", obj(1)}, shellStick{"stick2", obj(2)}, anchorStick{"stick3", obj(3)};
    const Item starStick{"stick4", obj(4)}, hookStick{"stick5", obj(5)};
    const Item redFish{"fiah1", obj(6)}, blueFish{"meen", obj(7)}, matches{"thir", obj(8)};
    const Item goldFish{"fiash3", obj(9)}, chart{"map1", obj(10)}, key{"key", obj(11)};

    hotspot(room, "stick11", img(2));
    for (int n = 1; n <= 2; ++n) hotspot(room, numbered("click", n), img(n + 2));
    hotspot(room, "stick44", img(5));
    hotspot(room, "stick55", img(6));
    for (int n = 3; n <= 4; ++n) hotspot(room, numbered("click", n), img(n + 4));
    hotspot(room, "click5", img(9), floatsSeen);
    hotspot(room, "click6", img(10));
    hotspot(room, "thirr", img(11));
    for (int n = 7; n <= 8; ++n) hotspot(room, numbered("click", n), img(n + 5));
    for (int n = 9; n <= 10; ++n) hotspot(room, numbered("click", n), img(n + 6));
    hotspot(room, "click11", img(18));

    // Five tally sticks: one on the quay, one in the lobster pot, one in the bait bucket, one on the rocks and one
    // caught in the net.
    looseItem(room, img(2), fishStick, "stick11");
    twoframeholder(room, img(3), "side1", {.end = 3, .items = {shellStick}, .open = {potOpen}}).clickjump(3);
    holder(room, img(4), "side2", {.end = 10, .items = {anchorStick}, .open = {bucketOpen}}).clickopen();
    looseItem(room, img(5), starStick, "stick44");
    looseItem(room, img(6), hookStick, "stick55");

    // Each goes into the hole of the tally rack that bears its head. Their notches, left to right, open the tackle
    // chest, which has the same heads over its dials.
    multisocket(room, img(7), "side3",
                {{{fishStick.slot}, "side3", fishStickIn, playsTo(4)},
                 {{shellStick.slot}, "side4", shellStickIn, playsTo(4)},
                 {{anchorStick.slot}, "side5", anchorStickIn, playsTo(4)},
                 {{starStick.slot}, "side6", starStickIn, playsTo(4)},
                 {{hookStick.slot}, "side7", hookStickIn, playsTo(4)}});
    dialbox(room, img(8), "side8",
            {.dials = "col",
             .targets = {3, 2, 5, 4, 7},
             .needs = {fishStickIn, shellStickIn, anchorStickIn, starStickIn, hookStickIn},
             .solved = tackleChestOpen,
             .item = redFish,
             .keepsAnswer = true});
    lockhint(room, img(8), "hint8", "side8", tackleChestOpen);

    // The old net on the wall holds sixteen glass floats, ten of them glowing. Lit the same way, the float chest's
    // sixteen caps open it.
    dialbox(room, img(10), "side9",
            {.dials = "sol",
             .targets = {2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1, 2, 2, 1, 2, 2},
             .needs = {floatsSeen},
             .solved = floatChestOpen,
             .item = blueFish,
             .end = 2,
             .keepsAnswer = true});
    lockhint(room, img(10), "hint10", "side9", floatChestOpen);

    // The matches light the ship's lantern, whose coloured panes show the strongbox's three signs.
    lockanim(room, img(12), "side10", 13, {lanternLit}).usedrop(matches.slot);
    looseItem(room, img(11), matches, "thirr");
    dialbox(room, img(13), "side11",
            {.dials = "sym",
             .targets = {2, 3, 4},
             .needs = {lanternLit},
             .solved = strongboxOpen,
             .item = goldFish,
             .end = 10,
             .keepsAnswer = true});
    lockhint(room, img(13), "hint13", "side11", strongboxOpen);

    // Three fish, each in its own outline on the floor of the tide pool. With all three, the pool lights up the signs
    // that open the fish box in the boat.
    lockanim(room, img(15), "side12", 14, {poolAwake});
    multisocket(room, img(15), "side12",
                {{{redFish.slot}, "fish1", hit(12), appears},
                 {{blueFish.slot}, "fish2", hit(13), appears},
                 {{goldFish.slot}, "fish3", hit(14), appears}})
        .play("side12")
        .set(poolAwake);
    dialbox(room, img(16), "side13",
            {.dials = "sy",
             .targets = {2, 3, 5},
             .needs = {poolAwake},
             .solved = fishBoxOpen,
             .item = chart,
             .end = 10,
             .keepsAnswer = true});
    lockhint(room, img(16), "hint16", "side13", fishBoxOpen);

    // Unfolded, the sea chart gives nine soundings, laid out like the nine dials beside the brass sea chest.
    examineview(room, chart.slot, img(17));
    stopclip(room, img(17), "side14", {{2, chartUnfolded}}).clickjump(2);
    dialbox(room, img(18), "side15",
            {.dials = "tap",
             .targets = {8, 9, 7, 4, 6, 8, 3, 5, 10},
             .needs = {chartUnfolded},
             .solved = seaChestOpen,
             .usesUp = {chart.slot},
             .item = key,
             .end = 10,
             .keepsAnswer = true});
    lockhint(room, img(18), "hint18", "side15", seaChestOpen);

    // The key opens the sea gate onto the night.
    droprule(room, mainview, {key.slot}, "door").play("door").useUp();
    exitdoor(room, {.end = 20});
}

}  // namespace latchwick
