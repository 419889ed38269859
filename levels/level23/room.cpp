// The music room: the numbered stops of the organ's puzzle board go home and give a moonstone; the bench keeps the
// music box's crank, the music box a clockwork songbird, the bird's cage a key and the key the violin case with a
// second moonstone. The two moonstones open the two portraits, which hide the halves of the key to the terrace.

#include "engine/engine.hpp"
#include "engine/puzzles/blankslide.hpp"

namespace latchwick {

void level23(Room& room) {
    room.setForm(objslots);

    const Flag boardWon = hit(), benchOpen = hit(1), musicBoxWound = hit(2), birdSang = hit(3), caseOpen = hit(4);
    const Flag ladyOpen = hit(5), lordOpen = hit(6), keyJoined = hit(8);
    const Item moonstone{"stone1", obj(1)}, crank{"eragu", obj(2)}, songbird{"mic", obj(3)}, key{"key", obj(4)};
    const Item secondMoonstone{"stone2", obj(5)}, clefHalf{"hkey1", obj(6)}, bitHalf{"hkey2", obj(7)};
    const Item terraceKey = Item{"key1", obj(8)}.replacing({clefHalf.slot, bitHalf.slot});

    hotspot(room, "click1", img(2));
    for (int n = 2; n <= 5; ++n) hotspot(room, numbered("click", n), img(n + 2));
    hotspot(room, "click6", img(9));
    hotspot(room, "click7", img(10));

    // The board on the organ: each ivory stop slides along a groove into the empty socket beside it, and goes home
    // to the socket engraved with its number. Socket 5 is the one left empty.
    const BlankSlide stops{
        .start = {4, 8, 9, 6, 5, 3, 7, 10, 2, 1},
        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        .blank = 5,
        .cArrz75 = {
            {2, 3}, {4, 1, 5}, {5, 6, 1}, {2, 7}, {2, 8, 3, 9}, {3, 10}, {4, 8}, {7, 9, 5}, {8, 5, 10}, {9, 6}}};
    blankslide(room, img(2), "side1", {.solved = boardWon, .items = {moonstone}}, stops);
    // The organ bench lifts its seat on the music box's crank.
    holder(room, img(4), "side2", {.end = 15, .items = {crank}, .open = {benchOpen}}).clickopen();

    // Wound up, the music box plays and its dancer lifts the lid on a clockwork songbird.
    holder(room, img(5), "side3", {.end = 28, .items = {songbird}, .open = {musicBoxWound}}).usedrop(crank.slot);

    // On the empty perch of the cage the bird sings, and the cage drops its key.
    holder(room, img(6), "side4", {.end = 20, .items = {key}, .open = {birdSang}}).usedrop(songbird.slot);

    // The key opens the violin case, which holds the second moonstone.
    holder(room, img(7), "side5", {.end = 13, .items = {secondMoonstone}, .open = {caseOpen}}).usedrop(key.slot);

    // Either moonstone fits the brooch of either portrait, and the portrait swings out on half a key.
    holder(room, img(9), "side6", {.end = 32, .items = {clefHalf}, .open = {ladyOpen}});
    droprule(room, img(9), {moonstone.slot, secondMoonstone.slot}, "side6")
        .unless(ladyOpen)
        .play("side6")
        .useUp()
        .set(ladyOpen);
    holder(room, img(10), "side7", {.end = 32, .items = {bitHalf}, .open = {lordOpen}});
    droprule(room, img(10), {moonstone.slot, secondMoonstone.slot}, "side7")
        .unless(lordOpen)
        .play("side7")
        .useUp()
        .set(lordOpen);

    // The halves, looked at closely: the bit goes into the gap of the clef, and the whole key opens the terrace.
    examineview(room, clefHalf.slot, img(8));
    examineview(room, bitHalf.slot, img(8));
    twoframeholder(room, img(8), "keyhit", {.end = 2, .items = {terraceKey}, .open = {keyJoined}})
        .usedrop(bitHalf.slot);
    droprule(room, mainview, {terraceKey.slot}, "door").play("door").useUp();
    exitdoor(room);
}

}  // namespace latchwick
