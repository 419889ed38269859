// The cauldron cave: six ingredients, brewed in the book's order, give the stone face back its eye, and the face gives
// up the sun that rolls the boulder away.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level14(Room& room) {
    const Flag recipeRead = hit(2), basketOpen = hit(3), pumpkinOpen = hit(4), wormsSeen = hit(5), casketOpen = hit(6),
               batsSeen = hit(7), cofferOpen = hit(8), leverPulled = hit(9), geodeCracked = hit(10), brewed = hit(16),
               faceAwake = hit(17);
    const Slot book = side(1), feather = side(2), toadstool = side(3), candle = side(4), potion = side(5),
               geode = side(6), hammer = side(7), crystal = side(8), fishbone = side(9), eye = side(10), sun = side(11);

    hotspots(room, {2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15});

    // The book on the lectern holds the recipe.
    looseItem(room, img(2), itm(1), "click2");
    examineview(room, book, img(3));
    stopclip(room, img(3), "book", {{2, recipeRead}}).clickopen();

    // Four ingredients are there for the finding: a feather in the basket, a toadstool, the pumpkin's candle, a
    // fishbone.
    holder(room, img(4), "door1", {.end = 15, .items = {itm(2)}, .open = {basketOpen}}).clickopen();
    looseItem(room, img(5), itm(3), "click5");
    holder(room, img(6), "pumpkin", {.end = 15, .items = {itm(4)}, .open = {pumpkinOpen}}).clickopen();
    looseItem(room, img(13), itm(9), "click13");

    // The glow-worm's beads give the casket's five counts: the potion.
    viewflag(room, img(7), wormsSeen);
    dialbox(room, img(8), "door2",
            {.dials = "bol", .targets = {2, 7, 3, 5, 4}, .needs = {wormsSeen}, .solved = casketOpen, .item = itm(5)});
    lockhint(room, img(8), "hint8", "door2", casketOpen);

    // The roost shows which of the coffer's nine bats spread their wings: the geode.
    viewflag(room, img(9), batsSeen);
    dialbox(room, img(10), "door3",
            {.dials = "dol",
             .targets = {2, 1, 2, 1, 1, 1, 2, 1, 2},
             .needs = {batsSeen},
             .solved = cofferOpen,
             .item = itm(6)});
    lockhint(room, img(10), "hint10", "door3", cofferOpen);

    // The lever winds a bucket out of the pool. The hammer in it cracks the geode: the crystal.
    stopclip(room, img(11), "triger", {{2, leverPulled}}).clickopen().play("door4");
    holder(room, img(11), "door4", {.end = 15, .items = {itm(7)}, .open = {leverPulled}});
    examineview(room, geode, img(12));
    holder(room, img(12), "ball", {.end = 15, .items = {itm(8).replacing(geode)}, .open = {geodeCracked}})
        .usedrop(hammer);

    // The pot takes each ingredient only after the one before. The eye rises from the finished brew.
    for (int stage = 1; stage <= 5; ++stage) {
        lockanim(room, img(14), numbered("ani", stage), 20);
    }
    holder(room, img(14), "ani6", {.end = 35, .items = {itm(10)}, .open = {brewed}});
    droprule(room, img(14), {candle}, "pot").needs(recipeRead).play("ani1").useUp().set(hit(11));
    droprule(room, img(14), {feather}, "pot").needs(hit(11)).play("ani2").useUp().set(hit(12));
    droprule(room, img(14), {toadstool}, "pot").needs(hit(12)).play("ani3").useUp().set(hit(13));
    droprule(room, img(14), {potion}, "pot").needs(hit(13)).play("ani4").useUp().set(hit(14));
    droprule(room, img(14), {crystal}, "pot").needs(hit(14)).play("ani5").useUp().useUp(book).set(hit(15));
    droprule(room, img(14), {fishbone}, "pot").needs(hit(15)).play("ani6").useUp().set(brewed);

    // With both its eyes the face wakes and yawns. The sun on its tongue fits the boulder.
    holder(room, img(15), "face01", {.end = 30, .items = {itm(11)}, .open = {faceAwake}}).usedrop(eye);
    exitdoor(room).usedrop(sun);
}

}  // namespace latchwick
