// The crypt: candlelight shows the chest's signs, a note gives the pumpkins' marks, and three golden spiders open the
// door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/latchdials.hpp"

namespace latchwick {

void level01(Room& room) {
    const Flag slabMoved = hit(2), candleLit = hit(3), chestOpen = hit(4), keyUsed = hit(5), noteRead = hit(6);
    const Flags pumpkinsOpen{hit(7), hit(8), hit(9), hit(10)};
    const Slot matches = side(1), key = side(3), note = side(4);
    const Slots eyes{side(5), side(6), side(7), side(8)};

    hotspots(room, {2, 3, 4, 5, 6, 8, 9, 10});

    // The tomb's lid hides the matches. The candle brings out the signs that open the chest: the first spider.
    holder(room, img(2), "stone1", {.end = 15, .items = {itm(1)}, .open = {slabMoved}}).clickopen();
    lockanim(room, img(3), "candle", 20, {candleLit}).usedrop(matches);
    dialbox(room, img(4), "door1",
            {.dials = "aol", .targets = {3, 3, 2}, .needs = {candleLit}, .solved = chestOpen, .item = itm(2)});
    lockhint(room, img(4), "hint4", "door1", chestOpen);

    // The key on the sill opens the wall cupboard, which holds the note.
    looseItem(room, img(5), itm(3), "click5");
    holder(room, img(6), "door2", {.end = 15, .items = {itm(4)}, .open = {keyUsed}});
    chainanim(room, img(6), "keyhit", 8, "door2");
    droprule(room, img(6), {key}, "door2").play("keyhit").useUp().set(keyUsed);
    examineview(room, note, img(7));
    stopclip(room, img(7), "paper", {{2, noteRead}}).clickopen();

    // The note gives each pumpkin its mark. They open together, an eye in each.
    for (int n = 1; n <= 4; ++n) {
        holder(room, img(8), numbered("pump", n), {.end = 15, .items = {itm(4 + n)}, .open = pumpkinsOpen});
    }
    latchdials(room, img(8), noteRead,
               {{"bol1", 3, hit(7)}, {"bol2", 6, hit(8)}, {"bol3", 5, hit(9)}, {"bol4", 4, hit(10)}})
        .play("pump1")
        .play("pump2")
        .play("pump3")
        .play("pump4")
        .useUp(note);
    // The note by the pumpkins goes as the first cap pops, and stays gone once all four are open.
    twoframeholder(room, img(8), "hint8", {.end = 2, .open = pumpkinsOpen});
    chainanim(room, img(8), "pump1", 2, "hint8");

    // A skull with both its eyes drops its jaw on a spider.
    multisocket(room, img(9), "skull1", {{eyes, "eye1", hit(11), appears}, {eyes, "eye2", hit(12), appears}})
        .showFrame("skull1");
    twoframeholder(room, img(9), "skull1", {.end = 2, .items = {itm(9)}, .open = {hit(11), hit(12)}});
    multisocket(room, img(10), "skull2", {{eyes, "eye3", hit(13), appears}, {eyes, "eye4", hit(14), appears}})
        .showFrame("skull2");
    twoframeholder(room, img(10), "skull2", {.end = 2, .items = {itm(10)}, .open = {hit(13), hit(14)}});

    // The three spiders go into the door's web.
    multisocket(room, mainview, "edoor",
                {{{side(2)}, "sprider1", hit(15)}, {{side(9)}, "sprider2", hit(16)}, {{side(10)}, "sprider3", hit(17)}})
        .play("edoor");
    exitdoor(room, {.companion = true});
}

}  // namespace latchwick
