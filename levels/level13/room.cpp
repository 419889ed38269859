// The abandoned bedchamber: steam writes on the washstand's glass, two lamps draw moths out of the hangings, and a
// letter leads the way over the door's eight buttons.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/presssequence.hpp"

namespace latchwick {

void level13(Room& room) {
    const Flag basinFilled = hit(2), drawerOpen = hit(3), pillowLifted = hit(4), potOpen = hit(5),
               bearUnpicked = hit(6);
    const Flag nightstandOpen = hit(7), leftLampLit = hit(8), rightLampLit = hit(9), headboardOpen = hit(10);
    const Flag letterRead = hit(11), doorOpen = hit(12);
    const Slot kettle = side(1), scissors = side(3), bear = side(4), key = side(5), letter = side(7);
    const Slots candles{side(2), side(6)};

    hotspots(room, {2, 3, 4, 5, 6, 8, 9, 10, 11});

    // The kettle is still hot. Its steam brings out four signs on the glass, which open the drawer: the first candle.
    looseItem(room, img(2), itm(1), "click2");
    lockanim(room, img(3), "water", 40, {basinFilled}).usedrop(kettle);
    dialbox(room, img(4), "door1",
            {.dials = "aol", .targets = {6, 9, 10, 7}, .needs = {basinFilled}, .solved = drawerOpen, .item = itm(2)});
    lockhint(room, img(4), "hint4", "door1", drawerOpen);

    // A bear lies behind the pillow, and scissors in the china pot. A key is sewn into the bear.
    holder(room, img(5), "pillo", {.end = 10, .items = {itm(4)}, .open = {pillowLifted}}).clickopen();
    holder(room, img(6), "pot", {.end = 10, .items = {itm(3)}, .open = {potOpen}}).clickopen();
    examineview(room, bear, img(7));
    holder(room, img(7), "key", {.end = 35, .items = {itm(5).replacing(bear)}, .open = {bearUnpicked}})
        .usedrop(scissors);

    // The key opens the nightstand: the second candle.
    holder(room, img(8), "door2", {.end = 10, .items = {itm(6)}, .open = {nightstandOpen}}).usedrop(key);

    // Either candle lights either lamp. The moths round each, counted, open the headboard, which hides the letter.
    stopclip(room, img(9), "lamp1", {{2, leftLampLit}});
    droprule(room, img(9), candles, "lamp1").unless(leftLampLit).showFrame("lamp1").useUp().set(leftLampLit);
    stopclip(room, img(10), "lamp2", {{2, rightLampLit}});
    droprule(room, img(10), candles, "lamp2").unless(rightLampLit).showFrame("lamp2").useUp().set(rightLampLit);
    dialbox(room, img(11), "door3",
            {.dials = "bol",
             .targets = {4, 5},
             .needs = {leftLampLit, rightLampLit},
             .solved = headboardOpen,
             .item = itm(7)});
    lockhint(room, img(11), "hint11", "door3", headboardOpen);

    // The letter strings the door's eight keepsakes on one ribbon.
    examineview(room, letter, img(12));
    stopclip(room, img(12), "paper", {{2, letterRead}}).clickopen();
    presssequence(room, mainview, "edoor",
                  {.buttons = 8, .length = 8, .needs = letterRead, .solved = doorOpen, .usesUp = letter});
    exitdoor(room);
}

}  // namespace latchwick
