// The clockmaker's den: the master's cupboard opens on five wheels set four times over, by the card beside it, and
// gives the clock key; the screwdriver on the shelf prises open the tin of sand; the sand poured through the empty
// hourglass drops the pendulum out of its foot; the tall clock, its pendulum back, runs until its three little
// dials show the parts chest's hours; the chest's bellows wake the brazier, whose heat melts the wax off a clockwork
// egg; wound with the key, the egg opens on two signs of the sky, and the star box gives the key of the shop door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/stageddialock.hpp"

namespace latchwick {

void level33(Room& room) {
    const Flag cupboardOpen = hit(5), tinOpen = hit(6), hourglassOpened = hit(7), sandPoured = hit(8);
    const Flag clockRunning = hit(9), chestOpen = hit(10), brazierLit = hit(11), eggWound = hit(12),
               starBoxOpen = hit(13);
    const Slot clockKey = side(1), screwdriver = side(2), sand = side(3), pendulum = side(4), bellows = side(5),
               egg = side(6), doorKey = side(7);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 10});

    // The master's cupboard: five wheels that only turn on, and three lamps. Each time the player comes back, the
    // wheels are set afresh to the row of the card that goes with the lamps now burning; the fourth row opens it.
    stageddialock(room, img(2), "door1",
                  {.dials = "aol",
                   .stages = {{2, 3, 4, 4, 1}, {3, 4, 1, 1, 2}, {4, 1, 2, 2, 3}, {1, 2, 3, 3, 4}},
                   .reached = {hit(2), hit(3), hit(4), cupboardOpen},
                   .indicator = "col",
                   .item = itm(1)});
    lockhint(room, img(2), "hint2", "door1", cupboardOpen);

    // A screwdriver lies on the shelf under the window, and prises the lid off the tin of clock sand.
    looseItem(room, img(3), itm(2), "click3");
    holder(room, img(4), "sand", {.end = 13, .items = {itm(3)}, .open = {tinOpen}}).usedrop(screwdriver);

    // The hourglass stands empty: its cap unscrews at a tap, and the sand poured in runs down and pushes the drawer
    // in its foot open on the pendulum of the tall clock.
    twostageclip(room, img(5), "sandtime", hourglassOpened, {.end = 22, .items = {itm(4)}, .open = {sandPoured}});
    click(room, img(5), "sandtime").unless(hourglassOpened).showFrame("sandtime", 2).set(hourglassOpened);
    droprule(room, img(5), {sand}, "sandtime").needs(hourglassOpened).play("sandtime", 3).useUp().set(sandPoured);

    // Hung again, the pendulum sets the tall clock going, and its three little dials come to rest on three hours.
    lockanim(room, img(6), "times", 61, {clockRunning}).usedrop(pendulum);

    // The parts chest's clock-faced dials, set to those hours once the clock has run: the bellows.
    dialbox(room, img(7), "door2",
            {.dials = "bol", .targets = {6, 3, 9}, .needs = {clockRunning}, .solved = chestOpen, .item = itm(5)});
    lockhint(room, img(7), "hint7", "door2", chestOpen);

    // The bellows wake the embers in the brazier, and the wax on its grate runs off a clockwork egg.
    holder(room, img(8), "firebowl", {.end = 55, .items = {itm(6)}, .open = {brazierLit}}).usedrop(bellows);

    // Wound with the clock key, the egg opens on a cloud and a comet, marked with the star box's dials.
    examineview(room, egg, img(9));
    lockanim(room, img(9), "egg", 15, {eggWound}).usedrop(clockKey);
    dialbox(room, img(10), "door3",
            {.dials = "vol",
             .targets = {5, 4},
             .needs = {eggWound},
             .solved = starBoxOpen,
             .usesUp = {egg},
             .item = itm(7)});
    lockhint(room, img(10), "hint10", "door3", starBoxOpen);

    // The key opens the shop door onto the moonlit street.
    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
