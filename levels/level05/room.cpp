// The alchemist's laboratory: four flasks boil for the sun, a salamander fires the still for the moon, and sun and moon
// together hatch the wheel that opens the way out.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level05(Room& room) {
    const Flag cabinetOpen = hit(2), caseOpen = hit(7), scrollRead = hit(8), safeOpen = hit(9), cageOpen = hit(10),
               stillFired = hit(11), boilerOpen = hit(12), sunSet = hit(13), moonSet = hit(14), wheelFitted = hit(15);
    const Flags flasksBoiling{hit(3), hit(4), hit(5), hit(6)};
    const Slot sun = side(5), scroll = side(6), acid = side(7), salamander = side(8), moon = side(9), wheel = side(10);

    hotspots(room, {2, 3, 4, 5, 7, 8, 9, 10, 11});

    // The cabinet gives up four flasks once its medallions lie as the chart beside it shows.
    tileswap(room, img(2), "door1", {.solved = cabinetOpen, .items = {itm(1), itm(2), itm(3), itm(4)}},
             {.start = {2, 3, 4, 5, 1, 3, 4, 5, 1, 2, 4, 5, 1, 2, 3, 5, 1, 2, 3, 4},
              .goal = {5, 2, 3, 4, 3, 4, 5, 1, 5, 4, 1, 2, 2, 1, 5, 3, 4, 3, 1, 2}});
    lockhint(room, img(2), "hint2", "door1", cabinetOpen);

    // Each flask boils over its own burner. Their bubbles, counted, open the case: the sun.
    multisocket(room, img(3), "st1",
                {{{side(1)}, "st1", hit(3), playsTo(5)},
                 {{side(2)}, "st2", hit(4), playsTo(5)},
                 {{side(3)}, "st3", hit(5), playsTo(5)},
                 {{side(4)}, "st4", hit(6), playsTo(5)}});
    dialbox(room, img(4), "door2",
            {.dials = "aol", .targets = {2, 3, 1, 4}, .needs = flasksBoiling, .solved = caseOpen, .item = itm(5)});
    lockhint(room, img(4), "hint4", "door2", caseOpen);

    // The scroll traces a path through four signs. They open the serpent's safe, where the acid is kept.
    looseItem(room, img(5), itm(6), "click5");
    examineview(room, scroll, img(6));
    stopclip(room, img(6), "paper", {{2, scrollRead}}).clickopen();
    dialbox(room, img(7), "door3",
            {.dials = "bol",
             .targets = {7, 8, 4, 9},
             .needs = {scrollRead},
             .solved = safeOpen,
             .usesUp = {scroll},
             .item = itm(7)});
    lockhint(room, img(7), "hint7", "door3", safeOpen);

    // Acid eats the cage's padlock. The salamander fires the still, whose gauges open the boiler: the moon.
    holder(room, img(8), "acid", {.end = 20, .items = {itm(8)}, .open = {cageOpen}}).usedrop(acid);
    lockanim(room, img(9), "pot", 25, {stillFired}).usedrop(salamander);
    dialbox(room, img(10), "door4",
            {.dials = "col", .targets = {3, 4, 6}, .needs = {stillFired}, .solved = boilerOpen, .item = itm(9)});
    lockhint(room, img(10), "hint10", "door4", boilerOpen);

    // Between sun and moon the egg splits, and there is the hatch's wheel.
    multisocket(room, img(11), "door5", {{{sun}, "ball1", sunSet}, {{moon}, "ball2", moonSet}}).play("door5");
    holder(room, img(11), "door5", {.end = 15, .items = {itm(10)}, .open = {sunSet, moonSet}});
    exitdoor(room, {.companion = true}).usedrop(wheel).set(wheelFitted);
}

}  // namespace latchwick
