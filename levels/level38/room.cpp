// The marionette theatre: the company's tile board, its signs traded into their places, gives the marionette's
// control bar; its head lies on a stool and its arms and legs in the three drums. Whole again and on its bar, the
// marionette dances and bows with a fan of four signs, which open the first box on a ball of yarn. The toy cat jumps
// after the yarn and leaves its lacquer bowl, inlaid inside with six shapes, which open the second box on the key of
// the stage door.

#include "engine/engine.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/tileswap.hpp"

namespace latchwick {

void level38(Room& room) {
    const Flag boardSet = hit(2), danced = hit(10), fanBoxOpen = hit(11), catAway = hit(12), bowlOpened = hit(13),
               bowlBoxOpen = hit(14);
    const Slot controlBar = side(1), yarn = side(6), bowl = side(7), doorKey = side(8);

    hotspots(room, {2, 3, 4, 5, 6, 7, 8, 9, 11});

    // Twelve tiles round an oval and four round the hub, each trading places with the tiles its lines join. The
    // coloured arcs behind tell each place's sign; the hub's four are painted in its middle.
    tileswap(room, img(2), "door1", {.solved = boardSet, .items = {itm(1)}},
             {.start = {8, 4, 4, 4, 7, 3, 3, 3, 6, 2, 2, 2, 1, 5, 1, 1},
              .goal = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 7, 8},
              .genarr = {{2, 3},
                         {1, 4, 13},
                         {1, 13, 12},
                         {2, 14, 5},
                         {4, 6},
                         {5, 14, 7},
                         {6, 15, 8},
                         {7, 9},
                         {10, 8, 15},
                         {11, 16, 9},
                         {12, 10},
                         {3, 16, 11},
                         {2, 3, 16, 14},
                         {4, 13, 6, 15},
                         {14, 7, 16, 9},
                         {13, 12, 15, 10}}});
    lockhint(room, img(2), "hint2", "door1", boardSet);

    // The marionette's head on the stool; an arm in each of two drums, its legs in the third.
    looseItem(room, img(4), itm(2), "click4");
    for (int drum = 1; drum <= 3; ++drum) {
        holder(room, img(4 + drum), numbered("drum", drum),
               {.end = 15, .items = {itm(2 + drum)}, .open = {hit(2 + drum)}})
            .clickopen();
    }

    // Head, arms and legs go back on their strings in any order; on its bar the marionette dances, and bows with a
    // fan of four signs.
    const Flags whole{hit(6), hit(7), hit(8), hit(9)};
    multisocket(room, img(3), "figure",
                {{.takes = {side(2)}, .clip = "figure1", .filled = hit(6), .motion = appears},
                 {.takes = {side(3)}, .clip = "figure2", .filled = hit(7), .motion = appears},
                 {.takes = {side(4)}, .clip = "figure3", .filled = hit(8), .motion = appears},
                 {.takes = {side(5)}, .clip = "figure4", .filled = hit(9), .motion = appears}});
    lockanim(room, img(3), "figure", 80, {danced});
    Rule& setGoing = droprule(room, img(3), {controlBar}, "figure");
    for (const Flag part : whole) setGoing.needs(part);
    setGoing.play("figure").useUp().set(danced);

    // The fan's signs open the first box, once the marionette has danced: a ball of yarn.
    dialbox(room, img(8), "door2",
            {.dials = "aol", .targets = {3, 4, 2, 5}, .needs = {danced}, .solved = fanBoxOpen, .item = itm(6)});
    lockhint(room, img(8), "hint8", "door2", fanBoxOpen);

    // The toy cat jumps after the yarn and leaves its lacquer bowl; lifted, the bowl's lid shows six shapes inside.
    holder(room, img(9), "cat", {.end = 25, .items = {itm(7)}, .open = {catAway}}).usedrop(yarn);
    examineview(room, bowl, img(10));
    stopclip(room, img(10), "bowl", {{2, bowlOpened}}).clickjump(2);

    // The six shapes open the second box, which keeps the bowl: the key of the stage door.
    dialbox(room, img(11), "door3",
            {.dials = "bol",
             .targets = {6, 7, 8, 8, 7, 8},
             .needs = {bowlOpened},
             .solved = bowlBoxOpen,
             .usesUp = {bowl},
             .item = itm(8)});
    lockhint(room, img(11), "hint11", "door3", bowlBoxOpen);

    // The key opens the stage door onto the moonlit alley.
    exitdoor(room).usedrop(doorKey);
}

}  // namespace latchwick
