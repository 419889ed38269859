// The barn: the tally board's tiles, turned in pairs, give up a hay hook; the hook pulls apart the four bales, each
// hiding a horseshoe; hung on the lucky-shoe board over the stall, sign by sign, the four open it on a carving knife.
// The knife opens the pumpkin in the straw, and the candle from the tinder tin on the shelf lights it: its pricked
// holes count the grain bin's knobs, and the bin gives the key of the great barn doors.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/memorypairs.hpp"

namespace latchwick {

void level35(Room& room) {
    const Flag boardPaired = hit(2), tinOpen = hit(11), pumpkinCarved = hit(12), pumpkinLit = hit(13),
               binOpen = hit(14);
    const Flags balesPulled{hit(3), hit(4), hit(5), hit(6)};
    const Slot hook = side(1), knife = side(6), tin = side(7), candle = side(8), doorKey = side(9);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 10, 11});

    // The tally board's sixteen tiles turn two at a time; with every pair found, they rise away from a hay hook.
    memorypairs(room, img(2), "door1", {.solved = boardPaired, .items = {itm(1)}}, {.pairs = 8});

    // The hook pulls apart each of the four bales, in any order, and is put by after the last. Each hides a
    // horseshoe stamped with a sign.
    for (int bale = 1; bale <= 4; ++bale) {
        const std::string clip = numbered("ung", bale);
        const View view = img(2 + bale);
        const Flag pulled = balesPulled[static_cast<std::size_t>(bale - 1)];
        holder(room, view, clip, {.end = 30, .items = {itm(bale + 1)}, .open = {pulled}});
        droprule(room, view, {hook}, clip).unless(pulled).play(clip).set(pulled).whenAll(balesPulled).useUp();
    }

    // The lucky-shoe board over the stall has a nail under each sign. With the four shoes hung, it swings open on
    // a carving knife.
    multisocket(room, img(7), "door2",
                {{.takes = {side(2)}, .clip = "bot1", .filled = hit(7)},
                 {.takes = {side(3)}, .clip = "bot2", .filled = hit(8)},
                 {.takes = {side(4)}, .clip = "bot3", .filled = hit(9)},
                 {.takes = {side(5)}, .clip = "bot4", .filled = hit(10)}})
        .play("door2");
    holder(room, img(7), "door2", {.end = 15, .items = {itm(6)}, .open = {hit(7), hit(8), hit(9), hit(10)}});

    // A tinder tin lies on the shelf; opened, it holds a candle, which takes its place.
    looseItem(room, img(8), itm(7), "click8");
    examineview(room, tin, img(9));
    holder(room, img(9), "matchbox", {.end = 10, .items = {itm(8).replacing(tin)}, .open = {tinOpen}}).clickopen();

    // The knife cuts the pumpkin's lid, and the candle set inside lights the holes pricked in its face: three rows
    // to count.
    stagedtarget(room, img(10), "pumpkin", {{{knife}, pumpkinCarved, 2}, {{candle}, pumpkinLit, 5}});

    // The grain bin's three knobs, counted from the lit pumpkin: the key of the barn doors.
    dialbox(room, img(11), "door5",
            {.dials = "mol", .targets = {6, 7, 9}, .needs = {pumpkinLit}, .solved = binOpen, .item = itm(9)});
    lockhint(room, img(11), "hint11", "door5", binOpen);

    // The great doors slide apart onto the moonlit fields, and the barn's ghost drifts out ahead.
    exitdoor(room, {.end = 50, .companion = true, .companionAt = 21}).usedrop(doorKey);
}

}  // namespace latchwick
