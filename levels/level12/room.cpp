// The lantern hall: three candles wake three great pumpkins, whose eyes open the altar that keeps the gate's moon.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/presssequence.hpp"

namespace latchwick {

void level12(Room& room) {
    const Flag koiSeen = hit(2), chestOpen = hit(3), scrollRead = hit(4), drumOpen = hit(5);
    const Flag lanternLit = hit(6), cabinetOpen = hit(7), chimesSeen = hit(8), bellRaised = hit(9);
    const Flag tallAwake = hit(10), roundAwake = hit(11), squatAwake = hit(12), altarOpen = hit(13);
    const Slot scroll = side(1), coneCandle = side(2), ballCandle = side(3), twistedCandle = side(4), moon = side(5);

    hotspots(room, {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13});

    // The koi on the banners swim the ways that open the chest. Its scroll gives the beats of the drum: one candle.
    viewflag(room, img(2), koiSeen);
    dialbox(room, img(3), "door1",
            {.dials = "aol", .targets = {2, 2, 2, 2}, .needs = {koiSeen}, .solved = chestOpen, .item = itm(1)});
    lockhint(room, img(3), "hint3", "door1", chestOpen);
    examineview(room, scroll, img(4));
    stopclip(room, img(4), "paper", {{2, scrollRead}}).clickopen();
    holder(room, img(5), "door2", {.end = 15, .items = {itm(2)}, .open = {drumOpen}});
    presssequence(room, img(5), "door2",
                  {.buttons = 10, .length = 8, .needs = scrollRead, .solved = drumOpen, .usesUp = scroll});
    lockhint(room, img(5), "hint5", "door2", drumOpen);

    // A pull on its cord lights the giant lantern. The shadows in it open the cabinet: the second candle.
    click(room, img(6), "triger").unless(lanternLit).play("triger").set(lanternLit);
    chainanim(room, img(6), "triger", 10, "lamp");
    stopclip(room, img(6), "lamp", {{2, lanternLit}});
    dialbox(room, img(7), "door3",
            {.dials = "bol", .targets = {6, 5, 4}, .needs = {lanternLit}, .solved = cabinetOpen, .item = itm(3)});
    lockhint(room, img(7), "hint7", "door3", cabinetOpen);

    // The chimes, counted string by string, raise the great bell off the third.
    viewflag(room, img(8), chimesSeen);
    dialbox(room, img(9), "door4",
            {.dials = "col",
             .targets = {4, 2, 3},
             .needs = {chimesSeen},
             .solved = bellRaised,
             .item = itm(4),
             .keepsAnswer = true});
    lockhint(room, img(9), "hint9", "door4", bellRaised);

    // Each pumpkin takes its own candle, and opens its eyes.
    lockanim(room, img(10), "pump1", 35, {tallAwake}).usedrop(twistedCandle);
    lockanim(room, img(11), "pump2", 35, {roundAwake}).usedrop(ballCandle);
    lockanim(room, img(12), "pump3", 35, {squatAwake}).usedrop(coneCandle);

    // Given the same eyes, their likenesses on the altar give up the crescent that parts the gate's screens.
    dialbox(room, img(13), "door6",
            {.dials = "dol",
             .targets = {2, 3, 4},
             .needs = {tallAwake, roundAwake, squatAwake},
             .solved = altarOpen,
             .item = itm(5)});
    lockhint(room, img(13), "hint13", "door6", altarOpen);
    exitdoor(room).usedrop(moon);
}

}  // namespace latchwick
