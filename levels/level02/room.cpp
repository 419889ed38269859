// The bat loft: a bell wakes four bats whose wings open the meal chest, and four jars of fireflies give up the key of
// the hayloft door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level02(Room& room) {
    const Flag hamperOpen = hit(2), bellHung = hit(3), bellRung = hit(4), chestOpen = hit(5), bagOpen = hit(6);
    const Flag cupboardOpen = hit(11), keyUsed = hit(12);
    const Flags jarsTaken{itmtaken(3), itmtaken(4), itmtaken(5), itmtaken(6)};
    const Flags jarsLit{hit(7), hit(8), hit(9), hit(10)};
    const Slot bell = side(1), bag = side(2), key = side(7);
    const Slots jars{side(3), side(4), side(5), side(6)};

    hotspots(room, {2, 3, 4, 7});

    // The hamper on the hoist holds the bell that is missing from the roost.
    holder(room, img(2), "door1", {.end = 15, .items = {itm(1)}, .open = {hamperOpen}}).clickopen();
    stopclip(room, img(3), "trigerhit", {{2, bellHung}}).usedrop(bell);

    // Rung, it wakes the bats, and each stretches its wings in its own way.
    for (const char* bat : {"bat1", "bat2", "bat3", "bat4"}) stopclip(room, img(3), bat, {{15, bellRung}});
    stopclip(room, img(3), "triger", {{2, bellRung}})
        .clickopen()
        .needs(bellHung)
        .play("bat1")
        .play("bat2")
        .play("bat3")
        .play("bat4");

    // Their poses open the chest. The bag in it holds four jars, and is put away once it is empty.
    dialbox(room, img(4), "door2",
            {.dials = "aol", .targets = {5, 6, 3, 4}, .needs = {bellRung}, .solved = chestOpen, .item = itm(2)});
    lockhint(room, img(4), "hint4", "door2", chestOpen);
    examineview(room, bag, img(5));
    twoframeholder(room, img(5), "bag", {.end = 2, .items = {itm(3), itm(4), itm(5), itm(6)}, .open = {bagOpen}})
        .clickopen();
    for (const View view : {mainview, img(5)}) {
        room.onEntry(view, [&room, jarsTaken, bag] {
            if (room.allSet(jarsTaken)) room.inventory().useUp(bag);
        });
    }

    // A tap wakes the fireflies in a jar. Their numbers open the cupboard under the landing.
    itemviews(
        room, img(6), locksUntil(10),
        {{side(3), "mb1", hit(7)}, {side(4), "mb2", hit(8)}, {side(5), "mb3", hit(9)}, {side(6), "mb4", hit(10)}});
    dialbox(room, img(7), "door3",
            {.dials = "bol",
             .targets = {5, 3, 2, 4},
             .needs = jarsLit,
             .solved = cupboardOpen,
             .usesUp = jars,
             .item = itm(7)});
    lockhint(room, img(7), "hint7", "door3", cupboardOpen);

    // The winged key fits the winged padlock.
    exitdoor(room, {.end = 35}).usedrop(key).set(keyUsed);
}

}  // namespace latchwick
