// The fortune-teller's parlour: her cat guards a key, her automaton wants a coin, her cards foretell a lock, and the
// sun, the moon and a star open the painted door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"

namespace latchwick {

void level11(Room& room) {
    const Flag dishOpen = hit(2), catFed = hit(3), cabinetOpen = hit(4), boxOpen = hit(5), handOpen = hit(6);
    const Flag coinPaid = hit(7), cardsSpread = hit(8), wheelOpen = hit(9), coinTaken = itmtaken(4);
    const Slot fish = side(1), key = side(2), box = side(3), coin = side(4), cards = side(7);
    const Slot moon = side(5), star = side(6), sun = side(8);

    hotspots(room, {2, 3, 4, 6, 7, 8, 10});

    // A fish lies under the dish cover. For that, the cat lets go of the key to the hanging cabinet.
    holder(room, img(2), "door1", {.end = 5, .items = {itm(1)}, .open = {dishOpen}}).clickopen();
    holder(room, img(3), "cat", {.end = 15, .items = {itm(2)}, .open = {catFed}}).usedrop(fish);
    holder(room, img(4), "door2", {.end = 6, .items = {itm(3)}, .open = {cabinetOpen}}).usedrop(key);

    // The box from the cabinet holds a coin, and its lid gives each finger of the palmist's hand a sign: the moon.
    examineview(room, box, img(5));
    twoframeholder(room, img(5), "box1", {.end = 3, .items = {itm(4)}, .open = {boxOpen}}).clickopen();
    dialbox(room, img(6), "door3",
            {.dials = "aol",
             .targets = {2, 2, 2, 2, 2},
             .needs = {coinTaken},
             .solved = handOpen,
             .usesUp = {box},
             .item = itm(5)});
    lockhint(room, img(6), "hint6", "door3", handOpen);

    // Paid with the coin, the automaton raises its hand and conjures the star.
    holder(room, img(7), "door4", {.end = 15, .items = {itm(6)}, .open = {coinPaid}}).usedrop(coin).showFrame("hand");

    // The cards on the table, once spread, give the numbers round the zodiac wheel: the sun.
    looseItem(room, img(8), itm(7), "click8");
    examineview(room, cards, img(9));
    stopclip(room, img(9), "paper", {{2, cardsSpread}}).clickopen();
    dialbox(room, img(10), "door5",
            {.dials = "bol",
             .targets = {4, 3, 2, 5},
             .needs = {cardsSpread},
             .solved = wheelOpen,
             .usesUp = {cards},
             .item = itm(8)});
    lockhint(room, img(10), "hint10", "door5", wheelOpen);

    // The three lights go back into the door's painted sky.
    multisocket(room, mainview, "edoor",
                {{{moon}, "pump1", hit(10)}, {{star}, "pump2", hit(11)}, {{sun}, "pump3", hit(12)}})
        .play("edoor");
    exitdoor(room, {.end = 25});
}

}  // namespace latchwick
